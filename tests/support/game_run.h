#pragma once
// The whole game, headless over temporary folders, started with a given system language (the
// `--language` of a driver run); restartable as the next start. Scenes load as the game loads
// them, taps go through the real routing.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/application_setup.h"
#include "dressup/set_outfit.h"
#include "localisation/translation_handler.h"
#include "platform/core/runtime.h"
#include "platform/ui/pointer_gestures.h"
#include "platform/ui/text.h"
#include "support/tap_object.h"
#include "support/temp_app.h"

namespace tw::testing {

class GameRun {
public:
    // `systemLanguage`: what the device reports ("it", "pt_BR.UTF-8", ...); `data`: another data
    // folder (language files of the test's own) when not empty.
    explicit GameRun(std::string systemLanguage, std::filesystem::path data = {})
        : options_(TestOptions(folder_.path())) {
        options_.language = std::move(systemLanguage);
        options_.screenWidth = 540;
        options_.screenHeight = 960;
        if (!data.empty()) options_.paths.data = std::move(data);
        Start();
    }

    Application& app() { return *app_; }
    void Restart() {
        app_.reset();
        Start();
    }
    // Closes the game, runs `meanwhile` with nothing running, and starts it again.
    template <class Meanwhile>
    void RestartAfter(Meanwhile meanwhile) {
        app_.reset();
        meanwhile();
        Start();
    }
    void Load(const std::string& scene) { ASSERT_TRUE(app_->LoadScene(scene)) << scene; }
    void Frames(int frames) { app_->StepFrames(frames); }

    SceneObject& Object(const std::string& path) {
        SceneObject* object = app_->Find(path);
        if (!object) ADD_FAILURE() << "no object " << path;
        return object ? *object : *app_->Roots().front();
    }
    // The text of the label at `path` (a label on the object or its first labelled child).
    std::string TextAt(const std::string& path) {
        SceneObject& object = Object(path);
        const Text* label = object.GetComponent<Text>();
        if (!label) label = object.GetComponentInChildren<Text>(true);
        if (!label) ADD_FAILURE() << "no label at " << path;
        return label ? label->text : std::string();
    }
    void TapOn(const std::string& path) { testing::TapObject(*app_, Object(path)); }
    // In the studio: a speech balloon placed on the scene editor's layer, which is shown.
    void PlaceSpeechBalloon() {
        SceneObject& balloon = *Object("TamagoHandler").GetComponent<SetOutfit>()->speechBalloonTemplate;
        SceneObject& placed = Object("Canvas/SpawnCopies");
        placed.SetActive(true);
        app_->Instantiate(balloon, &placed).SetActive(true);
    }
    TranslationHandler& translation() {
        TranslationHandler* handler = FindTranslationHandler(*app_);
        if (!handler) ADD_FAILURE() << "no text store";
        return *handler;
    }

private:
    void Start() {
        app_ = std::make_unique<Application>(options_);
        SetUpApplication(*app_);
    }

    TempFolder folder_;
    AppOptions options_;
    std::unique_ptr<Application> app_;
};

}  // namespace tw::testing
