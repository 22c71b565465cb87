// The runtime's hot paths: a frame of a busy scene, cloning a subtree.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "platform/core/runtime.h"

namespace {

using namespace tw;

// Both benchmarks take these options, so they share one pair of folders under the temporary
// folder; nothing here empties them between runs.
AppOptions BenchOptions() {
    AppOptions o;
    const auto root = std::filesystem::temp_directory_path() / "twinkle-bench-core";
    o.paths.persistentData = root / "data";
    o.paths.config = root / "config";
    o.deterministic = true;
    return o;
}

class Ticker : public ComponentOf<Ticker> {
public:
    static constexpr const char* kTypeName = "Ticker";
    void Update() override { ++ticks; }
    // Hands the visitor only buddy; ticks is left out, so code that works through Fields doesn't
    // see the count.
    void Fields(FieldVisitor& f) override { f("buddy", buddy); }
    Task Wait() {
        // Loops forever, so a started task never ends by itself and the number of waiting tasks
        // holds steady while frames are timed.
        for (;;) co_await WaitSeconds(3600);
    }
    int ticks = 0;
    Ref<SceneObject> buddy;
};

// 5,000 objects (50 panels of 99 children) with a component each, 1,000 waiting tasks.
void BM_FrameOf5000ObjectsAnd1000Tasks(benchmark::State& state) {
    Application app(BenchOptions());
    std::vector<Ticker*> tickers;
    for (int p = 0; p < 50; ++p) {
        SceneObject& panel = app.CreateObject("Panel");
        tickers.push_back(&panel.AddComponent<Ticker>());
        for (int c = 0; c < 99; ++c) tickers.push_back(&app.CreateObject("Item", &panel).AddComponent<Ticker>());
    }
    // Each panel adds 100 tickers, its own first, so a stride of 5 starts 20 tasks per panel: i =
    // 20 gives index 100, the second panel's own ticker. The last index is 999 * 5 = 4995, within
    // the 5,000.
    for (int i = 0; i < 1000; ++i)
        tickers[static_cast<std::size_t>(i) * 5]->StartTask(tickers[static_cast<std::size_t>(i) * 5]->Wait());
    // One frame before the timed loop, so first-frame work stays out of the figure.
    app.Step();
    for (auto _ : state) app.Step();
    state.counters["objects"] = static_cast<double>(app.ObjectCount());
    state.counters["tasks"] = static_cast<double>(app.tasks().Count());
}
BENCHMARK(BM_FrameOf5000ObjectsAnd1000Tasks)->Unit(benchmark::kMicrosecond);

// A card of 40 children, each with a component pointing back into the card.
void BM_Clone40ChildSubtree(benchmark::State& state) {
    Application app(BenchOptions());
    SceneObject& tmpl = app.CreateTemplate("Card");
    tmpl.AddComponent<Ticker>();
    for (int c = 0; c < 40; ++c) {
        SceneObject& child = app.CreateObject("Slot", &tmpl);
        child.AddRect();
        // The target is the root of the subtree being cloned, so each copy has 40 references that
        // lead inside the source.
        child.AddComponent<Ticker>().buddy = &tmpl;
    }
    SceneObject& parent = app.CreateObject("Grid");
    int made = 0;
    for (auto _ : state) {
        SceneObject& copy = app.Instantiate(tmpl, &parent);
        benchmark::DoNotOptimize(copy);
        // Counts before testing, so the cleanup first runs after copy 100, with the clock paused
        // to keep the Destroy calls out of the cloning time.
        if (++made % 100 == 0) {
            state.PauseTiming();
            for (SceneObject* c : parent.children()) app.Destroy(c);
            state.ResumeTiming();
        }
    }
}
BENCHMARK(BM_Clone40ChildSubtree)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
