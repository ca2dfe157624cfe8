// One copy of the game per user. The first start holds a lock file in the
// user's runtime folder for as long as it runs and listens on a local socket
// beside it; a later start finds the lock, knocks on the socket so that the
// running copy comes to the front, and ends, instead of opening a second
// machine on the same player records.
#pragma once

#include <QLocalServer>
#include <QLockFile>
#include <QObject>
#include <QString>
#include <functional>

#include "base/platform.h"

namespace ui {

class SingleInstance : public QObject {
    Q_OBJECT
public:
    // The lock and the socket live in `folder`.
    explicit SingleInstance(const QString& folder, QObject* parent = nullptr);

    // The user's runtime folder.
    static QString defaultFolder();

    enum class Claim {
        First,      // this is the one copy: it holds the lock and listens
        Handed,     // another copy runs and was asked to come to the front
        Unanswered, // another copy holds the lock but did not answer
        Unguarded,  // no lock can be made here; the game runs without one
    };
    Claim claim();

    // Lets go for good: stops listening, which removes the socket, and
    // removes the lock, so that the next start finds nothing to clear.
    void release();

    // What the first copy does when a later start knocks.
    void setOnKnock(std::function<void()> knock) { onKnock_ = std::move(knock); }

    QString lockPath() const;
    QString socketPath() const;

private:
    bool takeLock();
    void listen();

    QString folder_;
    QLockFile lock_;
    QLocalServer server_;
    std::function<void()> onKnock_;
};

// What the player is told when the game is not the one guarded copy: it
// runs unguarded (`Unguarded`), or another copy holds the lock and does not
// answer (`Unanswered`).
machine::MessageBoxRequest oneCopyNotice(SingleInstance::Claim claim, const QString& lockPath);

} // namespace ui
