// The clock of a celebration's entrance and falling coins. What is
// celebrated, its number and when it ends are the machine's (its
// presentation's party); the view only times the motion from the moment a
// new one comes on view, and asks for frames while the coins fall.
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <optional>

#include "machine/presentation.h"

namespace ui {

class Celebration : public QObject {
    Q_OBJECT
public:
    explicit Celebration(QObject* parent = nullptr);

    // Follows the machine's party after an event; whether one came on view
    // or went.
    bool follow(const machine::ShownParty& party);
    bool running() const { return running_; }
    // Milliseconds since the party on view came on view.
    double elapsedMs() const;

    // For still pictures: the clock stands at `ms` after the start.
    void holdAt(std::optional<int> ms) { held_ = ms; }

signals:
    // Time for the next frame.
    void frameDue();

private:
    bool running_ = false;
    int serial_ = -1;
    QElapsedTimer clock_;
    QTimer ticker_;
    std::optional<int> held_;
};

} // namespace ui
