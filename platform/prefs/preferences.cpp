#include "platform/prefs/preferences.h"

#include <ctime>
#include <system_error>

#include "platform/prefs/preferences_format.h"
#include "platform/storage/files.h"
#include "platform/storage/json.h"

namespace fs = std::filesystem;

namespace tw {

namespace {

// A key holding another type answers the default rather than a converted value.
template <typename T>
T Lookup(const std::map<std::string, Preferences::Value>& values, const std::string& key,
         const T& defaultValue) {
    const auto it = values.find(key);
    if (it == values.end()) return defaultValue;
    const T* value = std::get_if<T>(&it->second);
    return value ? *value : defaultValue;
}

// Returns whether the store changed, so that setting a key to its value costs no write.
bool Assign(std::map<std::string, Preferences::Value>& values, const std::string& key,
            Preferences::Value value) {
    const auto it = values.find(key);
    if (it != values.end() && it->second == value) return false;
    values.insert_or_assign(key, std::move(value));
    return true;
}

std::string TimestampNow() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

}  // namespace

Preferences::Preferences(fs::path file, Log& log) : file_(std::move(file)), log_(log) { Load(); }

Preferences::~Preferences() {
    if (dirty_) Save();
}

int Preferences::GetInt(const std::string& key, int defaultValue) const {
    return Lookup(values_, key, defaultValue);
}

float Preferences::GetFloat(const std::string& key, float defaultValue) const {
    return Lookup(values_, key, defaultValue);
}

std::string Preferences::GetString(const std::string& key, const std::string& defaultValue) const {
    return Lookup(values_, key, defaultValue);
}

void Preferences::SetInt(const std::string& key, int value) {
    dirty_ |= Assign(values_, key, value);
}

void Preferences::SetFloat(const std::string& key, float value) {
    dirty_ |= Assign(values_, key, value);
}

void Preferences::SetString(const std::string& key, const std::string& value) {
    dirty_ |= Assign(values_, key, value);
}

bool Preferences::HasKey(const std::string& key) const { return values_.contains(key); }

void Preferences::DeleteKey(const std::string& key) { dirty_ |= values_.erase(key) > 0; }

void Preferences::DeleteAll() {
    dirty_ |= !values_.empty();
    values_.clear();
}

bool Preferences::Save() { return Save(true); }

bool Preferences::Save(bool sync) {
    if (!dirty_) return true;
    if (damagedFileInPlace_) {
        fs::path keptAs;
        std::string problem;
        if (!SetAsideDamagedFile(keptAs, problem)) return false;
        damagedFileInPlace_ = false;
        log_.Info("Kept the damaged preferences file as " + keptAs.string());
    }
    const std::string text = ToIndentedJson(EncodePreferences(values_)) + "\n";
    if (!WriteFileAtomic(file_, text, sync)) {
        // Kept dirty, so the next frame tries again; one line is enough for a lasting fault.
        if (!lastSaveFailed_) log_.Warning("Could not write the preferences to " + file_.string());
        lastSaveFailed_ = true;
        return false;
    }
    lastSaveFailed_ = false;
    dirty_ = false;
    return true;
}

void Preferences::Load() {
    std::error_code error;
    const fs::file_status status = fs::status(file_, error);
    if (status.type() == fs::file_type::not_found) return;  // first start: nothing stored yet

    const auto text = ReadFileText(file_);
    if (!text) return StartEmptyBecauseDamaged("it cannot be read");
    const auto document = ParseJson(*text);
    if (!document) return StartEmptyBecauseDamaged("it is not valid JSON");
    auto values = DecodePreferences(*document);
    if (!values) return StartEmptyBecauseDamaged("its entries are not in the expected form");
    values_ = std::move(*values);
}

void Preferences::StartEmptyBecauseDamaged(const std::string& reason) {
    values_.clear();
    const std::string what = "The preferences file " + file_.string() + " is damaged (" + reason +
                             "); starting with empty preferences";
    fs::path keptAs;
    std::string problem;
    if (SetAsideDamagedFile(keptAs, problem)) {
        log_.Warning(what + ". The damaged file is kept as " + keptAs.string());
    } else {
        damagedFileInPlace_ = true;
        log_.Warning(what + ". It could not be moved aside (" + problem +
                     ") and will not be written over");
    }
}

bool Preferences::SetAsideDamagedFile(fs::path& keptAs, std::string& problem) {
    const std::string base = file_.string() + ".corrupt-" + TimestampNow();
    std::error_code error;
    keptAs = base;
    // Never replace an older damaged copy, even one set aside within the same second.
    for (int n = 2; fs::exists(fs::symlink_status(keptAs, error)); ++n) {
        keptAs = base + "-" + std::to_string(n);
    }
    fs::rename(file_, keptAs, error);
    if (error) problem = error.message();
    return !error;
}

}  // namespace tw
