#include "screenshots/show_gallery.h"

#include <algorithm>
#include <functional>
#include <vector>

#include "platform/core/application.h"
#include "platform/services/texture_request.h"
#include "platform/ui/raw_image.h"
#include "screenshots/check_scroll_rect_place.h"
#include "screenshots/screenshot_files.h"
#include "screenshots/screenshot_thumbnail.h"

namespace tw {

void ShowGallery::RegisterOperations(OperationRegistry& registry) {
    registry.Add("LoadImages", &ShowGallery::LoadImages);
    registry.Add("CleanGallery", &ShowGallery::CleanGallery);
}

void ShowGallery::OnEnable() {
    ammountToLoadNext = 0;
    currentAmmountLoaded = 0;
    isCRRunning = false;  // a page cut short by closing the window starts over
    CleanGallery();
    files.clear();
    for (const auto& picture : ScreenshotFiles::ListPictures(ScreenshotFiles::Folder(app()), log()))
        files.push_back(picture.string());
    texturesLoadedLenght = static_cast<int>(files.size());
    pathPreFix = "file://";
    if (emptyHint) emptyHint->SetActive(files.empty());
    LoadImages();
}

void ShowGallery::Start() {
    if (checkScrollRectPlace)
        checkScrollRectPlace->onScrollReachedEnd.Subscribe(*this,
                                                           [this](Component*, const ScrollReachedEnd&) { LoadImages(); });
}

// Deleting the last thumbnail leaves the list empty: it says so, as it does for an empty folder.
void ShowGallery::Update() {
    if (!emptyHint || !whereToSpawn || ammountToLoadNext < texturesLoadedLenght) return;
    bool listed = false;
    for (SceneObject* child : whereToSpawn->children()) listed |= !child->destroyRequested();
    if (emptyHint->activeSelf() == listed) emptyHint->SetActive(!listed);
}

void ShowGallery::CleanGallery() {
    if (!whereToSpawn) return;
    for (int i = 0; i < whereToSpawn->childCount(); ++i) app().Destroy(whereToSpawn->child(i));
}

// One page at a time: a second one running beside it would walk the same files again.
TaskHandle ShowGallery::LoadImages() {
    if (isCRRunning) return {};
    return StartTask(LoadPage());
}

Task ShowGallery::LoadPage() {
    isCRRunning = true;
    // Past the last picture the flag stays up: further scroll events load nothing until the
    // gallery opens again.
    if (ammountToLoadNext >= texturesLoadedLenght) co_return;
    co_await WaitRealSeconds(kPageDelaySeconds);
    // Counted by files walked, not thumbnails made, so a picture that fails to load is not
    // walked again by the next page (which would then repeat the pictures after it). The
    // pictures still wanted are asked for together and decode side by side; those that fail
    // are made up for by as many more.
    int walked = 0;
    std::size_t next = ammountToLoadNext;
    // Outside the loop and named: g++ 12 mishandles a capturing temporary awaited in a loop.
    std::vector<TextureRequest> requests;
    const std::function<bool()> allDone = [&requests] {
        return std::all_of(requests.begin(), requests.end(), [](const TextureRequest& r) { return r.IsDone(); });
    };
    while (next < files.size() && currentAmmountLoaded < kPageSize) {
        requests.clear();
        for (; next < files.size() && currentAmmountLoaded + static_cast<int>(requests.size()) < kPageSize; ++next)
            requests.push_back(TextureRequest::Get(app(), pathPreFix + files[next], kThumbnailPixels));
        co_await WaitUntil(allDone);
        for (std::size_t k = 0; k < requests.size(); ++k) {
            ++walked;
            if (!requests[k].succeeded()) continue;  // the request has said why
            MakeThumbnail(files[next - requests.size() + k], requests[k].texture());
            ++currentAmmountLoaded;
        }
    }
    isCRRunning = false;
    ammountToLoadNext += walked;
    currentAmmountLoaded = 0;
}

void ShowGallery::MakeThumbnail(const std::string& path, TexturePtr texture) {
    if (!screenShotTemplate || !whereToSpawn) return;
    SceneObject& copy = app().Instantiate(*screenShotTemplate, whereToSpawn.get());
    copy.SetActive(true);
    auto* thumbnail = copy.GetComponent<ScreenshotThumbnail>();
    if (!thumbnail) {
        log().Warning("The gallery's thumbnail template has no ScreenshotThumbnail");
        app().Destroy(&copy);
        return;
    }
    if (thumbnail->sprite) thumbnail->sprite->texture = std::move(texture);
    thumbnail->screenShotShowScreen = screenShotShowScreen;
    thumbnail->imagePath = path;
}

void ShowGallery::Fields(FieldVisitor& f) {
    TW_FIELDS(f, screenShotShowScreen, screenShotTemplate, whereToSpawn, checkScrollRectPlace, emptyHint, files,
              pathPreFix, texturesLoadedLenght, currentAmmountLoaded, ammountToLoadNext, isCRRunning);
}

}  // namespace tw
