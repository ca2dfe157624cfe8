// The store on disk, on QSettings in INI format.
//
// QSettings guards a file it writes with "<file>.lock" and waits for that
// lock without limit: a lock left by a killed writer that cannot be removed
// (a read-only folder, or a folder of that name) would hang the window for
// good. So a flush takes the lock itself first, for at most a second, and
// hands it to QSettings only when it could: a lock that could not be taken
// fails the flush instead.
#include "ui/settingsstore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QElapsedTimer>
#include <algorithm>
#include <QLockFile>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSettings>
#include <QStandardPaths>
#include <QStringList>
#include <chrono>
#include <filesystem>
#include <system_error>
#include <unistd.h>

namespace ui {

namespace {

namespace fs = std::filesystem;

QString qs(std::string_view s)
{
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

fs::path fsPath(const QString& path)
{
    return fs::path(QFile::encodeName(path).toStdString());
}

std::string settingKey(std::string_view section, std::string_view key)
{
    std::string k;
    k.reserve(section.size() + key.size() + 1);
    k.append(section).append("/").append(key);
    return k;
}

// A live writer holds a file's lock for milliseconds. A lock that names no
// running process is stale at once; one that names nobody (a writer killed
// the instant it made it) counts as stale after this long, so that it is
// cleared within the wait.
constexpr int kStaleLockMs = 500;

// Something other than a plain file under a record's name (a folder, a
// pipe) is neither read nor written: reading a pipe would wait for a writer.
bool inTheWay(const QString& path)
{
    std::error_code ec;
    const fs::file_status st = fs::status(fsPath(path), ec);
    return !ec && fs::exists(st) && !fs::is_regular_file(st);
}

// To take over a stale lock, QLockFile first takes "<lock>.rmlock" (and, to
// take over a stale one of those, "<lock>.rmlock.rmlock"), each with a fixed
// 30-second age limit. A writer killed the instant it made one leaves it
// empty, naming nobody, and it would keep every save out for half a minute.
// An empty one older than any live writer leaves it is cleared here.
void clearAbandonedRemovalLocks(const QString& lockPath)
{
    QString rm = lockPath;
    for (int depth = 0; depth < 3; ++depth) {
        rm += QStringLiteral(".rmlock");
        std::error_code ec;
        const fs::path p = fsPath(rm);
        if (!fs::is_regular_file(p, ec) || fs::file_size(p, ec) != 0 || ec) continue;
        const auto age = fs::file_time_type::clock::now() - fs::last_write_time(p, ec);
        if (!ec && age > std::chrono::milliseconds(kStaleLockMs)) fs::remove(p, ec);
    }
}

std::string lockProblem(const QLockFile& lock, const QString& folder, const QString& lockPath)
{
    const std::string name = QFileInfo(lockPath).fileName().toStdString();
    if (QFileInfo(lockPath).isDir()) return name + " is a folder and blocks every save";
    switch (lock.error()) {
    case QLockFile::PermissionError: return "there is no permission to write in the folder";
    case QLockFile::LockFailedError:
        if (::access(QFile::encodeName(folder).constData(), W_OK) != 0)
            return "the folder is read-only, and " + name + ", left by an earlier run, cannot be removed";
        return name + " is held by another program or cannot be removed";
    case QLockFile::UnknownError:
    case QLockFile::NoError: break;
    }
    return name + " cannot be made";
}

// Why QSettings could not write `path`: a save to a temporary file beside
// it, dropped again, reports the system's reason.
std::string writeProblem(const QString& path)
{
    const std::string name = QFileInfo(path).fileName().toStdString();
    QSaveFile probe(path);
    if (!probe.open(QIODevice::WriteOnly))
        return name + " cannot be written (" + probe.errorString().toStdString() + ")";
    probe.cancelWriting();
    return name + " cannot be written";
}

// What identifies the file at `path` on disk, to tell whether a write
// replaced it.
struct FileStamp {
    bool exists = false;
    fs::file_time_type time{};
    std::uintmax_t size = 0;
    bool operator==(const FileStamp&) const = default;
};

FileStamp stamp(const QString& path)
{
    std::error_code ec;
    const fs::path p = fsPath(path);
    FileStamp s;
    s.time = fs::last_write_time(p, ec);
    if (ec) return {};
    s.size = fs::file_size(p, ec);
    s.exists = !ec;
    return s;
}

} // namespace

SettingsStore::SettingsStore(QString folder) : folder_(std::move(folder)) {}

QString SettingsStore::defaultFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/vorel");
}

QString SettingsStore::filePath(std::string_view app) const
{
    return folder_ + QLatin1Char('/') + qs(app) + QStringLiteral(".ini");
}

std::string SettingsStore::read(std::string_view app, std::string_view section, std::string_view key) const
{
    const std::string k = settingKey(section, key);
    if (auto a = pending_.find(app); a != pending_.end()) {
        if (auto v = a->second.find(k); v != a->second.end()) return v->second;
    }
    const QString path = filePath(app);
    if (inTheWay(path)) return {};
    const QSettings file(path, QSettings::IniFormat);
    const QVariant value = file.value(QString::fromStdString(k));
    if (!value.isValid()) return {};
    // A value edited by hand with unquoted commas reads back as a list.
    if (value.userType() == QMetaType::QStringList)
        return value.toStringList().join(QStringLiteral(", ")).toStdString();
    return value.toString().toStdString();
}

bool SettingsStore::write(std::string_view app, std::string_view section, std::string_view key,
                          std::string_view value)
{
    auto a = pending_.find(app);
    if (a == pending_.end()) a = pending_.emplace(std::string(app), Values{}).first;
    a->second[settingKey(section, key)] = std::string(value);
    return true;
}

bool SettingsStore::flush()
{
    problem_.clear();
    for (auto a = pending_.begin(); a != pending_.end();) {
        const std::string why = flushFile(a->first, a->second);
        if (why.empty()) {
            a = pending_.erase(a);
            continue;
        }
        if (problem_.empty()) problem_ = folder_.toStdString() + ": " + why;
        ++a;
    }
    return problem_.empty();
}

std::string SettingsStore::flushFile(std::string_view app, const Values& values) const
{
    std::error_code ec;
    fs::create_directories(fsPath(folder_), ec);
    if (ec) return "the folder cannot be made (" + ec.message() + ")";
    const QString path = filePath(app);
    if (inTheWay(path)) return QFileInfo(path).fileName().toStdString() + " is not a file";

    const QString lockPath = path + QStringLiteral(".lock");
    {
        QLockFile lock(lockPath);
        lock.setStaleLockTime(kStaleLockMs);
        // An abandoned removal lock may come of age during the wait (a writer
        // killed while it was taking over a stale lock leaves both): it is
        // looked for again on every try.
        QElapsedTimer waited;
        waited.start();
        bool locked = false;
        while (!locked) {
            clearAbandonedRemovalLocks(lockPath);
            const qint64 left = kLockWaitMs - waited.elapsed();
            if (left <= 0) break;
            locked = lock.tryLock(static_cast<int>(std::min<qint64>(left, 100)));
        }
        if (!locked) return lockProblem(lock, folder_, lockPath);
    } // released: QSettings takes it next, and finds it free

    const FileStamp before = stamp(path);
    QSettings file(path, QSettings::IniFormat);
    // A damaged file still gives what it can; the write puts it right. Its
    // read error stays in the status, so whether the write got there is
    // told by the file having been replaced.
    const bool damaged = file.status() == QSettings::FormatError;
    // The new record goes to a temporary file that then replaces the old one
    // in a single rename.
    file.setAtomicSyncRequired(true);
    for (const auto& [k, v] : values) file.setValue(QString::fromStdString(k), QString::fromStdString(v));
    file.sync();
    if (file.status() == QSettings::NoError) return {};
    if (damaged && file.status() == QSettings::FormatError && !(stamp(path) == before)) return {};
    return writeProblem(path);
}

int SettingsStore::removeLeftovers(const std::vector<std::string_view>& apps) const
{
    int removed = 0;
    const QDir dir(folder_);
    for (std::string_view app : apps) {
        const QString record = filePath(app);
        const FileStamp recordStamp = stamp(record);
        const QRegularExpression own(QStringLiteral("^") + QRegularExpression::escape(qs(app)) +
                                     QStringLiteral("\\.ini\\.[A-Za-z0-9]{6}$"));
        const QStringList names = dir.entryList({qs(app) + QStringLiteral(".ini.??????")},
                                                QDir::Files | QDir::Hidden | QDir::NoSymLinks);
        for (const QString& name : names) {
            if (!own.match(name).hasMatch()) continue;
            const QString path = dir.filePath(name);
            const FileStamp copy = stamp(path);
            QFile file(path);
            const bool unreadable = !copy.exists || copy.size == 0 || !file.open(QIODevice::ReadOnly);
            file.close();
            const bool stale = recordStamp.exists && copy.time <= recordStamp.time;
            if ((unreadable || stale) && QFile::remove(path)) ++removed;
        }
    }
    return removed;
}

} // namespace ui
