// The one copy of the game per user.
#include "ui/singleinstance.h"

#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>

namespace ui {

namespace {

// How long a later start keeps knocking: the first copy may be between
// taking its lock and listening.
constexpr int kKnockAttempts = 30;
constexpr int kKnockWaitMs = 200;
// How long a later start waits for the running copy's answer to its knock.
constexpr int kAnswerWaitMs = 3000;
constexpr char kAnswer[] = "front\n";

} // namespace

SingleInstance::SingleInstance(const QString& folder, QObject* parent)
    : QObject(parent), folder_(folder), lock_(lockPath())
{
    // The running copy holds the lock for its whole life, so age says
    // nothing; a lock whose process is gone is stale at once.
    lock_.setStaleLockTime(0);
    connect(&server_, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* knock = server_.nextPendingConnection()) {
            // The answer tells the later start that this copy is alive, not
            // merely that the system took the knock for it.
            knock->write(kAnswer);
            knock->flush();
            knock->disconnectFromServer();
            connect(knock, &QLocalSocket::disconnected, knock, &QObject::deleteLater);
            if (knock->state() == QLocalSocket::UnconnectedState) knock->deleteLater();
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
    // Something other than a lock under its name (a folder) can be neither
    // taken nor cleared.
    if (const QFileInfo in(lockPath()); in.exists() && !in.isFile()) return Claim::Unguarded;
    if (takeLock()) return Claim::First;
    if (lock_.error() != QLockFile::LockFailedError) return Claim::Unguarded;
    for (int attempt = 0; attempt < kKnockAttempts; ++attempt) {
        QLocalSocket knock;
        knock.connectToServer(socketPath());
        if (knock.waitForConnected(kKnockWaitMs)) {
            // A copy that is there but hung is taken at its socket by the
            // system all the same: only its answer shows it came forward.
            // The wait runs an event loop of its own: nothing else of this
            // start exists yet, and a first copy in the same process (as in
            // tests) answers meanwhile.
            QByteArray answer;
            QEventLoop wait;
            QTimer::singleShot(kAnswerWaitMs, &wait, &QEventLoop::quit);
            connect(&knock, &QLocalSocket::readyRead, &wait, [&] {
                answer += knock.readAll();
                if (answer.contains('\n')) wait.quit();
            });
            connect(&knock, &QLocalSocket::disconnected, &wait, &QEventLoop::quit);
            if (knock.bytesAvailable() > 0) answer += knock.readAll();
            if (!answer.contains('\n')) wait.exec();
            answer += knock.readAll();
            knock.abort();
            return answer.startsWith(kAnswer) ? Claim::Handed : Claim::Unanswered;
        }
        // The other copy may have ended meanwhile.
        if (takeLock()) return Claim::First;
        QThread::msleep(kKnockWaitMs);
    }
    return Claim::Unanswered;
}

machine::MessageBoxRequest oneCopyNotice(SingleInstance::Claim claim, const QString& lockPath)
{
    machine::MessageBoxRequest box;
    box.title = "Roder_vorel";
    box.icon = machine::MessageIcon::Exclamation;
    const std::string lock = lockPath.toStdString();
    if (claim == SingleInstance::Claim::Unanswered)
        box.text = "Vorel is already running, but it does not answer.\r\r" + lock +
                   " is held by a copy that does not come to the front. Close or end that copy, then start "
                   "the game again.";
    else
        box.text = "The game runs, but it cannot guard against a second copy: " + lock +
                   " cannot be made.\r\rDo not start the game a second time while this one runs.";
    return box;
}

} // namespace ui
