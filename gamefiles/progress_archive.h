#pragma once
// All of a player's progress in one file, to carry to another machine: a ustar archive whose
// first entry "manifest.json" names the game's version, the date and every other entry with
// its size and CRC-32; the entries are "data/..." (the data folder: save game, looks, scenes,
// the baby's file, the in-game photos) and "config/prefs.json".
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/storage/paths.h"
#include "platform/storage/tar_archive.h"

namespace tw {

inline constexpr const char* kProgressManifestName = "manifest.json";
inline constexpr const char* kProgressFormatName = "twinkleling-progress";
inline constexpr int kProgressFormatVersion = 1;
// The archive's own size limit: far above any real collection of looks and photos.
inline constexpr std::uintmax_t kMaxProgressFileBytes = 512u << 20;
inline constexpr const char* kProgressFileTooLarge = "the file is too large to be a game's progress";
// Where the import keeps what it replaced, and where it stages what it brings (both in the
// data folder and never part of the progress itself).
inline constexpr const char* kProgressBackupFolder = "Backups";
inline constexpr const char* kImportStagingFolder = ".import";

struct ProgressFile {
    std::string entryName;  // "data/SaveGame/savegame.save"
    std::filesystem::path path;
};

struct ProgressArchive {
    std::string gameVersion;
    std::string date;  // "YYYY-MM-DD HH:MM:SS", when it was made
    std::vector<ArchiveEntry> files;  // without the manifest
};

// The progress files as they are now: every regular file of the data folder except the lock,
// hidden files (temporaries), damaged copies and the import's backups; and the preferences.
std::vector<ProgressFile> ListProgressFiles(const Paths& paths);

// The archive of today's progress; nullopt with `error` when a file cannot be read.
std::optional<std::string> PackProgress(const Paths& paths, std::string_view gameVersion, std::string_view date,
                                        std::string& error);

// Reads an archive made by PackProgress; nullopt with a message a player can read for a
// damaged or truncated file, one from a newer version of the game, one too large, or one whose
// entries would land outside the data and config folders.
std::optional<ProgressArchive> UnpackProgress(std::string_view bytes, std::string_view gameVersion,
                                              std::string& error);

// Reads the file first, refusing one that is not a regular file or is too large.
std::optional<ProgressArchive> ReadProgressFile(const std::filesystem::path& file, std::string_view gameVersion,
                                                std::string& error);

// "20270103-100000" of "2027-01-03 10:00:00": a date for file names.
std::string CompactProgressDate(std::string_view isoDate);

// Where an entry lands; empty for a name that is not progress.
std::filesystem::path ProgressTarget(const Paths& paths, std::string_view entryName);

}  // namespace tw
