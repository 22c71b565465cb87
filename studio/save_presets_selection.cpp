// The scene editor's selection: the object pressed last, its layer and its removal.
#include "dressup/set_draggable_color.h"
#include "platform/core/application.h"
#include "studio/save_presets.h"
#include "studio/studio_objects.h"

namespace tw {

namespace {

// A balloon's own tools show only while it is selected.
void ShowBalloonTools(SceneObject* object, bool shown) {
    // Children that are not found are passed over, so a deselected prop or character can be handed
    // in without asking whether it is a balloon.
    if (!object) return;
    for (const char* tool : {"ChangeText", "Flip"})
        if (SceneObject* child = object->Find(tool)) child->SetActive(shown);
}

bool IsBalloon(const SceneObject& object) { return object.name().find("Speech") != std::string::npos; }

}  // namespace

void SavePresets::SetCurrentClickedObject(SceneObject* object) {
    if (currentClickedObject.get() == object) return;
    // The old selection's tools go before the reference moves on; afterwards nothing here would
    // still point at that balloon.
    ShowBalloonTools(currentClickedObject.get(), false);
    currentClickedObject = object;
    if (object) {
        app().State<CurrentClickedObject>().everPressed = true;
        if (IsBalloon(*object)) ShowBalloonTools(object, true);
    }
}

void SavePresets::MoveUpObject() {
    SceneObject* selected = currentClickedObject.get();
    if (!selected || !selected->parent()) {
        log().Info("Loooog");
        return;
    }
    const std::vector<SceneObject*> siblings = LiveChildren(*selected->parent());
    for (std::size_t i = 0; i + 1 < siblings.size(); ++i)
        if (siblings[i] == selected) {
            // With live children A, B, C and B selected, B takes C's index and the order becomes
            // A, C, B. The neighbour's own siblingIndex is used because positions in the list of
            // live children may differ from the real indices. The last object has no neighbour
            // after it and stays.
            selected->SetSiblingIndex(siblings[i + 1]->siblingIndex());
            return;
        }
}

void SavePresets::MoveDownObject() {
    SceneObject* selected = currentClickedObject.get();
    if (!selected || !selected->parent()) {
        log().Info("Loooog");
        return;
    }
    const std::vector<SceneObject*> siblings = LiveChildren(*selected->parent());
    for (std::size_t i = 1; i < siblings.size(); ++i)
        if (siblings[i] == selected) {
            selected->SetSiblingIndex(siblings[i - 1]->siblingIndex());
            return;
        }
}

void SavePresets::DeleteCurrentObject() {
    SceneObject* selected = currentClickedObject.get();
    if (!selected) {
        log().Info("Nothing clicked!");
        return;
    }
    // Deselect first, so currentClickedObject does not go on naming an object that is being
    // destroyed.
    SetCurrentClickedObject(nullptr);
    app().Destroy(selected);
}

}  // namespace tw
