// The store on disk, on QSettings in INI format.
//
// QSettings guards a file it writes with "<file>.lock" and waits for that
// lock without limit: a lock left by a killed writer that cannot be removed
// (a read-only folder, or a folder of that name) would hang the window for
// good. So a flush takes the lock itself first, for at most a second, and
// hands it to QSettings only when it could: a lock that could not be taken
// fails the flush instead.
#include "ui/settingsstore.h"

#include <QDateTime>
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
#include <QStringDecoder>
#include <QStringList>
#include <QTemporaryFile>
#include <cerrno>
#include <chrono>
#include <filesystem>
#include <set>
#include <sys/statvfs.h>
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

bool diskFull(const QString& folder)
{
    struct statvfs fs {};
    return ::statvfs(QFile::encodeName(folder).constData(), &fs) == 0 && fs.f_bavail == 0;
}

// What stops every save until someone changes it, found before any wait:
// "" when nothing does.
std::string lastingProblem(const QString& folder, const QString& lockPath)
{
    const std::string name = QFileInfo(lockPath).fileName().toStdString();
    if (QFileInfo(lockPath).isDir()) return name + " is a folder and blocks every save";
    if (::access(QFile::encodeName(folder).constData(), W_OK) != 0) {
        if (errno == EROFS) return "the folder is on a read-only file system";
        if (QFileInfo::exists(lockPath))
            return "the folder is read-only, and " + name + ", left by an earlier run, cannot be removed";
        return "the folder is read-only";
    }
    if (diskFull(folder)) return "the disk is full: no space is left for the record";
    return {};
}

std::string lockProblem(const QLockFile& lock, const QString& folder, const QString& lockPath)
{
    const std::string name = QFileInfo(lockPath).fileName().toStdString();
    if (std::string lasting = lastingProblem(folder, lockPath); !lasting.empty()) return lasting;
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
    if (diskFull(QFileInfo(path).path())) return name + " cannot be written: the disk is full";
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

// The text of a file's bytes, as a person would read it: UTF-16 (with its
// mark, or ASCII with a NUL before or after each character), a UTF-8
// byte-order mark, stray NUL bytes; each noted in `findings`.
QString decode(const QByteArray& bytes, std::vector<std::string>& findings)
{
    const auto zerosAt = [&](qsizetype parity) {
        qsizetype zeros = 0;
        for (qsizetype i = parity; i < bytes.size(); i += 2) zeros += bytes[i] == '\0';
        return zeros;
    };
    const qsizetype half = bytes.size() / 2;
    const bool littleMark = bytes.startsWith("\xFF\xFE"), bigMark = bytes.startsWith("\xFE\xFF");
    const bool little = littleMark || (half > 0 && zerosAt(1) > half * 9 / 10 && zerosAt(0) == 0);
    const bool big = bigMark || (half > 0 && zerosAt(0) > half * 9 / 10 && zerosAt(1) == 0);
    if (little || big) {
        findings.push_back("it was written as UTF-16 text");
        QStringDecoder decoder(little ? QStringDecoder::Utf16LE : QStringDecoder::Utf16BE);
        QString text = decoder(bytes.mid(littleMark || bigMark ? 2 : 0));
        return text;
    }
    QByteArray b = bytes;
    if (b.startsWith("\xEF\xBB\xBF")) {
        findings.push_back("it began with a byte-order mark");
        b.remove(0, 3);
    }
    if (const qsizetype nuls = b.count('\0'); nuls > 0) {
        findings.push_back("it held " + std::to_string(nuls) + " NUL byte" + (nuls == 1 ? "" : "s"));
        b.replace(QByteArray(1, '\0'), QByteArray());
    }
    return QString::fromUtf8(b);
}

// Whether a value stands on its own line: the settings library carries a
// value on into the following lines when a quote is left open or the line
// ends in an escape, which would swallow the keys that follow.
bool selfContained(const QString& value)
{
    bool quoted = false;
    for (qsizetype i = 0; i < value.size(); ++i) {
        if (value[i] == QLatin1Char('\\')) {
            if (++i == value.size()) return false;
        } else if (value[i] == QLatin1Char('"')) {
            quoted = !quoted;
        }
    }
    return !quoted;
}

// How many keys given twice are told one by one.
constexpr long kToldRepeats = 5;

// A stored value as the player is shown it: short, and only what prints.
std::string shown(const QString& value)
{
    QString v = value.trimmed().left(24);
    for (QChar& c : v)
        if (!c.isPrint()) c = QLatin1Char('?');
    return (value.trimmed().size() > 24 ? v + QStringLiteral("...") : v).toStdString();
}

// A value the settings library gives back, as text.
std::string valueText(const QVariant& value)
{
    // A value edited by hand with unquoted commas reads back as a list.
    if (value.userType() == QMetaType::QStringList)
        return value.toStringList().join(QStringLiteral(", ")).toStdString();
    return value.toString().toStdString();
}

} // namespace

SettingsStore::SettingsStore(QString folder, Schema schema) : folder_(std::move(folder)), schema_(std::move(schema)) {}

SettingsStore::File& SettingsStore::file(std::string_view app) const
{
    auto f = files_.find(app);
    if (f == files_.end()) f = files_.emplace(std::string(app), load(app)).first;
    return f->second;
}

SettingsStore::File SettingsStore::load(std::string_view app) const
{
    File f;
    const QString path = filePath(app);
    if (inTheWay(path)) return f;
    QFile in(path);
    if (!in.open(QIODevice::ReadOnly)) return f;
    f.exists = true;
    f.original = in.readAll();
    in.close();

    // The lines the game uses, section by section in their first order; a
    // key given twice over is told, and when its values differ, neither is
    // taken.
    const QString text = decode(f.original, f.findings);
    const auto keeps = [&](const std::string& section, const std::string& key) {
        return !schema_ || schema_(app, section, key);
    };
    std::vector<std::string> order;
    std::map<std::string, std::vector<std::pair<std::string, QString>>> lines; // section -> key, raw value
    std::set<std::string> sectionsSeen, conflicting, repeatedSections;
    std::map<std::string, QString> seen; // "section/key" -> raw value
    std::string section;
    bool sectionKept = keeps(section, "");
    long unused = 0, repeatedKeys = 0, openLines = 0;
    for (QString line : text.split(QLatin1Char('\n'))) {
        if (line.endsWith(QLatin1Char('\r'))) line.chop(1);
        const QString trimmed = line.trimmed();
        if (trimmed.isEmpty()) continue;
        if (trimmed.startsWith(QLatin1Char('[')) && trimmed.endsWith(QLatin1Char(']'))) {
            section = trimmed.mid(1, trimmed.size() - 2).toStdString();
            sectionKept = keeps(section, "");
            if (!sectionKept) ++unused;
            else if (!sectionsSeen.insert(section).second) repeatedSections.insert(section);
            continue;
        }
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        const std::string key = eq > 0 ? line.left(eq).trimmed().toStdString() : std::string();
        if (key.empty() || !sectionKept || !keeps(section, key)) {
            ++unused;
            continue;
        }
        const QString value = line.mid(eq + 1);
        if (!selfContained(value)) {
            if (++openLines <= kToldRepeats)
                f.findings.push_back("[" + section + "] " + key + " could not be read: " + shown(value));
            continue;
        }
        const std::string k = settingKey(section, key);
        if (auto before = seen.find(k); before != seen.end()) {
            const bool differ = before->second.trimmed() != value.trimmed();
            if (differ) conflicting.insert(k);
            if (++repeatedKeys <= kToldRepeats)
                f.findings.push_back("[" + section + "] " + key + " is given twice, as " + shown(before->second) +
                                     " and " + shown(value) + (differ ? "; neither was taken" : ""));
            continue;
        }
        seen.emplace(k, value);
        if (lines.find(section) == lines.end()) order.push_back(section);
        lines[section].emplace_back(key, value);
    }
    if (openLines > kToldRepeats)
        f.findings.push_back(std::to_string(openLines - kToldRepeats) + " more values could not be read");
    if (repeatedKeys > kToldRepeats)
        f.findings.push_back(std::to_string(repeatedKeys - kToldRepeats) + " more keys are given more than once");
    for (const std::string& s : repeatedSections) f.findings.push_back("[" + s + "] is there more than once");
    if (unused > 0)
        f.findings.push_back(std::to_string(unused) + " line" + (unused == 1 ? " was" : "s were") +
                             " not part of any record");

    for (const std::string& s : order) {
        f.clean += "[" + QByteArray::fromStdString(s) + "]\n";
        for (const auto& [key, value] : lines[s])
            if (!conflicting.count(settingKey(s, key))) f.clean += QByteArray::fromStdString(key) + "=" + value.toUtf8() + "\n";
    }
    f.onDiskClean = f.findings.empty();

    // The settings library reads the values: from the file itself when it is
    // clean, from the clean text otherwise.
    QTemporaryFile cleanFile;
    QString readFrom = path;
    if (!f.onDiskClean) {
        if (!cleanFile.open() || cleanFile.write(f.clean) != f.clean.size()) return f;
        cleanFile.close();
        readFrom = cleanFile.fileName();
    }
    const QSettings settings(readFrom, QSettings::IniFormat);
    for (const QString& k : settings.allKeys()) f.values[k.toStdString()] = valueText(settings.value(k));
    if (settings.status() != QSettings::NoError) f.findings.push_back("some of its values could not be read");
    return f;
}

std::vector<std::string> SettingsStore::findings(std::string_view app) const
{
    return file(app).findings;
}

std::string SettingsStore::keepCopy(std::string_view app)
{
    File& f = file(app);
    if (!f.copy.empty() || !f.exists) return f.copy;
    // Asked for, the copy is made before any flush replaces the file.
    f.onDiskClean = false;
    const QString stem = filePath(app) + QStringLiteral(".damaged-") +
                         QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString name = stem;
    for (int n = 2; QFileInfo::exists(name) || QFileInfo(name).isSymLink(); ++n) name = stem + QStringLiteral("-%1").arg(n);
    QSaveFile copy(name);
    if (!copy.open(QIODevice::WriteOnly) || copy.write(f.original) != f.original.size() || !copy.commit()) {
        std::string why = copy.errorString().toStdString();
        if (diskFull(folder_)) why = "the disk is full";
        problem_ = folder_.toStdString() + ": the record could not be set aside (" + why + ")";
        return {};
    }
    f.copy = name.toStdString();
    return f.copy;
}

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
    const File& f = file(app);
    const auto v = f.values.find(k);
    return v == f.values.end() ? std::string() : v->second;
}

bool SettingsStore::write(std::string_view app, std::string_view section, std::string_view key,
                          std::string_view value)
{
    auto a = pending_.find(app);
    if (a == pending_.end()) a = pending_.emplace(std::string(app), Values{}).first;
    a->second[settingKey(section, key)] = std::string(value);
    return true;
}

bool SettingsStore::flushApp(std::map<std::string, Values, std::less<>>::iterator a)
{
    const std::string why = flushFile(a->first, a->second);
    if (why.empty()) {
        Values& known = file(a->first).values;
        for (auto& [k, v] : a->second) known[k] = std::move(v);
        pending_.erase(a);
        return true;
    }
    if (problem_.empty()) problem_ = folder_.toStdString() + ": " + why;
    return false;
}

bool SettingsStore::flush()
{
    problem_.clear();
    lockWaits_ = 0;
    for (auto a = pending_.begin(); a != pending_.end();) {
        const auto next = std::next(a);
        flushApp(a);
        a = next;
    }
    return problem_.empty();
}

bool SettingsStore::flush(std::string_view app)
{
    problem_.clear();
    lockWaits_ = 0;
    const auto a = pending_.find(app);
    return a == pending_.end() || flushApp(a);
}

std::string SettingsStore::flushFile(std::string_view app, const Values& values)
{
    std::error_code ec;
    fs::create_directories(fsPath(folder_), ec);
    if (ec) return "the folder cannot be made (" + ec.message() + ")";
    const QString path = filePath(app);
    if (inTheWay(path)) return QFileInfo(path).fileName().toStdString() + " is not a file";

    const QString lockPath = path + QStringLiteral(".lock");
    if (std::string lasting = lastingProblem(folder_, lockPath); !lasting.empty()) return lasting;
    File& f = file(app);
    {
        QLockFile lock(lockPath);
        lock.setStaleLockTime(kStaleLockMs);
        // An abandoned removal lock may come of age during the wait (a writer
        // killed while it was taking over a stale lock leaves both): it is
        // looked for again on every try.
        // After a flush that found the lock held, the next one looks once
        // without waiting: a save never waits a second time for the same
        // writer.
        QElapsedTimer waited;
        waited.start();
        const int limit = f.lockFailed ? 0 : kLockWaitMs;
        bool locked = false;
        for (;;) {
            clearAbandonedRemovalLocks(lockPath);
            const qint64 left = limit - waited.elapsed();
            locked = lock.tryLock(static_cast<int>(std::clamp<qint64>(left, 0, 100)));
            if (locked || left <= 0) break;
            ++lockWaits_;
        }
        f.lockFailed = !locked;
        if (!locked) return lockProblem(lock, folder_, lockPath);
    } // released: QSettings takes it next, and finds it free

    // A file that did not read cleanly is set aside before it is replaced,
    // and replaced first by what it holds that the game uses.
    if (!f.onDiskClean) {
        if (f.copy.empty() && keepCopy(app).empty())
            return "the record as it was could not be set aside, so it is left as it is";
        QSaveFile clean(path);
        if (!clean.open(QIODevice::WriteOnly) || clean.write(f.clean) != f.clean.size() || !clean.commit())
            return writeProblem(path);
        f.onDiskClean = true;
    }

    const FileStamp before = stamp(path);
    QSettings settings(path, QSettings::IniFormat);
    // A damaged file still gives what it can; the write puts it right. The
    // library reads a file only when first asked, so it is asked before its
    // status is looked at; a read error stays in the status after the write,
    // so whether the write got there is told by the file having been
    // replaced.
    settings.allKeys();
    const bool damaged = settings.status() == QSettings::FormatError;
    // The new record goes to a temporary file that then replaces the old one
    // in a single rename.
    settings.setAtomicSyncRequired(true);
    for (const auto& [k, v] : values) settings.setValue(QString::fromStdString(k), QString::fromStdString(v));
    settings.sync();
    if (settings.status() == QSettings::NoError) return {};
    if (damaged && settings.status() == QSettings::FormatError && !(stamp(path) == before)) return {};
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
