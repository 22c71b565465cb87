#pragma once
// The persistent preferences store: ints, floats and strings by key, in one JSON file
// under the config folder. The file is replaced atomically. It is read entry by entry: an
// entry that does not fit is dropped with a warning and the file kept as
// "prefs.json.damaged-N"; a file that is no JSON object is renamed so and the store starts
// empty. Nothing is overwritten by mistake.
#include <filesystem>
#include <map>
#include <string>
#include <variant>
#include <vector>

#include "platform/log/log.h"
#include "platform/storage/file_writer.h"

namespace tw {

class Preferences {
public:
    using Value = std::variant<int, float, std::string>;

    // `writer`: the thread the file is written on; none: written within Save.
    Preferences(std::filesystem::path file, Log& log, FileWriter* writer = nullptr);
    // Writes what is still unsaved, so a change made just before exit is not lost.
    ~Preferences();
    Preferences(const Preferences&) = delete;
    Preferences& operator=(const Preferences&) = delete;

    int GetInt(const std::string& key, int defaultValue = 0) const;
    float GetFloat(const std::string& key, float defaultValue = 0.0f) const;
    std::string GetString(const std::string& key, const std::string& defaultValue = "") const;
    void SetInt(const std::string& key, int value);
    void SetFloat(const std::string& key, float value);
    void SetString(const std::string& key, const std::string& value);
    bool HasKey(const std::string& key) const;
    void DeleteKey(const std::string& key);
    void DeleteAll();

    // Writes the file if anything changed since the last save, on the writer when there is
    // one (then the answer is the last finished write's). The application calls it at the end
    // of every frame and at exit; callers may call it to flush at once.
    bool Save();
    // `sync` false skips fsync: the file is replaced atomically but may not yet be on the disk.
    bool Save(bool sync);
    bool Dirty() const { return dirty_; }
    // The last write did not reach the file (a folder that cannot be written, a full disk).
    bool lastSaveFailed() const { return lastSaveFailed_; }
    const std::map<std::string, Value>& Entries() const { return values_; }
    const std::filesystem::path& File() const { return file_; }

private:
    void Load();
    void RemoveLeftoverTemporaries() const;
    void StartEmptyBecauseDamaged(const std::string& reason);
    void KeepCopyOfPartlyReadFile(const std::vector<std::string>& problems);

    std::filesystem::path file_;
    Log& log_;
    FileWriter ownWriter_{false};
    FileWriter* writer_;
    std::string written_;  // the text last handed to the writer
    std::map<std::string, Value> values_;
    bool dirty_ = false;
    // A damaged file that could not be renamed stays where it is and is never written over.
    bool damagedFileInPlace_ = false;
    bool lastSaveFailed_ = false;
};

}  // namespace tw
