/*
 * Writes one placed object as a line of fields separated by semicolons, the form ReadSceneEntry
 * takes apart again. Words in the object's name decide its kind, and each kind has its own tag and
 * field order. A missing component gives a default value, not a shorter entry, so the field count
 * holds. A change to the order or count here needs the same change in the reader.
 */
#include "studio/scene_entries.h"

#include <algorithm>

#include "dressup/draggable_info.h"
#include "dressup/html_color.h"
#include "platform/core/scene_object.h"
#include "platform/storage/base64.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "studio/number_text.h"
#include "studio/preset_information.h"
#include "studio/studio_objects.h"

namespace tw {

namespace {

bool Has(const std::string& name, std::string_view word) { return name.find(word) != std::string::npos; }

// A picture's number is the name of the sprite it shows; nothing shown yet reads as 0.
std::string SpriteNumber(const SceneObject* object) {
    const Image* image = object ? object->GetComponent<Image>() : nullptr;
    return image && image->sprite ? image->sprite->name : "0";
}

// The separator depends on text already being there, so the first field must not be empty. After a
// tag, empty fields keep their place: "speech", "0", "" gives "speech;0;".
std::string Join(std::initializer_list<std::string> fields) {
    std::string out;
    for (const std::string& field : fields) {
        if (!out.empty()) out += ';';
        out += field;
    }
    return out;
}

int PlaceAmongSiblings(const SceneObject& object) {
    if (!object.parent()) return 0;
    const auto siblings = LiveChildren(*object.parent());
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), &object) - siblings.begin());
}

}  // namespace

std::string SceneEntryOf(const SceneObject& object) {
    const std::string& name = object.name();
    const std::string position = FormatVector3(LocalPosition(object));
    const std::string scale = FormatVector3(object.transform.localScale);
    // The order of the tests matters: a name holding both "Doll" and "Drag" is saved as a
    // character, not as a prop.
    if (Has(name, "Doll") || Has(name, "Pet")) {
        const auto* info = object.GetComponent<PresetInformation>();
        // Seven fields. The fourth, the place among live siblings, is not read back; the order of
        // entries restores the layering.
        return Join({"bodyPreset", info ? info->presetType : "", std::to_string(info ? info->presetID : 0),
                     std::to_string(PlaceAmongSiblings(object)), position, FormatVector3(WorldEulerAngles(object)),
                     scale});
    }
    if (Has(name, "Drag")) {
        const auto* info = object.GetComponent<DraggableInfo>();
        const auto* image = object.GetComponent<Image>();
        return Join({"draggable", info ? info->type : "", SpriteNumber(&object), position,
                     FormatVector3(WorldEulerAngles(object)), scale,
                     ColorToStoredText(image ? image->color : Color::White())});
    }
    if (Has(name, "Speech")) {
        const SceneObject* picture = object.Find("SpeechBalloonImage");
        const SceneObject* label = object.Find("Text");
        const Text* text = label ? label->GetComponent<Text>() : nullptr;
        // Base64 contains neither ';' nor '|', so a caption with those characters cannot break the
        // splitting.
        return Join({"speech", SpriteNumber(picture), EncodeBase64(text ? text->text : ""), position,
                     FormatVector3(picture ? WorldEulerAngles(*picture) : Vec3{}), scale});
    }
    return "";
}

}  // namespace tw
