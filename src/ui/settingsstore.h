// The per-user settings store on disk: one INI file per application name
// ("zovev.ini", "lerov.ini") in one folder, sections and keys as the machine
// names them. Writes are gathered in memory and put on disk by flush, which
// replaces each file atomically, so a process killed at any moment leaves the
// previous record or the new one, never a damaged file.
#pragma once

#include <QString>
#include <map>
#include <string>
#include <string_view>

namespace ui {

class SettingsStore {
public:
    // `folder` holds the files; it is created on the first flush.
    explicit SettingsStore(QString folder);

    // The user's configuration folder for the game.
    static QString defaultFolder();

    const QString& folder() const { return folder_; }
    QString filePath(std::string_view app) const;

    // The value last written (flushed or not); "" when the key is missing.
    std::string read(std::string_view app, std::string_view section, std::string_view key) const;
    // Gathers a value for the next flush.
    bool write(std::string_view app, std::string_view section, std::string_view key, std::string_view value);
    // Writes everything gathered; true when every file was written. What did
    // not get there stays gathered for the next flush.
    bool flush();

private:
    using Values = std::map<std::string, std::string>; // "section/key" -> value
    QString folder_;
    std::map<std::string, Values, std::less<>> pending_;
};

} // namespace ui
