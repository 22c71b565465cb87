#pragma once
// The real "Studio" with the saved characters and the scene editor, driven by taps: the
// paths a player's finger takes, and the files and keys the stores keep.
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/storage/files.h"
#include "platform/storage/json.h"
#include "studio/save_presets.h"
#include "studio/save_scene.h"
#include "support/studio_screen_fixture.h"

namespace tw::test {

inline constexpr const char* kPresetList = "Canvas/UI/BottomPanel/PresetWindow/PresetScreen/Scroll/Viewport/Content";
inline constexpr const char* kEditorBar = "Canvas/UI/BottomPanel/CategoryScroll/Viewport/Content/AccessoriesCategories";
inline constexpr const char* kTools = "Canvas/UI/PresetsRelated/PositionPresets";

class SavedStudio : public StudioScreen {
public:
    // `ads`: how the stand-in advert network fills ("instant", "always", "never").
    explicit SavedStudio(std::string ads = "instant") : StudioScreen(std::move(ads)) {
        // Past the first-start choice, on the doll.
        if (Object("Canvas/UI/GenderChooseScreen").activeInHierarchy())
            TapOn("Canvas/UI/GenderChooseScreen/Panel/DollCard");
        Frames(2);
    }

    SavePresets& presets() { return *app().Find("TamagoHandler")->GetComponent<SavePresets>(); }
    SaveScene& scenes() { return *app().Find("TamagoHandler")->GetComponent<SaveScene>(); }
    std::filesystem::path SaveFolder() { return app().options().paths.persistentData / "SaveGame"; }
    Json File(const std::string& name) {
        return ParseJson(ReadFileText(SaveFolder() / name).value_or("")).value_or(Json());
    }
    Json Presets(bool pet = false) { return File(pet ? "petSP.save" : "dollSP.save")["presets"]; }
    Json Scenes() { return File("scenes.save")["scenes"]; }

    // --- saving characters -------------------------------------------------------------
    void OpenPresetList() {
        TapOn("Canvas/UI/ShowPresetsButton");
        Frames(2);
    }
    void ClosePresetList() {
        TapOn("Canvas/UI/BottomPanel/PresetWindow/TitleBar/Close");
        Frames(2);
    }
    // Saves the character on screen with the list's save tile; the list must be open.
    void SaveCharacter() {
        TapOn(std::string(kPresetList) + "/Button");
        Frames(2);
    }
    std::vector<SceneObject*> Cards() {
        std::vector<SceneObject*> cards;
        for (SceneObject* child : Object(kPresetList).children())
            if (!child->destroyRequested() && child->name() != "Button") cards.push_back(child);
        return cards;
    }
    void TapCard(std::size_t index) {
        auto cards = Cards();
        ASSERT_LT(index, cards.size());
        TapOn(*cards[index]);
        Frames(2);
    }
    void SwitchToPet() {
        TapOn("Canvas/UI/GenderButtons/PetButton");
        Frames(2);
    }

    // --- the scene editor --------------------------------------------------------------
    void OpenEditor() {
        TapOn("Canvas/UI/EditScene");
        Frames(2);
    }
    std::vector<SceneObject*> Placed() { return LiveChildren("Canvas/SpawnCopies"); }
    std::vector<SceneObject*> LiveChildren(const std::string& path) {
        std::vector<SceneObject*> live;
        for (SceneObject* child : Object(path).children())
            if (!child->destroyRequested()) live.push_back(child);
        return live;
    }
    // Opens a tab of the editor's bar ("Food", "SpeechBalloon", "Background", "Idols") and
    // taps its k-th icon (a prop, balloon, background or frame) or card.
    // Opens a tab of the editor's bar ("Food", "SpeechBalloon", "Background") and taps its
    // k-th free piece (a prop, balloon, background or frame); returns its number.
    int TapEditorIcon(const std::string& tab, int k = 0) {
        TapTab(tab);
        Seconds(1.5);
        int seen = 0;
        for (OutfitButton* icon : PropIcons()) {
            if (!icon->isUnlocked || icon->id == 0 || seen++ < k) continue;
            ScrollIntoView(icon->object());
            TapOn(icon->object());
            Frames(3);
            return icon->id;
        }
        ADD_FAILURE() << "no free piece under " << tab;
        return 0;
    }
    // Places the k-th saved character of the shown kind from the editor's character tab.
    void PlaceCharacter(std::size_t k = 0, const std::string& tab = "Idols") {
        TapTab(tab);
        Frames(2);
        TapCard(k);
    }
    void TapTab(const std::string& tab) {
        SceneObject& button = Object(std::string(kEditorBar) + "/" + tab);
        ScrollIntoView(button);
        TapOn(button);
    }
    void TapTool(const std::string& tool) {
        TapOn(std::string(kTools) + "/" + tool);
        Frames(2);
    }
    // Saves with the editor's button, which shows the list of scenes (and the first time the
    // rating prompt); `close` puts both away again.
    void SaveTheScene(bool close = true) {
        TapOn("Canvas/UI/SceneButtons/SaveSceneButton");
        Frames(2);
        if (close) CloseWindows();
    }
    void CloseWindows() {
        for (const char* window : {"Canvas/UI/RateUsWindow", "Canvas/UI/SavedScenes"})
            if (Object(window).activeSelf()) {
                Seconds(1);
                TapOn(std::string(window) +
                      (std::string(window).find("RateUs") != std::string::npos ? "/Panel/LaterButton" : "/Close"));
            }
        Seconds(1);
    }
    void OpenSavedScenes() {
        TapOn("Canvas/UI/SceneButtons/ShowScenesButton");
        Seconds(1);
    }
    std::vector<SceneObject*> SceneCards() { return LiveChildren("Canvas/UI/SavedScenes/Scroll/Viewport/Content"); }
};

// The ways a player changes the character on screen, from the doll at the start, and which
// one is shown after.
struct CharacterChange {
    const char* way;
    std::function<void(SavedStudio&)> steps;
    bool pet;
};

inline void OpenAndCloseEditorOn(SavedStudio& studio, const std::string& tab) {
    studio.OpenEditor();
    studio.TapTab(tab);
    studio.Frames(2);
    studio.TapOn("Canvas/UI/EditScene/Close");
    studio.Frames(2);
}

inline std::vector<CharacterChange> WaysTheCharacterChanges() {
    const auto saveALook = [](SavedStudio& s) {
        s.OpenPresetList();
        s.SaveCharacter();
        s.ClosePresetList();
    };
    return {
        {"the doll at the start", [](SavedStudio&) {}, false},
        {"the Pet button", [](SavedStudio& s) { s.SwitchToPet(); }, true},
        {"the Pet button, then the Doll button",
         [](SavedStudio& s) {
             s.SwitchToPet();
             s.TapOn("Canvas/UI/GenderButtons/DollButton");
             s.Frames(2);
         },
         false},
        {"the editor's Babies tab", [](SavedStudio& s) { OpenAndCloseEditorOn(s, "Babies"); }, true},
        {"the editor's Idols tab after the pet",
         [](SavedStudio& s) {
             s.SwitchToPet();
             OpenAndCloseEditorOn(s, "Idols");
         },
         false},
        {"the editor's Babies then Idols tabs",
         [](SavedStudio& s) {
             OpenAndCloseEditorOn(s, "Babies");
             OpenAndCloseEditorOn(s, "Idols");
         },
         false},
        {"My looks on the pet",
         [saveALook](SavedStudio& s) {
             s.SwitchToPet();
             saveALook(s);
         },
         true},
        {"a saved pet look put back on after the editor's Idols tab",
         [saveALook](SavedStudio& s) {
             s.SwitchToPet();
             saveALook(s);
             OpenAndCloseEditorOn(s, "Idols");
             s.SwitchToPet();
             s.OpenPresetList();
             s.TapCard(0);
             s.ClosePresetList();
         },
         true},
    };
}

}  // namespace tw::test
