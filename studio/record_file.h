#pragma once
// One of the studio's files in "SaveGame": a JSON document whose one member ("presets",
// "scenes") is the array of records. It is written as the save game is (a new file, flushed,
// renamed over the old one), and a file that does not read as such a document is kept aside
// as "<name>.damaged-N" so the player's later saves still land somewhere.
#include <filesystem>
#include <optional>
#include <string>

#include "platform/log/log.h"
#include "platform/storage/json.h"

namespace tw {

// A record's member as a whole number in the int range: a JSON integer, or with
// `acceptText` also a string holding one (what an updated scene stores); nullopt otherwise.
std::optional<int> WholeNumberMember(const Json& record, const std::string& member, bool acceptText = false);

class RecordFile {
public:
    RecordFile(std::filesystem::path file, std::string member) : file_(std::move(file)), member_(std::move(member)) {}

    const std::filesystem::path& path() const { return file_; }
    const std::string& member() const { return member_; }

    // Creates the folder and, when the file is missing, the file with an empty list.
    bool Ensure(Log& log) const;
    // The document, its member an array. A damaged file is set aside and an empty list takes
    // its place; nullopt (with `error`) only when that cannot be done without losing it.
    std::optional<Json> Read(Log& log, std::string& error) const;
    bool Write(const Json& document, std::string& error) const;

    // The largest whole number under `idMember` among the records (0 without any).
    int HighestNumber(const Json& document, const std::string& idMember) const;
    // The record array of a document read by Read.
    Json& Records(Json& document) const { return document[member_]; }

    std::string EmptyText() const { return "{\"" + member_ + "\": [ ]}\n"; }

private:
    std::filesystem::path file_;
    std::string member_;
};

}  // namespace tw
