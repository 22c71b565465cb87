/*
 * Turns the player's files into one archive and checks such an archive before anything is taken
 * from it. Packing lists the files, reads them all and puts a manifest of sizes and checksums in
 * front. Unpacking goes the other way, from the cheapest test to the most detailed, and hands out
 * entries only after every one has passed. The same name rules serve listing, unpacking and
 * finding an entry's target, so a change to them affects all three. Nothing here writes to disk.
 */
#include "gamefiles/progress_archive.h"

#include <zlib.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <set>
#include <sstream>

#include "gamefiles/version_number.h"
#include "platform/storage/files.h"
#include "platform/storage/json.h"

namespace fs = std::filesystem;

namespace tw {

namespace {

constexpr std::string_view kDataPrefix = "data/";
constexpr std::string_view kPrefsEntry = "config/prefs.json";
constexpr const char* kPrefsFile = "prefs.json";
constexpr const char* kLockFile = "twinkleling.lock";

// Eight lowercase hex digits with leading zeros, plus the terminator, fill the nine bytes; empty
// content gives "00000000". The padding matters because checksums are compared as text.
std::string Crc32Text(std::string_view bytes) {
    const uLong crc = crc32_z(crc32(0L, Z_NULL, 0), reinterpret_cast<const Bytef*>(bytes.data()), bytes.size());
    char text[9];
    std::snprintf(text, sizeof text, "%08lx", static_cast<unsigned long>(crc));
    return text;
}

// Expects a non-empty path relative to the data folder, as the first component is read unchecked.
// The two import folders are excluded only at the top level, while a component starting with a dot
// is refused at any depth, which also rules out "..".
bool IsProgressInData(const fs::path& relative) {
    const std::string first = relative.begin()->string();
    if (first == kProgressBackupFolder || first == kImportStagingFolder) return false;
    for (const auto& part : relative) {
        if (!part.empty() && part.string().front() == '.') return false;
    }
    const std::string name = relative.filename().string();
    return name != kLockFile && name.find(".damaged-") == std::string::npos;
}

// Entries are written in the order of `files`, and MatchesManifest relies on that order when it
// compares by index.
Json ManifestOf(std::string_view gameVersion, std::string_view date, const std::vector<ArchiveEntry>& files) {
    Json entries = Json::array();
    for (const ArchiveEntry& file : files)
        entries.push_back({{"name", file.name}, {"size", file.content.size()}, {"crc32", Crc32Text(file.content)}});
    return {{"format", kProgressFormatName},
            {"formatVersion", kProgressFormatVersion},
            {"gameVersion", gameVersion},
            {"date", date},
            {"entries", std::move(entries)}};
}

// The bare prefix "data/" is refused, so at least one character is left to form the relative path.
bool IsProgressEntryName(std::string_view name) {
    if (name == kPrefsEntry) return true;
    if (name.size() <= kDataPrefix.size() || name.substr(0, kDataPrefix.size()) != kDataPrefix) return false;
    return IsSafeArchiveName(name) && IsProgressInData(fs::path(std::string(name.substr(kDataPrefix.size()))));
}

// The manifest's word on every entry; false with `error` when one is missing, extra or differs.
bool MatchesManifest(const Json& listed, const std::vector<ArchiveEntry>& files, std::string& error) {
    if (!listed.is_array() || listed.size() != files.size()) {
        error = "its list of contents does not match what it holds";
        return false;
    }
    for (std::size_t i = 0; i < files.size(); ++i) {
        const Json& entry = listed[i];
        const ArchiveEntry& file = files[i];
        // A missing member is read as null, which equals neither a string nor a number, so an
        // incomplete entry fails like a damaged one.
        if (!entry.is_object() || entry.value("name", Json()) != file.name ||
            entry.value("size", Json()) != file.content.size() || entry.value("crc32", Json()) != Crc32Text(file.content)) {
            error = "\"" + file.name + "\" is damaged (it does not match the list of contents)";
            return false;
        }
        // A matching checksum shows that the content is intact, not that its name is acceptable,
        // so the name gets its own test.
        if (!IsProgressEntryName(file.name)) {
            error = "\"" + file.name + "\" would land outside the game's folders";
            return false;
        }
    }
    return true;
}

}  // namespace

std::vector<ProgressFile> ListProgressFiles(const Paths& paths) {
    std::vector<ProgressFile> files;
    std::error_code error;
    const fs::path prefs = paths.config / kPrefsFile;
    // If the data folder cannot be opened, the loop is skipped and the preferences can still be
    // listed.
    for (auto it = fs::recursive_directory_iterator(paths.persistentData, error); !error && it != fs::end(it);
         it.increment(error)) {
        // Links are left out, so the archive holds only files that really lie in the data folder.
        if (it->is_symlink(error) || !it->is_regular_file(error)) continue;
        const fs::path relative = it->path().lexically_relative(paths.persistentData);
        // One folder may hold both (--data-dir and --config-dir the same): the preferences go once.
        if (relative.empty() || !IsProgressInData(relative) || fs::equivalent(it->path(), prefs, error)) continue;
        const std::string name = std::string(kDataPrefix) + relative.generic_string();
        // UnpackProgress refuses names that fail this test, and one such entry would make the
        // whole archive unusable.
        if (IsSafeArchiveName(name)) files.push_back({name, it->path()});
    }
    // Directory order is unspecified; sorting gives the same files the same order each time. The
    // preferences are added afterwards and so come last.
    std::sort(files.begin(), files.end(), [](const auto& a, const auto& b) { return a.entryName < b.entryName; });
    if (fs::is_regular_file(fs::symlink_status(prefs, error))) files.push_back({std::string(kPrefsEntry), prefs});
    return files;
}

std::optional<std::string> PackProgress(const Paths& paths, std::string_view gameVersion, std::string_view date,
                                        std::string& error) {
    std::vector<ArchiveEntry> files;
    // Contents are read before the manifest is built, so sizes and checksums describe exactly the
    // bytes that are packed. One unreadable file stops the packing, which avoids an archive with a
    // silent gap.
    for (const ProgressFile& file : ListProgressFiles(paths)) {
        auto content = ReadFileText(file.path);
        if (!content) {
            error = "cannot read " + file.path.string();
            return std::nullopt;
        }
        files.push_back({file.entryName, std::move(*content)});
    }
    std::vector<ArchiveEntry> entries;
    entries.push_back({kProgressManifestName, ToIndentedJson(ManifestOf(gameVersion, date, files))});
    entries.insert(entries.end(), std::make_move_iterator(files.begin()), std::make_move_iterator(files.end()));
    return WriteTarArchive(entries);
}

std::optional<ProgressArchive> UnpackProgress(std::string_view bytes, std::string_view gameVersion,
                                              std::string& error) {
    if (bytes.size() > kMaxProgressFileBytes) {
        error = kProgressFileTooLarge;
        return std::nullopt;
    }
    std::string reason;
    auto entries = ReadTarArchive(bytes, reason);
    if (!entries) {
        error = "the file is damaged: " + reason;
        return std::nullopt;
    }
    if (entries->empty() || entries->front().name != kProgressManifestName) {
        error = "the file is not a Twinkleling progress file";
        return std::nullopt;
    }
    const auto manifest = ParseJson(entries->front().content);
    if (!manifest || !manifest->is_object() || manifest->value("format", Json()) != kProgressFormatName) {
        error = "the file is not a Twinkleling progress file";
        return std::nullopt;
    }
    const Json version = manifest->value("gameVersion", Json());
    const Json date = manifest->value("date", Json());
    const Json format = manifest->value("formatVersion", Json());
    if (!version.is_string() || !date.is_string() || !format.is_number_integer()) {
        error = "the file is damaged: its list of contents is incomplete";
        return std::nullopt;
    }
    // Tested before the entries are compared, so a file from a newer game asks for an update and
    // is not reported as damaged. Either a higher format number or a higher game version is
    // enough.
    if (format.get<std::int64_t>() > kProgressFormatVersion ||
        CompareVersions(version.get<std::string>(), gameVersion) > 0) {
        error = "the file was made by a newer version of the game (" + version.get<std::string>() +
                "); update the game first";
        return std::nullopt;
    }
    // The manifest does not list itself, so it has to go before the counts and indexes can line
    // up.
    entries->erase(entries->begin());
    if (!MatchesManifest(manifest->value("entries", Json()), *entries, reason)) {
        error = "the file is damaged: " + reason;
        return std::nullopt;
    }
    return ProgressArchive{version.get<std::string>(), date.get<std::string>(), std::move(*entries)};
}

std::optional<ProgressArchive> ReadProgressFile(const fs::path& file, std::string_view gameVersion,
                                                std::string& error) {
    std::error_code ec;
    const auto status = fs::status(file, ec);
    if (ec || !fs::exists(status)) {
        error = "there is no file " + file.string();
        return std::nullopt;
    }
    if (!fs::is_regular_file(status)) {
        error = file.string() + " is not a file";
        return std::nullopt;
    }
    // The size is checked before reading so that a huge file is never loaded into memory;
    // UnpackProgress checks again for callers that bring their own bytes.
    if (fs::file_size(file, ec) > kMaxProgressFileBytes) {
        error = kProgressFileTooLarge;
        return std::nullopt;
    }
    auto bytes = ReadFileText(file);
    if (!bytes) {
        error = "cannot read " + file.string();
        return std::nullopt;
    }
    return UnpackProgress(*bytes, gameVersion, error);
}

std::string CompactProgressDate(std::string_view isoDate) {
    std::string compact;
    for (const char c : isoDate) {
        if (c < '0' || c > '9') continue;
        // The hyphen goes in when a ninth digit arrives: "2027-01-03 10:00:00" collects 20270103,
        // then gains "-" and 100000. A date without a time stays at eight digits with no hyphen at
        // the end.
        if (compact.size() == 8) compact += '-';
        compact += c;
    }
    return compact;
}

// Checks the name again because journal names read back from disk also come through here.
// "data/SaveGame/baby.save" becomes SaveGame/baby.save in the data folder.
fs::path ProgressTarget(const Paths& paths, std::string_view entryName) {
    if (entryName == kPrefsEntry) return paths.config / kPrefsFile;
    if (!IsProgressEntryName(entryName)) return {};
    return paths.persistentData / std::string(entryName.substr(kDataPrefix.size()));
}

}  // namespace tw
