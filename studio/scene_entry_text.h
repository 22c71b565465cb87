#pragma once
// The placed objects of a scene as the scene file holds them: one entry per object, fields
// separated by ";", entries by "|". Characters are named by their preset, props and balloons
// by their picture; every entry carries its place, angles and size. Reading the text needs
// nothing of the scene, so a damaged file is refused before any object is made.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/math.h"

namespace tw {

struct SceneEntry {
    enum class Kind { Character, Prop, Balloon };
    Kind kind = Kind::Prop;
    std::string type;  // a character's "doll"/"pet", a prop's kind ("Food", ...)
    int number = 0;    // the preset, prop or balloon number
    Vec3 position, rotation, scale{1, 1, 1};
    std::optional<std::string> tint;  // a prop's RRGGBBAA
    std::string text;                 // a balloon's text, decoded
};

// What reading one entry gives: an object to make, nothing (an entry of another kind, or an
// empty one, is skipped), or a malformed entry, at which rebuilding stops.
struct ReadEntry {
    enum class Result { Make, Skip, Malformed } result = Result::Skip;
    SceneEntry entry;
};
ReadEntry ReadSceneEntry(std::string_view text);

// The entries of a scene's objects text, in order.
std::vector<std::string_view> SplitEntries(std::string_view text);

}  // namespace tw
