#pragma once
// The minigame's way out: the back key fades the screen to black and lands on the start
// screen ("Menu", another name of "Play").
#include <optional>
#include <string>

#include "platform/core/runtime.h"
#include "platform/scene/async_operation.h"

namespace tw {

class Image;

class GameManager : public ComponentOf<GameManager> {
public:
    static constexpr const char* kTypeName = "GameManager";
    static constexpr const char* kMenuScene = "Menu";

    static void RegisterOperations(OperationRegistry& r);
    void Awake() override;
    void Update() override;
    void Fields(FieldVisitor& f) override;

    void ReturnToMenu();
    void LoadScene(const std::string& name);
    void ReloadScene() { LoadScene(app().currentScene()); }
    void ActivateScene();
    void ExitGame() {}
    const std::string& CurrentSceneName() const { return currentScene; }

    Ref<SceneObject> faderObj;
    Ref<Image> faderImg;
    bool gameOver = false;
    float fadeSpeed = 0.02f;
    Color fadeTransparency{0, 0, 0, 0.04f};
    std::string currentScene;
    bool isReturning = false;

private:
    Task FadeOut();
    std::optional<AsyncOperation> pending_;
};

}  // namespace tw
