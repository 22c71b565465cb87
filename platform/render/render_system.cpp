/*
 * Turns the scene into draw lists and decides when the device has to draw them. Render builds one
 * list per camera: those with a target texture are drawn at once, the others are joined by depth
 * into frame_. DrawScreenIfNeeded passes frame_ to the device only if it differs from drawn_ or
 * the last draw was incomplete. Without a window that step normally waits for ReadScreen, which
 * AfterRender also uses to serve queued captures.
 */
#include "platform/render/render_system.h"

#include <algorithm>

#include "platform/core/application.h"
#include "platform/render/camera.h"
#include "platform/render/component_registry.h"
#include "platform/render/pillarbox.h"
#include "platform/render/png_codec.h"
#include "platform/render/scene_walk.h"
#include "platform/render/screen.h"

namespace tw {

RenderSystem* FindRenderSystem(const Application& app) { return app.FindSystem<RenderSystem>(); }

RenderSystem::RenderSystem(Application& app, std::unique_ptr<RenderDevice> device)
    : app_(app), device_(std::move(device)) {
    // Gives Screen its size before the first frame begins.
    SyncScreenSize();
}

void RenderSystem::SyncScreenSize() {
    Screen& screen = app_.State<Screen>();
    const int width = GameWidthIn(device_->width(), device_->height());
    if (screen.width != width || screen.height != device_->height()) screen.SetSize(width, device_->height());
    // Set outside the size check because the device can change width while the game's width and
    // height stay the same. With 1000 device pixels and a game width of 540, left is 230.
    screen.left = (device_->width() - width) / 2;
}

void RenderSystem::BeginFrame() { SyncScreenSize(); }

DrawList RenderSystem::BuildList(const Projection& projection, Color clear, bool offscreen) {
    DrawList list;
    list.clear = ToRgba8(clear);
    const std::vector<WalkItem> items = WalkScene(app_, projection, offscreen);
    list.quads.reserve(items.size());
    // Each drawable fetches what it points at a few draws ahead, and what that points at
    // a few draws later, so its data has arrived by the time it draws.
    constexpr std::size_t kFirstAhead = 8, kSecondAhead = 4;
    // Primes the items the loop cannot reach ahead of time. Item 20, for instance, gets its first
    // fetch at step 12, its second at step 16 and is drawn at step 20.
    for (std::size_t i = 0; i < std::min(items.size(), kFirstAhead); ++i) items[i].drawable->Prefetch(0);
    for (std::size_t i = 0; i < std::min(items.size(), kSecondAhead); ++i) items[i].drawable->Prefetch(1);
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i + kFirstAhead < items.size()) items[i + kFirstAhead].drawable->Prefetch(0);
        if (i + kSecondAhead < items.size()) items[i + kSecondAhead].drawable->Prefetch(1);
        const WalkItem& item = items[i];
        DrawContext context{item.world, item.rect, projection, list, fonts_, item.clip};
        item.drawable->Draw(context);
    }
    return list;
}

namespace {

// Sorts its own vector, leaving the registry's order alone. Cameras of equal depth keep their
// registry order, which decides which one draws on top.
std::vector<Camera*> CamerasByDepth(Application& app) {
    std::vector<Camera*> cameras = app.State<ComponentRegistry<Camera>>().Live();
    std::stable_sort(cameras.begin(), cameras.end(), [](Camera* a, Camera* b) { return a->depth < b->depth; });
    return cameras;
}

}  // namespace

void RenderSystem::Render() {
    SyncScreenSize();
    const Screen& screen = app_.State<Screen>();
    bool screenStarted = false;
    DrawList screenList;
    const std::vector<Camera*> cameras = CamerasByDepth(app_);
    for (Camera* camera : cameras) {
        if (camera->targetTexture) {
            RenderTexture& target = *camera->targetTexture;
            const DrawList list =
                BuildList(camera->ProjectionFor(target.width, target.height), camera->backgroundColor, true);
            target.pixels = device_->DrawOffscreen(list, target.width, target.height);
            continue;
        }
        DrawList list = BuildList(camera->ProjectionFor(screen.width, screen.height), camera->backgroundColor);
        // The first screen camera supplies the clear colour for the whole frame; the background
        // colours of later ones go unused.
        if (!screenStarted) {
            screenList = std::move(list);
            screenStarted = true;
        } else {
            // Later cameras draw over the earlier ones without clearing.
            screenList.quads.insert(screenList.quads.end(), list.quads.begin(), list.quads.end());
        }
    }
    // With every camera drawing into a target (an in-game capture), the screen keeps its last
    // picture; with no camera at all it shows the default view.
    if (cameras.empty()) {
        screenList = BuildList(Camera::ScreenProjection(app_), Color{0, 0, 0, 1});
        screenStarted = true;
    }
    if (screenStarted) {
        // Runs once on the joined list, after the last camera, and before frame_ is compared, so a
        // change in the device's size can count as a changed frame.
        Pillarbox(screenList, screen.width, device_->width(), device_->height());
        frame_ = std::move(screenList);
    }
    // Under the driver and in tests every frame shows every picture; in play a picture still
    // being prepared comes a frame or two late rather than holding up the frame.
    if (!device_->headless() || drawEveryFrame_) DrawScreenIfNeeded(app_.options().deterministic);
    // Presents even when the frame was unchanged and nothing was drawn.
    if (!device_->headless()) device_->Present();
}

void RenderSystem::DrawScreenIfNeeded(bool waitForPictures) {
    // An incomplete draw is repeated even for an equal list, so that pictures still being prepared
    // can appear later.
    if (everDrawn_ && drawnWhole_ && frame_ == drawn_) return;
    drawnWhole_ = device_->DrawFrame(frame_, waitForPictures);
    // Copied rather than moved: frame_ is compared again on the next call and may be kept by a
    // Render that has only target cameras.
    drawn_ = frame_;
    everDrawn_ = true;
    ++drawnFrames_;
}

void RenderSystem::RenderScreenNow() {
    Render();
    // Render has already drawn in a window, so this does nothing there unless pictures were left
    // out. Headless, it is what normally draws the frame.
    DrawScreenIfNeeded(app_.options().deterministic);
}

PixelImage RenderSystem::ReadScreen() {
    // Waits for pictures whatever the options say, so a frame shown with some left out is drawn
    // again before it is read.
    DrawScreenIfNeeded(true);
    return device_->ReadFrame();
}

PixelImage RenderSystem::RenderView(Camera* camera, int width, int height) {
    Projection projection;
    Color clear{0, 0, 0, 1};
    if (camera) {
        projection = camera->ProjectionFor(width, height);
        clear = camera->backgroundColor;
    } else {
        projection = Camera::ScreenProjection(app_);
        // The screen's view and half height stay, only the pixel size is replaced. It is kept at 1
        // or more because halfWidth divides by the height.
        projection.width = std::max(width, 1);
        projection.height = std::max(height, 1);
        if (Camera* main = Camera::Main(app_)) clear = main->backgroundColor;
    }
    return device_->DrawOffscreen(BuildList(projection, clear), projection.width, projection.height);
}

std::shared_ptr<CaptureOutcome> RenderSystem::CaptureScreenshot(const std::filesystem::path& file) {
    auto outcome = std::make_shared<CaptureOutcome>();
    outcome->path = file.is_absolute() ? file : app_.options().paths.persistentData / file;
    // The queue and the caller share the outcome, so the caller sees the result once AfterRender
    // has filled it in.
    captures_.push_back({outcome->path, outcome});
    return outcome;
}

void RenderSystem::AfterRender() {
    if (captures_.empty()) return;
    // One read serves every capture queued for this frame.
    const PixelImage screen = ReadScreen();
    for (const PendingCapture& capture : captures_) {
        std::string problem;
        capture.outcome->written = WritePngFile(capture.file, screen, &problem);
        // Set after a failed write too, so done alone does not mean that the file exists; written
        // tells that.
        capture.outcome->done = true;
        if (!capture.outcome->written)
            app_.log().Warning("Cannot write the screen capture " + capture.file.string() + ": " + problem);
    }
    captures_.clear();
}

void RenderSystem::EndFrame() {
    if (app_.clock().frameCount % 60 == 0) device_->ReleaseUnused();
}

}  // namespace tw
