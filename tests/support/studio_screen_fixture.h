#pragma once
// The real "Studio" scene, headless over temporary folders, driven through taps as a player
// would; restartable as the next start of the game.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/application_setup.h"
#include "catalogue/outfits_handler.h"
#include "catalogue/player_character.h"
#include "dressup/outfit_button.h"
#include "dressup/set_outfit.h"
#include "platform/audio/audio_system.h"
#include "platform/core/runtime.h"
#include "platform/ui/image.h"
#include "platform/ui/pointer_gestures.h"
#include "support/tap_object.h"
#include "support/temp_app.h"

namespace tw::test {

class StudioScreen {
public:
    // `ads`: how the stand-in advert network fills ("always", "never", "instant").
    // `editIndex`: changes to the pack's index (extra addresses for the built pack's files).
    explicit StudioScreen(std::string ads = "instant", std::function<void(Json&)> editIndex = nullptr)
        : options_(testing::TestOptions(folder_.path())) {
        options_.ads = std::move(ads);
        options_.screenWidth = 540;
        options_.screenHeight = 960;
        if (editIndex) options_.paths.assets = EditedPack(options_.paths.assets, editIndex);
        Start();
    }
    ~StudioScreen() { Close(); }

    Application& app() { return *app_; }
    LogCapture& log() { return *log_; }

    // The next starts meet the update's gift as a player who never took it.
    void LeaveTheGift() {
        giftTaken_ = false;
        app_->prefs().DeleteKey("alreadyRewardUpdate");
    }
    // The next start of the game over the same folders and device clock; `whileClosed` runs
    // between the two (files changed while no game runs).
    void Restart(const std::function<void()>& whileClosed = nullptr) {
        const auto now = app_->localClock().Now();
        Close();
        if (whileClosed) whileClosed();
        options_.now = now;
        Start();
    }

    // --- the player's hands ---------------------------------------------------------------
    SceneObject& Object(const std::string& path) {
        SceneObject* object = app_->Find(path);
        if (!object) ADD_FAILURE() << "no object " << path;
        return object ? *object : *app_->Find("Canvas");
    }
    // A tap at the centre of the object, through the real input routing; fails when the
    // object is not active (a player could not see it).
    void TapOn(const std::string& path) { TapOn(Object(path)); }
    void TapOn(SceneObject& object) { testing::TapObject(*app_, object); }
    // "Delete" in the question window that a delete button opens.
    void ConfirmDelete() {
        Seconds(1);
        TapOn("Canvas/UI/ConfirmationWindow/Panel/DeleteButton");
    }
    void Seconds(double seconds) {
        app_->StepFrames(static_cast<int>(seconds * GameClock::kDeterministicFrameRate + 0.5));
    }
    void Frames(int frames) { app_->StepFrames(frames); }

    // --- the screen -------------------------------------------------------------------------
    SetOutfit& setOutfit() { return *app_->Find("TamagoHandler")->GetComponent<SetOutfit>(); }
    OutfitsHandler& catalogue() { return *app_->Find("TamagoHandler")->GetComponent<OutfitsHandler>(); }
    PlayerCharacter& wallet() { return *app_->Find("TamagoHandler")->GetComponent<PlayerCharacter>(); }

    // The icons of the open clothing list, in their order.
    std::vector<OutfitButton*> Icons() { return IconsUnder(*setOutfit().iconsPlace); }
    std::vector<OutfitButton*> PropIcons() { return IconsUnder(*setOutfit().draggablesIconsPlace); }
    std::vector<int> IconNumbers() {
        std::vector<int> numbers;
        for (OutfitButton* icon : Icons()) numbers.push_back(icon->id);
        return numbers;
    }
    OutfitButton* Icon(int id) {
        for (OutfitButton* icon : Icons())
            if (icon->id == id) return icon;
        return nullptr;
    }
    // Opens a category by tapping its button in the shown character's bar.
    void OpenCategory(const std::string& category) {
        const std::string bar = setOutfit().isPet ? "PetCategories" : "DollCategories";
        SceneObject& button = Object("Canvas/UI/BottomPanel/CategoryScroll/Viewport/Content/" + bar + "/" + category);
        ScrollIntoView(button);
        TapOn(button);
    }
    // Waits for the staged reveal and the icon pictures.
    void WaitForList() { Seconds(1.0 + 0.04 * static_cast<double>(Icons().size())); }
    // Scrolls the item grid until the icon shows, then taps it.
    void TapIcon(int id) {
        OutfitButton* icon = Icon(id);
        ASSERT_NE(icon, nullptr) << "no icon " << id;
        ScrollIntoView(icon->object());
        TapOn(icon->object());
    }

    std::string SlotSprite(const std::string& slot, bool pet = false) {
        Image* image = setOutfit().Slot(slot, pet);
        return image && image->sprite ? image->sprite->name : "";
    }
    // How often a sound of the pack ("Click", "OpenWindow") has played.
    int Plays(const std::string& clip) {
        NullAudioOutput* recorder = Audio(*app_).recorder();
        return recorder ? recorder->PlayCount(clip) : 0;
    }

protected:
    // Moves the scroll view holding `object` until the object's centre is inside its viewport.
    void ScrollIntoView(SceneObject& object);

private:
    static std::vector<OutfitButton*> IconsUnder(SceneObject& list) {
        std::vector<OutfitButton*> icons;
        for (SceneObject* child : list.children())
            if (!child->destroyRequested())
                if (auto* icon = child->GetComponent<OutfitButton>()) icons.push_back(icon);
        return icons;
    }
    // The built pack's files (hard links) with an edited index, in the test's folder.
    std::filesystem::path EditedPack(const std::filesystem::path& pack, const std::function<void(Json&)>& edit);

    void Start() {
        app_ = std::make_unique<Application>(options_);
        app_->log().SetConsoleEnabled(false);
        log_ = std::make_unique<LogCapture>(app_->log());
        // The tutorial and the update's gift have their own tests; these start where a
        // returning player does.
        app_->prefs().SetInt("SawTutorial", 1);
        if (giftTaken_) app_->prefs().SetInt("alreadyRewardUpdate", 1);
        ASSERT_TRUE(SetUpApplication(*app_));
        ASSERT_TRUE(app_->LoadScene("Studio"));
        // The loading screen covers the first seconds.
        Seconds(6);
    }
    void Close() {
        log_.reset();
        app_.reset();
    }

    testing::TempFolder folder_;
    bool giftTaken_ = true;
    AppOptions options_;
    std::unique_ptr<Application> app_;
    std::unique_ptr<LogCapture> log_;
};

}  // namespace tw::test
