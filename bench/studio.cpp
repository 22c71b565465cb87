// The saved characters and scenes of the real "Studio", headless: rebuilding a list of 50
// character cards to the first drawn frame, reopening a scene of 40 objects, and the objects
// text of such a scene (what saving it builds before the file is written and flushed), and the
// frame of a scene of 100 while one object is dragged, turned and unturned, and the frames of
// the saved-looks list as it grows.
//
// Run from the build folder (it finds the pack in ./assets, or TWINKLE_BUILD_DIR/assets).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "bench/bare_sdl_frame.h"
#include "bench/bench_game.h"
#include "dressup/draggable_info.h"
#include "dressup/set_outfit.h"
#include "platform/core/application.h"
#include "platform/render/render_system.h"
#include "platform/render/sdl_render_device.h"
#include "studio/save_presets.h"
#include "studio/save_scene.h"
#include "studio/studio_objects.h"

namespace {

using namespace tw;
using namespace tw::bench;
namespace fs = std::filesystem;

std::unique_ptr<Application> StartStudio(const std::string& run) {
    auto app = OpenStudio(FreshGameOptions("studio", run, true));
    app->StepFrames(200);  // past the loading screen
    app->Find("TamagoHandler")->GetComponent<SetOutfit>()->SetAsDoll();
    app->StepFrames(2);
    return app;
}

SavePresets& Presets(Application& app) { return *app.Find("TamagoHandler")->GetComponent<SavePresets>(); }
SaveScene& Scenes(Application& app) { return *app.Find("TamagoHandler")->GetComponent<SaveScene>(); }

double Median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

void DrawFrame(Application& app) {
    app.Step();
    if (RenderSystem* render = FindRenderSystem(app)) render->ReadScreen();
}

// `count` placed objects as a player composes them: a character, two props and a balloon in
// every four, spread over the screen and each turned `turn` degrees more than the one before.
std::vector<SceneObject*> Compose(Application& app, int count, float turn) {
    SavePresets& presets = Presets(app);
    presets.AddPreset();
    presets.ShowPresetScreenInstantiate();
    SetOutfit& screen = *app.Find("TamagoHandler")->GetComponent<SetOutfit>();
    SceneObject& place = *screen.spawnCopiesPlace;
    std::vector<SceneObject*> placed;
    for (int i = 0; i < count; ++i) {
        const Ref<SceneObject>& source = i % 4 == 0   ? presets.dollDragTemplate
                                         : i % 4 == 3 ? screen.speechBalloonTemplate
                                                      : screen.DraggableTemplate;
        SceneObject& object = app.Instantiate(*source, &place);
        if (i % 4 == 0) CopyBody(*presets.dollBodyController, object);
        if (auto* info = object.GetComponent<DraggableInfo>()) info->type = "Food";
        object.SetActive(true);
        SetLocalPosition(object, {static_cast<float>(i % 10 * 90 - 400), static_cast<float>(i / 10 * 70 - 330), 0});
        object.transform.localEulerAngles = {0, 0, static_cast<float>(i) * turn};
        placed.push_back(&object);
    }
    app.StepFrames(3);
    return placed;
}

void ComposeForty(Application& app) { Compose(app, 40, 9); }

void BM_RebuildFiftyPresetCards(benchmark::State& state) {
    auto app = StartStudio("cards");
    SavePresets& presets = Presets(*app);
    for (int i = 0; i < 50; ++i) presets.AddPreset();
    presets.ShowPresetScreen();
    app->StepFrames(30);
    for (auto _ : state) {
        presets.InstantiateThePresets();
        DrawFrame(*app);
        state.PauseTiming();
        app->StepFrames(2);  // the old cards go
        state.ResumeTiming();
    }
    state.counters["cards"] = static_cast<double>(LiveChildren(*presets.localToInstantiate).size() - 1);
}
BENCHMARK(BM_RebuildFiftyPresetCards)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(false);

// A scene of 100 objects while one of them is dragged, every frame drawn as the window would:
// the scene as composed (turned) and the same objects unturned alternate frame by frame, each
// against the bare SDL program replaying its frame.
void BM_SceneOfHundredWhileDragging(benchmark::State& state) {
    auto app = StartStudio("hundred");
    std::vector<SceneObject*> placed = Compose(*app, 100, 9);
    SdlRenderDevice* device = SoftwareDevice(*app, state);
    if (!device) return;
    RenderSystem* render = FindRenderSystem(*app);
    render->SetDrawEveryFrame(true);
    int frame = 0;
    auto show = [&](bool turned) {
        for (std::size_t i = 0; i < placed.size(); ++i)
            placed[i]->transform.localEulerAngles = {0, 0, turned ? static_cast<float>(i) * 9 : 0.0f};
        SetLocalPosition(*placed[5], {static_cast<float>(frame % 40 * 5 - 100), 0, 0});  // the dragged one
        ++frame;
        const double cpu = ThreadMilliseconds();
        app->Step();
        return ThreadMilliseconds() - cpu;
    };
    show(true);
    bench::BareSdlFrame bareTurned(*device);
    show(false);
    bench::BareSdlFrame bareUnturned(*device);
    std::vector<double> turnedCpu, unturnedCpu, bareTurnedCpu, bareUnturnedCpu;
    for (auto _ : state) {
        for (int i = 0; i < 40; ++i) {
            turnedCpu.push_back(show(true));
            unturnedCpu.push_back(show(false));
            double cpu = ThreadMilliseconds();
            bareTurned.Draw();
            bareTurnedCpu.push_back(ThreadMilliseconds() - cpu);
            cpu = ThreadMilliseconds();
            bareUnturned.Draw();
            bareUnturnedCpu.push_back(ThreadMilliseconds() - cpu);
        }
    }
    const double turned = Median(turnedCpu), unturned = Median(unturnedCpu);
    state.counters["turned_cpu_median_ms"] = turned;
    state.counters["unturned_cpu_median_ms"] = unturned;
    state.counters["bare_turned_cpu_median_ms"] = Median(bareTurnedCpu);
    state.counters["bare_unturned_cpu_median_ms"] = Median(bareUnturnedCpu);
    state.counters["turned_ratio"] = unturned > 0 ? turned / unturned : 0;
    state.counters["sdl_calls"] = static_cast<double>(bareTurned.callCount());
    state.counters["turned_pixels"] = static_cast<double>(bareTurned.coveredPixels());
    state.counters["unturned_pixels"] = static_cast<double>(bareUnturned.coveredPixels());
}
BENCHMARK(BM_SceneOfHundredWhileDragging)->Unit(benchmark::kMillisecond)->Iterations(5);

// The saved-looks list open with `n` cards: a frame with nothing to redraw, and the list's frame
// drawn again every frame against the bare SDL program replaying it.
void BM_FrameWithSavedLooks(benchmark::State& state) {
    auto app = StartStudio("looks" + std::to_string(state.range(0)));
    SavePresets& presets = Presets(*app);
    for (int i = 0; i < state.range(0); ++i) presets.AddPreset();
    presets.ShowPresetScreen();
    app->StepFrames(30);
    SdlRenderDevice* device = SoftwareDevice(*app, state);
    if (!device) return;
    RenderSystem* render = FindRenderSystem(*app);
    render->ReadScreen();
    std::vector<double> idleCpu, drawnCpu, bareCpu;
    for (auto _ : state) {
        for (int frame = 0; frame < 100; ++frame) {
            const double cpu = ThreadMilliseconds();
            app->Step();
            idleCpu.push_back(ThreadMilliseconds() - cpu);
        }
    }
    render->SetDrawEveryFrame(true);
    render->ForgetDrawnFrame();
    app->Step();
    bench::BareSdlFrame bare(*device);
    for (int frame = 0; frame < 200; ++frame) {
        render->ForgetDrawnFrame();
        double cpu = ThreadMilliseconds();
        app->Step();
        drawnCpu.push_back(ThreadMilliseconds() - cpu);
        cpu = ThreadMilliseconds();
        bare.Draw();
        bareCpu.push_back(ThreadMilliseconds() - cpu);
    }
    state.counters["idle_cpu_median_ms"] = Median(idleCpu);
    state.counters["drawn_cpu_median_ms"] = Median(drawnCpu);
    state.counters["bare_cpu_median_ms"] = Median(bareCpu);
    state.counters["drawn_ratio"] = Median(bareCpu) > 0 ? Median(drawnCpu) / Median(bareCpu) : 0;
    state.counters["cards"] = static_cast<double>(LiveChildren(*presets.localToInstantiate).size() - 1);
}
BENCHMARK(BM_FrameWithSavedLooks)->Arg(0)->Arg(50)->Arg(200)->Arg(400)->Unit(benchmark::kMillisecond)->Iterations(3);

// Saving the `n`th look with the saved-looks list open: the record stored and its card made.
void BM_SaveNthLook(benchmark::State& state) {
    auto app = StartStudio("save" + std::to_string(state.range(0)));
    SavePresets& presets = Presets(*app);
    presets.ShowPresetScreen();
    for (int i = 1; i < state.range(0); ++i) presets.AddPreset();
    app->StepFrames(2);
    std::vector<double> saves;
    for (auto _ : state) {
        const double cpu = ThreadMilliseconds();
        presets.AddPreset();
        saves.push_back(ThreadMilliseconds() - cpu);
        state.PauseTiming();
        presets.DeletePreset(presets.HowManyPresetsHaveLocal);  // back to n - 1
        app->StepFrames(2);
        state.ResumeTiming();
    }
    state.counters["save_cpu_median_ms"] = Median(saves);
    state.counters["cards"] = static_cast<double>(LiveChildren(*presets.localToInstantiate).size() - 1);
}
BENCHMARK(BM_SaveNthLook)->Arg(10)->Arg(100)->Arg(400)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_ReopenSceneOfForty(benchmark::State& state) {
    auto app = StartStudio("reopen");
    ComposeForty(*app);
    SaveScene& scenes = Scenes(*app);
    scenes.AddScene();
    app->StepFrames(2);
    SceneObject& place = *app->Find("Canvas/SpawnCopies");
    for (auto _ : state) {
        scenes.InstantiateScene(1);
        state.PauseTiming();
        app->StepFrames(2);  // the previous objects go
        state.ResumeTiming();
    }
    state.counters["objects"] = static_cast<double>(LiveChildren(place).size());
}
BENCHMARK(BM_ReopenSceneOfForty)->Unit(benchmark::kMillisecond)->Repetitions(5);

void BM_SceneObjectsTextOfForty(benchmark::State& state) {
    auto app = StartStudio("text");
    ComposeForty(*app);
    SaveScene& scenes = Scenes(*app);
    std::size_t bytes = 0;
    for (auto _ : state) bytes = scenes.GetItemsInScene().size();
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_SceneObjectsTextOfForty)->Unit(benchmark::kMillisecond)->Repetitions(5);

}  // namespace

BENCHMARK_MAIN();
