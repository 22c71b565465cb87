// The saved characters and scenes of the real "Studio", headless: rebuilding a list of 50
// character cards to the first drawn frame, reopening a scene of 40 objects, and the objects
// text of such a scene (what saving it builds before the file is written and flushed).
//
// Run from the build folder (it finds the pack in ./assets, or TWINKLE_BUILD_DIR/assets).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "bench/bench_game.h"
#include "dressup/draggable_info.h"
#include "dressup/set_outfit.h"
#include "platform/core/application.h"
#include "platform/render/render_system.h"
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

void DrawFrame(Application& app) {
    app.Step();
    if (RenderSystem* render = FindRenderSystem(app)) render->ReadScreen();
}

// 40 placed objects: 10 characters, 20 props, 10 balloons, spread and turned.
void ComposeForty(Application& app) {
    SavePresets& presets = Presets(app);
    presets.AddPreset();
    presets.ShowPresetScreenInstantiate();
    SetOutfit& screen = *app.Find("TamagoHandler")->GetComponent<SetOutfit>();
    SceneObject& place = *screen.spawnCopiesPlace;
    for (int i = 0; i < 40; ++i) {
        const Ref<SceneObject>& source = i % 4 == 0   ? presets.dollDragTemplate
                                         : i % 4 == 3 ? screen.speechBalloonTemplate
                                                      : screen.DraggableTemplate;
        SceneObject& object = app.Instantiate(*source, &place);
        if (i % 4 == 0) CopyBody(*presets.dollBodyController, object);
        if (auto* info = object.GetComponent<DraggableInfo>()) info->type = "Food";
        object.SetActive(true);
        SetLocalPosition(object, {static_cast<float>(i * 20 - 400), static_cast<float>(i * 13 - 260), 0});
        object.transform.localEulerAngles = {0, 0, static_cast<float>(i * 9)};
    }
    app.StepFrames(3);
}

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
