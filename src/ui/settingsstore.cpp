// The store on disk, on QSettings in INI format.
#include "ui/settingsstore.h"

#include <QDir>
#include <QLockFile>
#include <QSettings>
#include <QStandardPaths>
#include <QStringList>

namespace ui {

namespace {

QString qs(std::string_view s)
{
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

std::string settingKey(std::string_view section, std::string_view key)
{
    std::string k;
    k.reserve(section.size() + key.size() + 1);
    k.append(section).append("/").append(key);
    return k;
}

// QSettings guards a file with "<file>.lock" while it writes. A writer
// killed the instant it made that lock leaves it empty, and Qt then waits 30 s
// before it takes the lock over. An empty or abandoned lock older than a
// second (a live writer holds it for milliseconds) is cleared here first.
void clearAbandonedLock(const QString& file)
{
    QLockFile lock(file + QStringLiteral(".lock"));
    lock.setStaleLockTime(1000);
    if (lock.tryLock(2000)) lock.unlock();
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
    const QSettings file(filePath(app), QSettings::IniFormat);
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
    bool all = true;
    for (auto a = pending_.begin(); a != pending_.end();) {
        QDir().mkpath(folder_);
        const QString path = filePath(a->first);
        clearAbandonedLock(path);
        bool written = false;
        {
            QSettings file(path, QSettings::IniFormat);
            // The new record goes to a temporary file that then replaces the
            // old one in a single rename.
            file.setAtomicSyncRequired(true);
            for (const auto& [k, v] : a->second) file.setValue(QString::fromStdString(k), QString::fromStdString(v));
            file.sync();
            written = file.status() == QSettings::NoError;
        }
        if (written) {
            a = pending_.erase(a);
        } else {
            all = false;
            ++a;
        }
    }
    return all;
}

} // namespace ui
