#pragma once
// The in-game gallery: the pictures of "ScreenShots", newest first, as thumbnails that load
// in pages of ten as the player scrolls to the end of the list.
#include <string>
#include <vector>

#include "platform/core/runtime.h"
#include "platform/render/texture.h"

namespace tw {

class CheckScrollRectPlace;

class ShowGallery : public ComponentOf<ShowGallery> {
public:
    static constexpr const char* kTypeName = "ShowGallery";
    static constexpr int kPageSize = 10;
    static constexpr int kThumbnailPixels = 256;  // thumbnails are decoded this small
    static constexpr double kPageDelaySeconds = 1.0;

    static void RegisterOperations(OperationRegistry& registry);
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void Fields(FieldVisitor& f) override;

    TaskHandle LoadImages();
    void CleanGallery();

    Ref<SceneObject> screenShotShowScreen;
    Ref<SceneObject> screenShotTemplate;
    Ref<SceneObject> whereToSpawn;
    Ref<CheckScrollRectPlace> checkScrollRectPlace;
    Ref<SceneObject> emptyHint;  // shown while the list has no pictures and none are left to load
    std::vector<std::string> files;
    std::string pathPreFix = "file://";
    int texturesLoadedLenght = 0;
    int currentAmmountLoaded = 0;
    int ammountToLoadNext = 0;
    bool isCRRunning = false;

private:
    Task LoadPage();
    void MakeThumbnail(const std::string& path, TexturePtr texture);
};

}  // namespace tw
