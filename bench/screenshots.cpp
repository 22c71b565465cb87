// The Studio's pictures, headless: one in-game photo at 1080 × 1920 from the request to the
// written file, one gallery page of ten thumbnails after its one-second wait, and the memory
// the gallery holds once 100 or 1,000 pictures are paged in (against the studio alone; run
// each alone: --benchmark_filter=GalleryMemory/1000).
//
// Run from the build folder (it finds the pack in ./assets, or TWINKLE_BUILD_DIR/assets).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <malloc.h>

#include "bench/bare_sdl_frame.h"
#include "bench/bench_game.h"
#include "platform/core/application.h"
#include "platform/render/png_codec.h"
#include "platform/render/render_system.h"
#include "platform/ui/scroll_rect.h"
#include "screenshots/check_scroll_rect_place.h"
#include "screenshots/screen_shot_handler.h"
#include "screenshots/show_gallery.h"

namespace {

using namespace tw;
using namespace tw::bench;
namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

std::unique_ptr<Application> StartStudio(const std::string& run) {
    auto app = OpenStudio(FreshGameOptions("screenshots", run, true));
    app->StepFrames(6 * 30);
    return app;
}

// Full-screen pictures as the in-game photo writes them.
void FillGallery(Application& app, int count) {
    const PixelImage picture = FindRenderSystem(app)->ReadScreen();
    const fs::path folder = app.options().paths.persistentData / "ScreenShots";
    fs::create_directories(folder);
    for (int n = 0; n < count; ++n) WritePngFile(folder / ("ScreenShot" + std::to_string(n) + ".png"), picture);
}

// The frame that asks, the render into the target, the encoding and the write.
void BM_InGamePhotoAt1080x1920(benchmark::State& state) {
    auto app = StartStudio("photo");
    ScreenShotHandler& handler = *ScreenShotHandler::Instance(*app);
    for (auto _ : state) {
        const int before = handler.screenShotNumber;
        const auto start = Clock::now();
        handler.TakeScreenshot(1080, 1920);
        app->Step();
        state.SetIterationTime(Milliseconds(Clock::now() - start) / 1000.0);
        if (handler.screenShotNumber != before + 1) state.SkipWithError("no photo was written");
    }
}
BENCHMARK(BM_InGamePhotoAt1080x1920)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

// From the end of the one-second wait to the tenth thumbnail: the ten decodes run side by side
// on workers, and land together.
void BM_GalleryPageOfTen(benchmark::State& state) {
    auto app = StartStudio("page");
    FillGallery(*app, 10);
    SceneObject& window = *app->Find("Canvas/UI/Gallery");
    auto& gallery = *window.GetComponent<ShowGallery>();
    for (auto _ : state) {
        window.SetActive(true);
        app->StepFrames(30);  // the wait
        const auto start = Clock::now();
        int frames = 0;
        for (; gallery.isCRRunning; ++frames) app->Step();
        state.SetIterationTime(Milliseconds(Clock::now() - start) / 1000.0);
        state.counters["frames_after_wait"] = frames;
        if (gallery.whereToSpawn->childCount() < 10) state.SkipWithError("the page did not fill");
        window.SetActive(false);
        app->Step();
    }
}
BENCHMARK(BM_GalleryPageOfTen)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

// Where the memory lies: the device's copies, the heap's live blocks and what it keeps free.
void WeighMemory(Application& app, benchmark::State& state, const std::string& prefix) {
    if (SdlRenderDevice* device = SoftwareDevice(app, state))
        state.counters[prefix + "copies_MB"] = double(device->CopyBytes()) / (1 << 20);
    const struct mallinfo2 heap = mallinfo2();
    state.counters[prefix + "heap_live_MB"] = double(heap.uordblks + heap.hblkhd) / (1 << 20);
    state.counters[prefix + "heap_free_MB"] = double(heap.fordblks) / (1 << 20);
}

// Resident memory with the studio alone, then with `n` pictures paged into the gallery, each
// page scrolled to and drawn as the player would see it.
void BM_GalleryMemory(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    for (auto _ : state) {
        auto app = StartStudio("memory");
        FillGallery(*app, count);
        app->StepFrames(30);
        RenderSystem& render = *FindRenderSystem(*app);
        render.ReadScreen();
        const long studio = StatusKilobytes("VmRSS");
        WeighMemory(*app, state, "studio_");
        SceneObject& window = *app->Find("Canvas/UI/Gallery");
        auto& gallery = *window.GetComponent<ShowGallery>();
        window.SetActive(true);
        for (int page = 0; page < count / ShowGallery::kPageSize; ++page) {
            app->StepFrames(2);
            while (gallery.isCRRunning && gallery.ammountToLoadNext < count) app->Step();
            if (ScrollRect* scroll = gallery.checkScrollRectPlace->scrollRect.get())
                scroll->SetVerticalNormalizedPosition(0);
            app->Step();
            render.ReadScreen();
            gallery.checkScrollRectPlace->onScrollReachedEnd.Raise(nullptr, {true});
        }
        app->StepFrames(60);
        render.ReadScreen();
        state.counters["studio_MB"] = double(studio) / 1024.0;
        state.counters["with_gallery_MB"] = double(StatusKilobytes("VmRSS")) / 1024.0;
        state.counters["gallery_MB"] = double(StatusKilobytes("VmRSS") - studio) / 1024.0;
        state.counters["thumbnails"] = gallery.whereToSpawn->childCount();
        WeighMemory(*app, state, "");
    }
}
BENCHMARK(BM_GalleryMemory)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
