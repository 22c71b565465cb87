// The rewards of the real "Studio", headless with the software renderer drawing every frame:
// opening the daily tasks window up to its first drawn frame, and the frames of the prize
// wheel while it turns.
//
// Run from the build folder (it finds the pack in ./assets, or TWINKLE_BUILD_DIR/assets).
#include <benchmark/benchmark.h>

#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "bench/bench_game.h"
#include "catalogue/player_character.h"
#include "platform/core/application.h"
#include "platform/render/render_system.h"
#include "platform/wheel/prize_wheel.h"
#include "rewards/daily_tasks.h"
#include "rewards/spin_the_wheel.h"

namespace {

using namespace tw;
using namespace tw::bench;
namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

std::unique_ptr<Application> StartStudio(const std::string& run) {
    auto app = OpenStudio(FreshGameOptions("rewards", run, true));
    app->StepFrames(200);  // past the loading screen
    if (SceneObject* choice = app->Find("Canvas/UI/GenderChooseScreen")) choice->SetActive(false);
    return app;
}

// Wall and processor milliseconds of one piece of work.
struct Timing {
    std::vector<double> wall, cpu;
    template <class Work>
    void Measure(Work&& work) {
        const auto start = Clock::now();
        const double cpuStart = ThreadMilliseconds();
        work();
        cpu.push_back(ThreadMilliseconds() - cpuStart);
        wall.push_back(Milliseconds(Clock::now() - start));
    }
};

void DrawFrame(Application& app) {
    app.Step();
    if (RenderSystem* render = FindRenderSystem(app)) render->ReadScreen();
}

void Report(benchmark::State& state, Timing timing) {
    for (auto* list : {&timing.wall, &timing.cpu}) {
        if (list->empty()) return;
        std::sort(list->begin(), list->end());
        const std::string prefix = list == &timing.cpu ? "cpu_" : "";
        state.counters[prefix + "min_ms"] = list->front();
        state.counters[prefix + "median_ms"] = (*list)[list->size() / 2];
        state.counters[prefix + "max_ms"] = list->back();
    }
}

// The window opens (its handler fills nine rows, the claim buttons settle) and is drawn.
void BM_OpenTasksWindowToFirstFrame(benchmark::State& state) {
    auto app = StartStudio("tasks");
    auto* tasks = app->Find("TamagoHandler")->GetComponent<DailyTasks>();
    tasks->SetCharacterSaved(2);
    tasks->SetOutfitBought(1);
    SceneObject* window = app->Find("Canvas/UI/TasksWindow");
    Timing opens;
    for (auto _ : state) {
        opens.Measure([&] {
            window->SetActive(true);
            DrawFrame(*app);
        });
        state.PauseTiming();
        // Closed and drawn again, so each open is measured against the studio as it was
        // on the screen just before, not against the window's own last frame.
        window->SetActive(false);
        DrawFrame(*app);
        state.ResumeTiming();
    }
    Report(state, opens);
}
BENCHMARK(BM_OpenTasksWindowToFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(30);

// Every frame of whole spins (4 seconds each), the wheel window open and drawn.
void BM_WheelFrameWhileTurning(benchmark::State& state) {
    auto app = StartStudio("wheel");
    auto* wallet = app->Find("TamagoHandler")->GetComponent<PlayerCharacter>();
    SceneObject* window = app->Find("Canvas/UI/WheelWindow");
    window->SetActive(true);
    app->StepFrames(30);
    auto* screen = window->GetComponent<SpinTheWheel>();
    auto* wheel = app->Find("Canvas/UI/WheelWindow/Panel/PrizeWheel")->GetComponent<PrizeWheel>();
    Timing frames;
    for (auto _ : state) {
        state.PauseTiming();
        wallet->gachaRounds = 1;
        screen->SpinWheel(false);
        state.ResumeTiming();
        while (wheel->isSpinning()) frames.Measure([&] { DrawFrame(*app); });
    }
    Report(state, frames);
}
BENCHMARK(BM_WheelFrameWhileTurning)->Unit(benchmark::kMillisecond)->Iterations(3);

// The same window with the wheel standing still and only the countdown changing, so every
// frame is drawn: what the turning adds to drawing the window over the studio.
void BM_WheelWindowFrameStill(benchmark::State& state) {
    auto app = StartStudio("wheel-idle");
    app->Find("Canvas/UI/WheelWindow")->SetActive(true);
    app->StepFrames(30);
    auto* wallet = app->Find("TamagoHandler")->GetComponent<PlayerCharacter>();
    Timing frames;
    for (auto _ : state) {
        wallet->timeForNextRounds -= 1;
        frames.Measure([&] { DrawFrame(*app); });
    }
    Report(state, frames);
}
BENCHMARK(BM_WheelWindowFrameStill)->Unit(benchmark::kMillisecond)->Iterations(120);

}  // namespace

BENCHMARK_MAIN();
