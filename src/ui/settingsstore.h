// The per-user settings store on disk: one INI file per application name
// ("zovev.ini", "lerov.ini") in one folder, sections and keys as the machine
// names them. Writes are gathered in memory and put on disk by flush, which
// replaces each file atomically, so a process killed at any moment leaves the
// previous record or the new one, never a damaged file. No wait on the disk
// is without limit: what will not go away (a read-only folder, a full disk, a
// folder where the lock goes) fails the flush at once, a lock held by another
// writer is waited for at most a second, and the store says why.
//
// A file is read once, when the store first needs it. One that does not read
// cleanly (bytes the settings library cannot read, lines it does not use,
// keys given twice) is read for what it holds, told (findings), and kept as
// it was in a dated copy beside it before any flush replaces it; the flush
// then writes only what the game uses.
#pragma once

#include <QByteArray>
#include <QString>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace ui {

class SettingsStore {
public:
    // Whether a file keeps a key: (application, section, key), and with an
    // empty key whether it keeps the section. Without one it keeps every key.
    using Schema = std::function<bool(std::string_view, std::string_view, std::string_view)>;

    // `folder` holds the files; it is created on the first flush.
    explicit SettingsStore(QString folder, Schema schema = {});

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
    // The same for one application's file only.
    bool flush(std::string_view app);
    // Why the last flush failed, as "<folder>: <reason>"; "" after a flush
    // that wrote everything.
    const std::string& problem() const { return problem_; }
    // Whether values of `app` wait for a flush.
    bool pending(std::string_view app) const { return pending_.find(app) != pending_.end(); }
    // How many times the last flush waited for a lock (0 when it failed at
    // once on something that will not go away).
    int lockWaits() const { return lockWaits_; }

    // What was wrong with the application's file when it was read, one
    // finding each; none when it read cleanly.
    std::vector<std::string> findings(std::string_view app) const;
    // Keeps the application's file as it was read in a copy beside it,
    // "<app>.ini.damaged-<date>-<time>", once; returns the copy's path, or ""
    // when there is no file or the copy cannot be made (problem() says why).
    std::string keepCopy(std::string_view app);

    // Removes what saves killed halfway left behind: "<app>.ini.XXXXXX"
    // copies of a record (the temporary name an atomic replace links before
    // its rename) that are no newer than the record itself or cannot be read.
    // A newer readable copy is kept: it may be the only copy of a later
    // record. Returns how many files were removed. Call it only while no
    // other copy of the game uses the folder.
    int removeLeftovers(const std::vector<std::string_view>& apps) const;

private:
    using Values = std::map<std::string, std::string>; // "section/key" -> value
    // One application's file as the store read it.
    struct File {
        bool exists = false;
        QByteArray original;   // its bytes as found
        QByteArray clean;      // what it holds that the game uses, as INI text
        Values values;         // the same, read
        std::vector<std::string> findings;
        std::string copy;      // the copy of `original`, once made
        bool onDiskClean = true; // the file on disk holds only `clean` or later saves
        bool lockFailed = false; // its last flush found the lock held
    };
    File& file(std::string_view app) const;
    File load(std::string_view app) const;
    // Writes one application's file; "" or the reason it failed.
    std::string flushFile(std::string_view app, const Values& values);
    bool flushApp(std::map<std::string, Values, std::less<>>::iterator a);

    QString folder_;
    Schema schema_;
    std::map<std::string, Values, std::less<>> pending_;
    mutable std::map<std::string, File, std::less<>> files_;
    std::string problem_;
    int lockWaits_ = 0;
};

} // namespace ui
