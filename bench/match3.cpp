// The match-3 minigame over the "Care" scene, headless, every frame drawn by the software
// renderer: the frame time while the board refills (a row emptied, its columns falling).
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

#include "bench/bench_game.h"
#include "match3/board_manager.h"
#include "match3/instantiate_minigame.h"
#include "match3/tile.h"
#include "platform/core/application.h"
#include "platform/render/render_system.h"
#include "platform/render/sprite_renderer.h"

namespace {

using namespace tw;
using namespace tw::bench;
namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

std::unique_ptr<Application> StartMinigame() {
    auto app = OpenCare(FreshGameOptions("match3", "minigame", false));
    PlayUntilCareLoaded(*app);
    PlayUntilLoadingScreenGone(*app);
    app->StepFrames(30);
    if (SceneObject* button = app->Find("Canvas/UI/Match3Button"))
        button->GetComponent<InstantiateMinigame>()->DecideToInstantiate();
    app->StepFrames(5);
    return app;
}

// Empties the middle row, as a line of eight would, and starts its refill.
void EmptyARow(BoardManager& board) {
    for (int x = 0; x < board.xSize; ++x)
        if (Tile* tile = board.TileAt(x, 3)) tile->render->sprite = nullptr;
    if (Tile* tile = board.TileAt(0, 0)) tile->StartTask(board.FindNullTiles());
}

void BM_Match3CascadeFrame(benchmark::State& state) {
    auto app = StartMinigame();
    SceneObject* boardObject = app->Find("Canvas/Match3(Clone)/Board");
    BoardManager* board = boardObject ? boardObject->GetComponent<BoardManager>() : nullptr;
    if (!board) {
        state.SkipWithError("no board");
        return;
    }
    RenderSystem* render = FindRenderSystem(*app);
    if (render) render->SetDrawEveryFrame(true);
    std::vector<double> frames;
    for (auto _ : state) {
        if (!board->IsShifting()) EmptyARow(*board);
        const auto start = Clock::now();
        app->Step();
        if (render) render->ReadScreen();
        frames.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    std::sort(frames.begin(), frames.end());
    state.counters["median_ms"] = frames[frames.size() / 2];
    state.counters["p95_ms"] = frames[frames.size() * 95 / 100];
}
BENCHMARK(BM_Match3CascadeFrame)->Unit(benchmark::kMillisecond)->Iterations(300);

}  // namespace

BENCHMARK_MAIN();
