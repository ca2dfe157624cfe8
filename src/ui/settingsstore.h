// The per-user settings store on disk: one INI file per application name
// ("zovev.ini", "lerov.ini") in one folder, sections and keys as the machine
// names them. Writes are gathered in memory and put on disk by flush, which
// replaces each file atomically, so a process killed at any moment leaves the
// previous record or the new one, never a damaged file. No wait on the disk
// is without limit: a lock that cannot be taken within a second fails the
// flush, and the store says why.
#pragma once

#include <QString>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace ui {

class SettingsStore {
public:
    // `folder` holds the files; it is created on the first flush.
    explicit SettingsStore(QString folder);

    // The user's configuration folder for the game.
    static QString defaultFolder();

    // How long a flush waits for a file's lock before it gives up.
    static constexpr int kLockWaitMs = 1000;

    const QString& folder() const { return folder_; }
    QString filePath(std::string_view app) const;

    // The value last written (flushed or not); "" when the key is missing or
    // the file cannot be read.
    std::string read(std::string_view app, std::string_view section, std::string_view key) const;
    // Gathers a value for the next flush.
    bool write(std::string_view app, std::string_view section, std::string_view key, std::string_view value);
    // Writes everything gathered; true when every file was written. What did
    // not get there stays gathered for the next flush, and problem() says why.
    bool flush();
    // Why the last flush failed, as "<folder>: <reason>"; "" after a flush
    // that wrote everything.
    const std::string& problem() const { return problem_; }
    // Whether values of `app` wait for a flush.
    bool pending(std::string_view app) const { return pending_.find(app) != pending_.end(); }

    // Removes what saves killed halfway left behind: "<app>.ini.XXXXXX"
    // copies of a record (the temporary name an atomic replace links before
    // its rename) that are no newer than the record itself or cannot be read.
    // A newer readable copy is kept: it may be the only copy of a later
    // record. Returns how many files were removed. Call it only while no
    // other copy of the game uses the folder.
    int removeLeftovers(const std::vector<std::string_view>& apps) const;

private:
    using Values = std::map<std::string, std::string>; // "section/key" -> value
    // Writes one application's file; "" or the reason it failed.
    std::string flushFile(std::string_view app, const Values& values) const;

    QString folder_;
    std::map<std::string, Values, std::less<>> pending_;
    std::string problem_;
};

} // namespace ui
