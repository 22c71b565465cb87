/*
 * Builds the whole index in memory, then writes it next to the target and renames it into place,
 * so a failed write leaves an earlier index untouched.
 */
#include "index_writer.h"

#include <fstream>
#include <nlohmann/json.hpp>

namespace artgen {

bool WriteIndex(const WorkList& list, const std::filesystem::path& file) {
    nlohmann::ordered_json index;
    index["format"] = 1;
    index["generator"] = "tools/artgen";
    // ordered_json keeps its members in a vector, so adding another key to index can move this
    // object. Each section is therefore filled completely before the next key is added.
    auto& sprites = index["sprites"] = nlohmann::ordered_json::object();
    for (const PictureJob& job : list.pictures) {
        if (job.address.empty()) continue;  // sheet-only pictures
        sprites[job.address] = job.address;
        if (!job.iconAddress.empty()) sprites[job.iconAddress] = job.iconAddress;
    }
    auto& sounds = index["sounds"] = nlohmann::ordered_json::object();
    for (const SoundJob& job : list.sounds) sounds[job.address] = job.address;
    auto& labels = index["labels"] = nlohmann::ordered_json::object();
    for (const AddressGroup& label : list.labels) labels[label.name] = label.addresses;
    auto& resources = index["resources"] = nlohmann::ordered_json::object();
    for (const AddressGroup& folder : list.resources) resources[folder.name] = folder.addresses;

    const auto temporary = std::filesystem::path(file).concat(".tmp");
    {
        // The inner scope closes the stream, flushing what is buffered, before the file is
        // renamed.
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << index.dump(1) << '\n';
        if (!out) return false;
    }
    std::error_code ec;
    std::filesystem::rename(temporary, file, ec);
    return !ec;
}

}  // namespace artgen
