/*
 * Keeps typed values in memory, reads them from a file at construction and hands changed contents
 * to a file writer. Getters and setters touch only the map; a real change raises dirty_, and Save
 * does nothing until that flag is up. Save lowers it before posting the text, and a failed write
 * raises it again, so the change stays pending. Loading may also raise damagedFileInPlace_, which
 * makes Save deal with the original file first.
 */
#include "platform/prefs/preferences.h"

#include <system_error>

#include "platform/prefs/preferences_format.h"
#include "platform/storage/damaged_copies.h"
#include "platform/storage/file_writer.h"
#include "platform/storage/files.h"
#include "platform/storage/json.h"

namespace fs = std::filesystem;

namespace tw {

namespace {

// A key holding another type answers the default rather than a converted value.
template <typename T>
T Lookup(const std::map<std::string, Preferences::Value>& values, const std::string& key, const T& defaultValue) {
    const auto it = values.find(key);
    if (it == values.end()) return defaultValue;
    // The requested type must match the stored one exactly: an int 3 read by GetFloat with default
    // 1.5 gives 1.5, not 3.
    const T* value = std::get_if<T>(&it->second);
    return value ? *value : defaultValue;
}

// Returns whether the store changed, so that setting a key to its value costs no write.
bool Assign(std::map<std::string, Preferences::Value>& values, const std::string& key, Preferences::Value value) {
    const auto it = values.find(key);
    // Variants compare their type first, so a float 1 over an int 1 counts as a change. So does
    // storing NaN again, since NaN never equals itself.
    if (it != values.end() && it->second == value) return false;
    values.insert_or_assign(key, std::move(value));
    return true;
}

}  // namespace

Preferences::Preferences(fs::path file, Log& log, FileWriter* writer)
    : file_(std::move(file)), log_(log), writer_(writer ? writer : &ownWriter_) {
    Load();
}

Preferences::~Preferences() {
    if (dirty_) Save();
}

int Preferences::GetInt(const std::string& key, int defaultValue) const { return Lookup(values_, key, defaultValue); }

float Preferences::GetFloat(const std::string& key, float defaultValue) const {
    return Lookup(values_, key, defaultValue);
}

std::string Preferences::GetString(const std::string& key, const std::string& defaultValue) const {
    return Lookup(values_, key, defaultValue);
}

void Preferences::SetInt(const std::string& key, int value) { dirty_ |= Assign(values_, key, value); }

void Preferences::SetFloat(const std::string& key, float value) { dirty_ |= Assign(values_, key, value); }

void Preferences::SetString(const std::string& key, const std::string& value) { dirty_ |= Assign(values_, key, value); }

bool Preferences::HasKey(const std::string& key) const { return values_.contains(key); }

void Preferences::DeleteKey(const std::string& key) { dirty_ |= values_.erase(key) > 0; }

void Preferences::DeleteAll() {
    // Read before the clear, since afterwards the map is empty either way.
    dirty_ |= !values_.empty();
    values_.clear();
}

bool Preferences::Save() { return Save(true); }

bool Preferences::Save(bool sync) {
    if (!dirty_) return true;
    if (damagedFileInPlace_) {
        // Set aside first; failing that, never written over.
        std::error_code error;
        if (fs::exists(file_, error)) {
            const auto kept = MoveDamagedAside(file_);
            // dirty_ is still set here, so a later Save tries the move again.
            if (!kept) return false;
            log_.Info("Kept the damaged preferences file as " + kept->string());
        }
        damagedFileInPlace_ = false;
    }
    std::string text = ToIndentedJson(EncodePreferences(values_)) + "\n";
    // Lowered before posting: without a shared writer the write finishes inside Post, and clearing
    // the flag afterwards would wipe out the failure its report has just recorded.
    dirty_ = false;
    if (text == written_ && !lastSaveFailed_) return true;  // set back as it was: nothing to write
    // Copied before the text is moved into the job. Load leaves this empty, so the first changed
    // save after a start is posted even when the text matches the file.
    written_ = text;
    writer_->Post(
        [file = file_, text = std::move(text), sync](FileWriter::Report& report) {
            std::string problem;
            report.written = WriteFileAtomic(file, text, sync, &problem);
            if (!report.written) report.Warning("Could not write the preferences to " + file.string() + ": " + problem);
        },
        [this](const FileWriter::Report& report) {
            // Kept dirty, so the next frame tries again; one line is enough for a lasting fault.
            if (!report.written) {
                // lastSaveFailed_ still holds the previous write's result here, so the first
                // failure in a row is logged and repeats are silent; it must be updated only after
                // this test.
                if (!lastSaveFailed_) FileWriter::Say(log_, report);
                dirty_ = true;
            }
            lastSaveFailed_ = !report.written;
        });
    return !lastSaveFailed_;
}

// Atomic writes cut short leave hidden temporaries (".prefs.json.tmp-..."); only one game
// runs on these folders at a time, so any that exist are left over.
void Preferences::RemoveLeftoverTemporaries() const {
    const std::string prefix = "." + file_.filename().string() + ".tmp-";
    std::error_code error;
    // A bare file name has an empty parent path, which cannot be listed, so the current folder
    // stands in.
    const fs::path folder = file_.parent_path().empty() ? fs::path(".") : file_.parent_path();
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        if (it->path().filename().string().rfind(prefix, 0) != 0) continue;
        std::error_code ignored;
        fs::remove(it->path(), ignored);
    }
}

void Preferences::Load() {
    RemoveLeftoverTemporaries();
    std::error_code error;
    const fs::file_status status = fs::status(file_, error);
    // Only a missing file counts as a first start. One whose status cannot be told goes on to the
    // read, and a failure there takes the damaged path.
    if (status.type() == fs::file_type::not_found) return;  // first start: nothing stored yet

    std::string why;
    const auto text = ReadFileText(file_, &why);
    if (!text) return StartEmptyBecauseDamaged("it cannot be read: " + why);
    PreferencesReading reading = ReadPreferencesText(*text);
    if (!reading.values) return StartEmptyBecauseDamaged(reading.damage);
    values_ = std::move(*reading.values);
    if (!reading.problems.empty()) KeepCopyOfPartlyReadFile(reading.problems);
}

void Preferences::KeepCopyOfPartlyReadFile(const std::vector<std::string>& problems) {
    for (const auto& problem : problems) log_.Warning("The preferences file " + file_.string() + ": " + problem);
    if (const auto kept = KeepDamagedCopy(file_)) {
        log_.Warning("The other preferences are kept; the original file is kept as " + kept->string());
        return;
    }
    // The copy failed and the original still sits at file_, so Save has to move it aside before
    // posting new text.
    damagedFileInPlace_ = true;
    log_.Warning("The original preferences file could not be copied and will not be written over");
}

void Preferences::StartEmptyBecauseDamaged(const std::string& reason) {
    values_.clear();
    const std::string what =
        "The preferences file " + file_.string() + " is damaged (" + reason + "); starting with empty preferences";
    if (const auto kept = MoveDamagedAside(file_)) {
        log_.Warning(what + ". The damaged file is kept as " + kept->string());
    } else {
        damagedFileInPlace_ = true;
        log_.Warning(what + ". It could not be moved aside and will not be written over");
    }
}

}  // namespace tw
