// The rewards of the real "Studio", headless with the software renderer drawing every frame:
// opening the daily tasks window up to its first drawn frame, and the frames of the prize
// wheel while it turns.
//
// Run from the build folder (it finds the pack in ./assets, or TWINKLE_BUILD_DIR/assets).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/application_setup.h"
#include "catalogue/player_character.h"
#include "platform/core/application.h"
#include "platform/render/render_system.h"
#include "platform/wheel/prize_wheel.h"
#include "rewards/daily_tasks.h"
#include "rewards/spin_the_wheel.h"

namespace {

using namespace tw;
namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

fs::path BuildFolder() {
    const char* build = std::getenv("TWINKLE_BUILD_DIR");
    return build ? fs::path(build) : fs::current_path();
}

std::unique_ptr<Application> StartStudio(const std::string& run) {
    AppOptions options;
    const fs::path root = fs::temp_directory_path() / "twinkle-bench-rewards" / run;
    fs::remove_all(root);
    options.paths.persistentData = root / "data";
    options.paths.config = root / "config";
    options.paths.pictures = root / "pictures";
    options.paths.assets = BuildFolder() / "assets";
    options.paths.data = BuildFolder() / "data";
    options.headless = true;
    options.deterministic = true;
    options.ads = "instant";
    auto app = std::make_unique<Application>(options);
    app->log().SetConsoleEnabled(false);
    app->prefs().SetInt("SawTutorial", 1);
    SetUpApplication(*app);
    app->LoadScene("Studio");
    app->StepFrames(200);  // past the loading screen
    if (SceneObject* choice = app->Find("Canvas/UI/GenderChooseScreen")) choice->SetActive(false);
    return app;
}

double Milliseconds(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

void DrawFrame(Application& app) {
    app.Step();
    if (RenderSystem* render = FindRenderSystem(app)) render->ReadScreen();
}

void Report(benchmark::State& state, std::vector<double> frames) {
    if (frames.empty()) return;
    std::sort(frames.begin(), frames.end());
    state.counters["min_ms"] = frames.front();
    state.counters["median_ms"] = frames[frames.size() / 2];
    state.counters["max_ms"] = frames.back();
}

// The window opens (its handler fills nine rows, the claim buttons settle) and is drawn.
void BM_OpenTasksWindowToFirstFrame(benchmark::State& state) {
    auto app = StartStudio("tasks");
    auto* tasks = app->Find("TamagoHandler")->GetComponent<DailyTasks>();
    tasks->SetCharacterSaved(2);
    tasks->SetOutfitBought(1);
    SceneObject* window = app->Find("Canvas/UI/TasksWindow");
    std::vector<double> opens;
    for (auto _ : state) {
        const auto start = Clock::now();
        window->SetActive(true);
        DrawFrame(*app);
        opens.push_back(Milliseconds(Clock::now() - start));
        state.PauseTiming();
        window->SetActive(false);
        app->Step();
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
    std::vector<double> frames;
    for (auto _ : state) {
        state.PauseTiming();
        wallet->gachaRounds = 1;
        screen->SpinWheel(false);
        state.ResumeTiming();
        while (wheel->isSpinning()) {
            const auto start = Clock::now();
            DrawFrame(*app);
            frames.push_back(Milliseconds(Clock::now() - start));
        }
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
    std::vector<double> frames;
    for (auto _ : state) {
        wallet->timeForNextRounds -= 1;
        const auto start = Clock::now();
        DrawFrame(*app);
        frames.push_back(Milliseconds(Clock::now() - start));
    }
    Report(state, frames);
}
BENCHMARK(BM_WheelWindowFrameStill)->Unit(benchmark::kMillisecond)->Iterations(120);

}  // namespace

BENCHMARK_MAIN();
