/*
 * Turns a JSON file with one named list into a document in memory and back, and picks whole
 * numbers out of its records. Read has Ensure create a missing file, parses the text and, when it
 * does not fit, moves the file aside and starts an empty list. Callers change the returned
 * document and hand it to Write; nothing is cached here between calls.
 */
#include "studio/record_file.h"

#include <algorithm>
#include <limits>
#include <system_error>

#include "platform/storage/files.h"
#include "studio/number_text.h"

namespace tw {

bool RecordFile::Ensure(Log& log) const {
    std::error_code error;
    // A failure to make the folder is not reported here; it shows up when the file cannot be
    // written.
    std::filesystem::create_directories(file_.parent_path(), error);
    if (std::filesystem::exists(file_, error)) return true;
    if (WriteFileAtomic(file_, EmptyText())) return true;
    log.Warning("Could not create " + file_.string());
    return false;
}

std::optional<Json> RecordFile::Read(Log& log, std::string& error) const {
    // The result needs no branch of its own: if the file could not be created, the read below
    // fails and fills `error`.
    Ensure(log);
    std::string why;
    const auto text = ReadFileText(file_, &why);
    if (!text) {
        error = "cannot read " + file_.filename().string() + ": " + why;
        return std::nullopt;
    }
    std::optional<Json> document = ParseJson(*text);
    if (document && document->is_object() && document->contains(member_) && (*document)[member_].is_array())
        return document;

    const std::string problem = document ? "\"" + member_ + "\" is not a list" : "it is not JSON";
    // Must come before the empty file is written, which would replace the damaged one under the
    // same name.
    const auto aside = KeepDamagedFileAside(file_);
    if (!aside) {
        error = file_.filename().string() + " is damaged (" + problem + ") and cannot be set aside";
        return std::nullopt;
    }
    log.Warning("The file " + file_.filename().string() + " is damaged (" + problem + "); kept as " +
                aside->filename().string() + ", starting an empty list");
    if (!WriteFileAtomic(file_, EmptyText())) {
        error = "cannot write " + file_.filename().string();
        return std::nullopt;
    }
    Json empty = Json::object();
    empty[member_] = Json::array();
    return empty;
}

bool RecordFile::Write(const Json& document, std::string& error) const {
    // Checked before anything is written, so a refused document leaves the old file as it was.
    if (!NestedWithinLimit(document)) {
        error = file_.filename().string() + " not written: a value in it is nested too deeply";
        return false;
    }
    std::string problem;
    if (WriteFileAtomic(file_, ToIndentedJson(document, 2), true, &problem)) return true;
    error = "cannot write " + file_.filename().string() + ": " + problem;
    return false;
}

std::optional<int> WholeNumberMember(const Json& record, const std::string& member, bool acceptText) {
    if (!record.is_object()) return std::nullopt;
    const auto it = record.find(member);
    if (it == record.end()) return std::nullopt;
    if (it->is_number_integer()) {
        // Compared as a wider type before narrowing: 3000000000 gives nullopt, not a wrapped int.
        const long long value = it->get<long long>();
        if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) return std::nullopt;
        return static_cast<int>(value);
    }
    if (acceptText && it->is_string()) return ParseWholeNumber(it->get<std::string>());
    return std::nullopt;
}

int RecordFile::HighestNumber(const Json& document, const std::string& idMember) const {
    // Ids stored as text count too, and negative ones never win: 3, "12" and -1 give 12.
    int highest = 0;
    const auto list = document.find(member_);
    if (list == document.end() || !list->is_array()) return 0;
    for (const Json& record : *list)
        if (const auto number = WholeNumberMember(record, idMember, true)) highest = std::max(highest, *number);
    return highest;
}

}  // namespace tw
