// The care mode's "Care" scene, headless: the cold start to the first interactive frame (the
// 55-label picture library loaded and the baby dressed from it), the frame time in the living
// room with every frame drawn by the software renderer, opening the fridge, and the peak memory
// of the scene.
//
// Run from the build folder (it finds the pack in ./assets, or TWINKLE_BUILD_DIR/assets).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "bench/bench_game.h"
#include "care/inventory.h"
#include "care/open_map.h"
#include "platform/core/application.h"
#include "platform/render/render_system.h"

namespace {

using namespace tw;
using namespace tw::bench;
namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// A fresh game on its own folders, past the introduction, opening "Care"; loads finish when
// their decoding does, as in the game.
std::unique_ptr<Application> StartCare(const std::string& run) {
    return OpenCare(FreshGameOptions("care", run, false));
}

// Frames until the library is in and the baby's and rooms' pictures are decoded, then the
// frame that draws them (the clothes' half-second fade is by design and not counted).
void PlayUntilLoaded(Application& app) {
    PlayUntilCareLoaded(app);
    app.Step();
    if (RenderSystem* render = FindRenderSystem(app)) render->ReadScreen();
}

// Loaded, and the loading screen over the living room gone: what the player then plays in.
void PlayUntilInRoom(Application& app) {
    PlayUntilLoaded(app);
    PlayUntilLoadingScreenGone(app);
}

void BM_CareColdStartToInteractive(benchmark::State& state) {
    int run = 0;
    for (auto _ : state) {
        auto app = StartCare("cold" + std::to_string(run++));
        PlayUntilLoaded(*app);
        state.PauseTiming();
        app.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_CareColdStartToInteractive)->Unit(benchmark::kMillisecond)->Iterations(5);

// The living room once loaded: the baby breathing, its needs falling, every frame drawn.
void BM_CareFrame(benchmark::State& state) {
    auto app = StartCare("frame");
    PlayUntilInRoom(*app);
    app->StepFrames(60);
    RenderSystem* render = FindRenderSystem(*app);
    if (render) render->SetDrawEveryFrame(true);
    std::vector<double> frames;
    for (auto _ : state) {
        const auto start = Clock::now();
        app->Step();
        if (render) render->ReadScreen();
        frames.push_back(Milliseconds(Clock::now() - start));
    }
    std::sort(frames.begin(), frames.end());
    state.counters["median_ms"] = frames[frames.size() / 2];
    state.counters["p95_ms"] = frames[frames.size() * 95 / 100];
}
BENCHMARK(BM_CareFrame)->Unit(benchmark::kMillisecond)->Iterations(600);

// Opening the fridge in the kitchen: the 62 items listed afresh and the frame that draws them,
// every frame drawn by the software renderer as in the game. Their pictures arrive from the
// loader threads over the next frames; "complete" waits for them too. The first opening is the
// cold one; later ones find the pictures decoded.
void BM_CareFridgeOpen(benchmark::State& state) {
    auto app = StartCare("fridge");
    PlayUntilInRoom(*app);
    SceneObject* drawer = app->Find("Canvas/UI/Fridge");
    Inventory* inventory = app->Find("TamagoHandler")->GetComponent<Inventory>();
    app->Find("Canvas/House")->GetComponent<OpenMap>()->ChangeToKitchen();
    app->StepFrames(10);
    RenderSystem* render = FindRenderSystem(*app);
    if (render) render->SetDrawEveryFrame(true);
    std::vector<double> frames, complete;
    for (auto _ : state) {
        const auto start = Clock::now();
        drawer->SetActive(true);  // what a tap on the fridge's door does
        inventory->InstatiateItemsInInventory();
        app->Step();
        frames.push_back(Milliseconds(Clock::now() - start));
        if (render) render->ReadScreen();
        complete.push_back(Milliseconds(Clock::now() - start));
        state.PauseTiming();
        app->StepFrames(20);
        inventory->CloseFridge();
        drawer->SetActive(false);
        app->StepFrames(5);
        state.ResumeTiming();
    }
    state.counters["first_frame_ms"] = frames.front();
    state.counters["first_complete_ms"] = complete.front();
    std::sort(frames.begin(), frames.end());
    std::sort(complete.begin(), complete.end());
    state.counters["median_frame_ms"] = frames[frames.size() / 2];
    state.counters["max_frame_ms"] = frames.back();
    state.counters["median_complete_ms"] = complete[complete.size() / 2];
}
BENCHMARK(BM_CareFridgeOpen)->Unit(benchmark::kMillisecond)->Iterations(30);

// The peak of the whole process over a care scene with its library loaded and a few seconds
// played (run it alone for a clean figure: --benchmark_filter=Memory).
void BM_CareMemory(benchmark::State& state) {
    for (auto _ : state) {
        auto app = StartCare("memory");
        PlayUntilInRoom(*app);
        app->StepFrames(300);
        state.counters["rss_MB"] = static_cast<double>(StatusKilobytes("VmRSS")) / 1024.0;
        state.counters["peak_MB"] = static_cast<double>(StatusKilobytes("VmHWM")) / 1024.0;
    }
}
BENCHMARK(BM_CareMemory)->Unit(benchmark::kMillisecond)->Iterations(1);

// Resident memory after every room has been shown and the fridge opened and closed, back in
// the living room, every frame drawn (run it alone: --benchmark_filter=AfterEveryRoom).
void BM_CareMemoryAfterEveryRoom(benchmark::State& state) {
    for (auto _ : state) {
        auto app = StartCare("rooms");
        PlayUntilInRoom(*app);
        RenderSystem* render = FindRenderSystem(*app);
        if (render) render->SetDrawEveryFrame(true);
        OpenMap& map = *app->Find("Canvas/House")->GetComponent<OpenMap>();
        auto show = [&](void (OpenMap::*room)()) {
            (map.*room)();
            for (int frame = 0; frame < 60; ++frame) app->Step();
        };
        const double before = static_cast<double>(StatusKilobytes("VmRSS")) / 1024.0;
        show(&OpenMap::ChangeToBathRoom);
        show(&OpenMap::ChangeToBedRoom);
        show(&OpenMap::ChangeToKitchen);
        SceneObject* drawer = app->Find("Canvas/UI/Fridge");
        Inventory* inventory = app->Find("TamagoHandler")->GetComponent<Inventory>();
        drawer->SetActive(true);
        inventory->InstatiateItemsInInventory();
        for (int frame = 0; frame < 60; ++frame) app->Step();
        inventory->CloseFridge();
        drawer->SetActive(false);
        show(&OpenMap::ChangeToLivingRoom);
        for (int frame = 0; frame < 240; ++frame) app->Step();  // past the idle copies' time
        state.counters["living_room_MB"] = before;
        state.counters["after_every_room_MB"] = static_cast<double>(StatusKilobytes("VmRSS")) / 1024.0;
        state.counters["peak_MB"] = static_cast<double>(StatusKilobytes("VmHWM")) / 1024.0;
    }
}
BENCHMARK(BM_CareMemoryAfterEveryRoom)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
