// Drawing a saved scene: into the editor to work on it again, or in miniature into its card.
#include "dressup/draggable_info.h"
#include "dressup/html_color.h"
#include "dressup/set_outfit.h"
#include "platform/core/application.h"
#include "platform/physics2d/collider2d.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "shell/animate_window.h"
#include "shell/confirmation_window.h"
#include "studio/drag.h"
#include "studio/preset_information.h"
#include "studio/save_presets.h"
#include "studio/save_scene.h"
#include "studio/scene_entries.h"
#include "studio/set_preset_outfit.h"
#include "studio/studio_objects.h"

namespace tw {

namespace {

// Where the body copy sits inside its placed character, whatever place the source body had.
constexpr Vec3 kBodyInPlaced{0, 0, 150};

Image* ImageOf(SceneObject* object) { return object ? object->GetComponent<Image>() : nullptr; }

// A miniature's objects are part of a picture, not things to pick up.
void MakeStill(SceneObject& object) {
    // Drag is looked for on the object itself, colliders in the whole subtree. BuildPicture calls
    // this before it activates the object, so a miniature is never active while it can be picked
    // up.
    if (auto* drag = object.GetComponent<Drag>()) drag->SetEnabled(false);
    for (Collider2D* collider : object.GetComponentsInChildren<Collider2D>(true)) collider->SetEnabled(false);
}

// Position and size take the same factor, so a miniature keeps the layout of the picture: at 0.3,
// an object at x 200 with size 1 lands at x 60 with size 0.3. With `rotateSelf` false the caller
// sets the turn itself, as the balloon case does.
void Place(SceneObject& object, const SceneEntry& entry, float scale, bool rotateSelf) {
    object.transform.localScale = entry.scale * scale;
    SetLocalPosition(object, entry.position * scale);
    if (rotateSelf) SetWorldEulerAngles(object, entry.rotation);
}

}  // namespace

// Destroyed cards can still be listed as children for a while, which is why LiveChildren filters
// on destroyRequested.
void SaveScene::ClearSceneCardsPlace() {
    if (!whereToSpawnSceneCards) return;
    for (SceneObject* child : whereToSpawnSceneCards->children()) app().Destroy(child);
}

// The editor is emptied even when the file cannot be read or holds no such scene, so both cases
// leave a blank set of placed objects. A picture that breaks off halfway stays as far as it got,
// since the result of BuildPicture is not used here.
void SaveScene::InstantiateScene(int sceneID) {
    std::string error;
    std::optional<Json> document = ReadFile(error);
    if (!setOutfit || !setOutfit->spawnCopiesPlace) return;
    // The selection is let go before the object it may point to is destroyed.
    if (savePresets) savePresets->SetCurrentClickedObject(nullptr);
    for (SceneObject* child : setOutfit->spawnCopiesPlace->children()) app().Destroy(child);
    if (!document) {
        log().Warning("Could not open scene " + std::to_string(sceneID) + ": " + error);
        return;
    }
    for (const Json& record : File().Records(*document)) {
        // A record without a readable number compares unequal to every id and is passed over.
        if (WholeNumberMember(record, "sceneId") != sceneID) continue;
        BuildPicture(record, *setOutfit->spawnCopiesPlace, setOutfit->backgroundPlace.get(),
                     setOutfit->comicFramePlace.get(), 1.0f, false);
    }
}

// The list is rebuilt from the file on each call. The old cards go first, so a failed read leaves
// an empty list and not an outdated one.
void SaveScene::ShowScenes() {
    std::string error;
    std::optional<Json> document = ReadFile(error);
    ClearSceneCardsPlace();
    if (!document) {
        log().Warning("Could not list the scenes: " + error);
        return;
    }
    for (const Json& record : File().Records(*document)) {
        if (!sceneCardTemplate || !whereToSpawnSceneCards) return;
        SceneObject& card = app().Instantiate(*sceneCardTemplate, whereToSpawnSceneCards.get());
        card.SetActive(true);
        // The listeners below capture this number by value, because the record belongs to
        // `document`, which ends with this method. A record without a readable number gets 0.
        const int id = WholeNumberMember(record, "sceneId", true).value_or(0);
        // Links a card's button to a method that takes the scene number. A missing object, or one
        // without a Button, is passed over and the rest of the card still works.
        auto wire = [&](SceneObject* button, void (SaveScene::*operation)(int)) {
            if (auto* control = button ? button->GetComponent<Button>() : nullptr)
                control->onClick.AddListener(*this, [this, operation, id] { (this->*operation)(id); });
        };
        wire(&card, &SaveScene::InstantiateScene);
        // The list covers the editor: it steps aside to show the scene just reopened.
        if (auto* control = card.GetComponent<Button>())
            control->onClick.AddListener(*this, [this] { CloseSceneList(); });
        if (auto* control = card.Find("Delete") ? card.Find("Delete")->GetComponent<Button>() : nullptr)
            control->onClick.AddListener(*this, [this, id] {
                // The answer can come after this component is gone, so the callback holds a Ref
                // and tests it before deleting.
                AskFirst(app(), "deleteScene_TEXT", [self = Ref<SaveScene>(this), id] {
                    if (self) self->DeleteScene(id);
                });
            });
        wire(card.Find("Update"), &SaveScene::UpdateScene);
        // The buttons are wired by now, so a card whose picture fails can still be used to delete
        // its scene. Such a failure also ends the listing: this card stays, and later records get
        // none.
        SceneObject* objects = card.Find("SpawnCopies");
        if (!objects ||
            !BuildPicture(record, *objects, card.Find("Background"), card.Find("ComicFrames"), sizeOnCard, true))
            return;
    }
}

void SaveScene::CloseSceneList() {
    // Climbs from the cards' place through its parents and closes only the nearest window, leaving
    // windows further out alone. Without a place the loop does not run.
    for (SceneObject* place = whereToSpawnSceneCards.get(); place; place = place->parent())
        if (auto* window = place->GetComponent<AnimateWindow>()) {
            window->CloseWindow();
            return;
        }
}

// Checks the record's own members before touching anything, then draws the entries in their stored
// order, which is also back to front. A missing template ends the drawing with false, just as a
// malformed entry does.
bool SaveScene::BuildPicture(const Json& record, SceneObject& objectsParent, SceneObject* background,
                             SceneObject* frame, float scale, bool onCard) {
    const auto backgroundId = WholeNumberMember(record, "backGroundID", true);
    const auto frameId = WholeNumberMember(record, "comicFrameID", true);
    const auto objects = record.find("sceneObjects");
    if (!setOutfit || !backgroundId || !frameId || objects == record.end() || !objects->is_string()) {
        log().Warning("A saved scene is not readable; it is shown as far as it goes");
        return false;
    }
    setOutfit->LoadImage(*backgroundId, ImageOf(background), SetOutfit::BackgroundFolder());
    setOutfit->LoadImage(*frameId, ImageOf(frame), SetOutfit::FramesFolder());
    // White shows the frame's picture in its own colours. For number 0 the image keeps the colour
    // it had.
    if (*frameId != 0)
        if (Image* image = ImageOf(frame)) image->color = Color::White();

    // The entries are views into this string, so it has to outlive the loop.
    const std::string text = objects->get<std::string>();
    for (std::string_view entryText : SplitEntries(text)) {
        const ReadEntry read = ReadSceneEntry(entryText);
        if (read.result == ReadEntry::Result::Skip) continue;
        if (read.result == ReadEntry::Result::Malformed) {
            log().Warning("A placed object of a saved scene is not readable; the scene stops there");
            return false;
        }
        const SceneEntry& entry = read.entry;
        // Each case either sets this or returns, so it is not null after the switch.
        SceneObject* made = nullptr;
        switch (entry.kind) {
            case SceneEntry::Kind::Prop: {
                if (!setOutfit->DraggableTemplate) return false;
                SceneObject& prop = app().Instantiate(*setOutfit->DraggableTemplate, &objectsParent);
                setOutfit->LoadImage(entry.number, prop.GetComponent<Image>(), SetOutfit::DraggableFolder(entry.type));
                if (auto* info = prop.GetComponent<DraggableInfo>()) info->type = entry.type;
                Place(prop, entry, scale, true);
                // A colour that does not parse leaves the prop as the template has it.
                if (entry.tint)
                    if (const auto tint = ParseHtmlColor("#" + *entry.tint))
                        if (Image* image = prop.GetComponent<Image>()) image->color = *tint;
                made = &prop;
                break;
            }
            case SceneEntry::Kind::Balloon: {
                if (!setOutfit->speechBalloonTemplate) return false;
                SceneObject& balloon = app().Instantiate(*setOutfit->speechBalloonTemplate, &objectsParent);
                SceneObject* picture = balloon.Find("SpeechBalloonImage");
                setOutfit->LoadImage(entry.number, ImageOf(picture), SetOutfit::DraggableFolder("SpeechBalloon"));
                for (const char* tool : {"ChangeText", "Flip"})
                    if (SceneObject* child = balloon.Find(tool)) child->SetActive(false);
                if (SceneObject* label = balloon.Find("Text"))
                    if (auto* caption = label->GetComponent<Text>()) caption->text = entry.text;
                // Only place and size are set here, because the turn is shared out between the
                // balloon and its picture below.
                Place(balloon, entry, scale, false);
                // The stored turn is the picture's as the world sees it. The Turn slider turns
                // the balloon whole about Z, words and all; the picture's own part is its flip.
                SetWorldEulerAngles(balloon, {0, 0, entry.rotation.z});
                // This has to follow the balloon's own turn, since the picture's local angles are
                // worked out from its parent's. A stored (0, 180, 30) gives the balloon z 30 and
                // leaves the picture a local (0, 180, 0), which is the flip alone.
                if (picture) SetWorldEulerAngles(*picture, entry.rotation);
                made = &balloon;
                break;
            }
            case SceneEntry::Kind::Character: {
                const bool pet = entry.type != "doll";
                const Ref<SceneObject>& dragTemplate =
                    savePresets ? (pet ? savePresets->petDragTemplate : savePresets->dollDragTemplate)
                                : Ref<SceneObject>();
                const Ref<SceneObject>& body =
                    savePresets ? (pet ? savePresets->petBodyController : savePresets->dollBodyController)
                                : Ref<SceneObject>();
                // Without `savePresets` both references are empty, so this also guards the direct
                // use of it further down.
                if (!dragTemplate || !body) return false;
                SceneObject& placed = app().Instantiate(*dragTemplate, &objectsParent);
                SceneObject& copy = CopyBody(*body, placed);
                // The copy brings the source body's turn and size with it. They are reset so that
                // the stored ones, put on `placed` by Place, act alone.
                copy.transform.localEulerAngles = {0, 0, 0};
                copy.transform.localScale = {1, 1, 1};
                SetLocalPosition(copy, kBodyInPlaced);
                // The entry names only a preset, so the character wears what that preset gives
                // now, not a look stored with the scene. SetOutfits searches for the body under
                // `placed`, so the copy must be there first.
                const std::string outfit = savePresets->ReturnOutfits(entry.number, pet);
                if (setPresetOutfit) setPresetOutfit->SetOutfits(&placed, pet ? "" : outfit, pet ? outfit : "", pet);
                Place(placed, entry, scale, true);
                if (auto* info = placed.GetComponent<PresetInformation>()) {
                    info->presetID = entry.number;
                    info->presetType = pet ? "pet" : "doll";
                }
                made = &placed;
                break;
            }
        }
        if (onCard) MakeStill(*made);
        // Shown only once picture, place and angles are set.
        made->SetActive(true);
    }
    return true;
}

}  // namespace tw
