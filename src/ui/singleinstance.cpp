// The one copy of the game per user.
#include "ui/singleinstance.h"

#include <QDir>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QThread>

namespace ui {

namespace {

// How long a later start keeps knocking: the first copy may be between
// taking its lock and listening.
constexpr int kKnockAttempts = 30;
constexpr int kKnockWaitMs = 200;

} // namespace

SingleInstance::SingleInstance(const QString& folder, QObject* parent)
    : QObject(parent), folder_(folder), lock_(lockPath())
{
    // The running copy holds the lock for its whole life, so age says
    // nothing; a lock whose process is gone is stale at once.
    lock_.setStaleLockTime(0);
    connect(&server_, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* knock = server_.nextPendingConnection()) {
            knock->disconnectFromServer();
            knock->deleteLater();
            if (onKnock_) onKnock_();
        }
    });
}

QString SingleInstance::defaultFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
}

QString SingleInstance::lockPath() const
{
    return folder_ + QStringLiteral("/vorel.lock");
}

QString SingleInstance::socketPath() const
{
    return folder_ + QStringLiteral("/vorel.socket");
}

bool SingleInstance::takeLock()
{
    if (!lock_.tryLock(0)) return false;
    listen();
    return true;
}

void SingleInstance::listen()
{
    // A socket left by a copy that was killed is in the way; the lock says
    // that copy is gone.
    QLocalServer::removeServer(socketPath());
    server_.setSocketOptions(QLocalServer::UserAccessOption);
    server_.listen(socketPath());
}

void SingleInstance::release()
{
    server_.close();
    lock_.unlock();
}

SingleInstance::Claim SingleInstance::claim()
{
    if (folder_.isEmpty() || !QDir().mkpath(folder_)) return Claim::Unguarded;
    if (takeLock()) return Claim::First;
    if (lock_.error() != QLockFile::LockFailedError) return Claim::Unguarded;
    for (int attempt = 0; attempt < kKnockAttempts; ++attempt) {
        QLocalSocket knock;
        knock.connectToServer(socketPath());
        if (knock.waitForConnected(kKnockWaitMs)) {
            knock.disconnectFromServer();
            return Claim::Handed;
        }
        // The other copy may have ended meanwhile.
        if (takeLock()) return Claim::First;
        QThread::msleep(kKnockWaitMs);
    }
    return Claim::Unanswered;
}

} // namespace ui
