/*
 * Turns the text of a scene into typed entries. SplitEntries cuts it at "|", then ReadSceneEntry
 * cuts one entry at ";" and lets the first field decide which layout to check. A balloon's words
 * travel as Base64, whose alphabet has neither separator, so they cannot break the cutting.
 */
#include "studio/scene_entry_text.h"

#include <algorithm>

#include "catalogue/clothing_categories.h"
#include "platform/storage/base64.h"
#include "studio/number_text.h"

namespace tw {

namespace {

// Reads three fields in a row from `first`; the caller must have checked that they exist. The
// entry changes only when all three parse.
bool ReadVectors(const std::vector<std::string_view>& fields, std::size_t first, SceneEntry& entry) {
    const auto position = ParseVector3(fields[first]);
    const auto rotation = ParseVector3(fields[first + 1]);
    const auto scale = ParseVector3(fields[first + 2]);
    if (!position || !rotation || !scale) return false;
    entry.position = *position;
    entry.rotation = *rotation;
    entry.scale = *scale;
    return true;
}

bool KnownPropKind(std::string_view kind) {
    return std::find(kDraggableKindNames.begin(), kDraggableKindNames.end(), kind) != kDraggableKindNames.end();
}

}  // namespace

std::vector<std::string_view> SplitEntries(std::string_view text) { return SplitFields(text, '|'); }

ReadEntry ReadSceneEntry(std::string_view text) {
    const std::vector<std::string_view> fields = SplitFields(text, ';');
    ReadEntry read;
    SceneEntry& entry = read.entry;
    const std::string_view tag = fields[0];
    auto malformed = [&] {
        read.result = ReadEntry::Result::Malformed;
        return read;
    };
    if (tag == "bodyPreset") {
        // A wrong field count leaves `number` empty, and the test on it comes first, so
        // ReadVectors never indexes past the end. The vectors are fields 4 to 6; field 3 is not
        // read.
        const auto number = fields.size() == 7 ? ParseWholeNumber(fields[2]) : std::nullopt;
        if (!number || !ReadVectors(fields, 4, entry)) return malformed();
        entry.kind = SceneEntry::Kind::Character;
        entry.type = fields[1] == "doll" ? "doll" : "pet";
        entry.number = *number;
    } else if (tag == "draggable") {
        // Six fields make a plain prop, and a seventh is its tint, kept as text and not checked
        // here.
        const auto number = fields.size() >= 6 && fields.size() <= 7 ? ParseWholeNumber(fields[2]) : std::nullopt;
        if (!number || !KnownPropKind(fields[1]) || !ReadVectors(fields, 3, entry)) return malformed();
        entry.kind = SceneEntry::Kind::Prop;
        entry.type = fields[1];
        entry.number = *number;
        if (fields.size() == 7) entry.tint = std::string(fields[6]);
    } else if (tag == "speech") {
        const auto number = fields.size() == 6 ? ParseWholeNumber(fields[1]) : std::nullopt;
        const auto decoded = fields.size() == 6 ? DecodeBase64(fields[2]) : std::nullopt;
        if (!number || !decoded || !ReadVectors(fields, 3, entry)) return malformed();
        entry.kind = SceneEntry::Kind::Balloon;
        entry.number = *number;
        entry.text = *decoded;
    } else {
        // An unknown or empty tag keeps the initial Skip.
        return read;
    }
    read.result = ReadEntry::Result::Make;
    return read;
}

}  // namespace tw
