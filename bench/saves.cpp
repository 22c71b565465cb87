// The periodic save's frame against its neighbours, in the studio and the care mode: with the
// writes on the writer thread (the game as it plays) and, as the anchor from the same run,
// with each write done within the frame that asks for it (how the game saved before).
//
// Each save comes after a change (a coin, a need), so every file is written; the figure is the
// median, over 30 saves, of the save frame's time less the median of the six frames around it.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "bench/bench_game.h"
#include "care/tamago.h"
#include "catalogue/player_character.h"

namespace tw {
namespace {

using Clock = std::chrono::steady_clock;

double Median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::nth_element(values.begin(), values.begin() + static_cast<long>(values.size() / 2), values.end());
    return values[values.size() / 2];
}

// Plays until `saves` periodic saves have happened; `saving` says, after a frame, whether it
// saved; `change` makes the next save's text differ. Fills the save frames' extra time over
// their neighbours, and the neighbours' median.
template <class Saving, class Change>
void MeasureSaves(Application& app, int saves, Saving saving, Change change, std::vector<double>& extra,
                  std::vector<double>& neighbours) {
    std::vector<double> frames;
    std::vector<std::size_t> saveFrames;
    while (static_cast<int>(saveFrames.size()) < saves + 1) {
        const auto start = Clock::now();
        app.Step();
        frames.push_back(bench::Milliseconds(Clock::now() - start));
        if (saving()) {
            saveFrames.push_back(frames.size() - 1);
            change();
        }
    }
    saveFrames.pop_back();  // its later neighbours are not played
    for (std::size_t at : saveFrames) {
        if (at < 3) continue;
        std::vector<double> around;
        for (std::size_t i = at - 3; i <= at + 3; ++i)
            if (i != at) around.push_back(frames[i]);
        const double base = Median(around);
        extra.push_back(frames[at] - base);
        neighbours.push_back(base);
    }
}

void Report(benchmark::State& state, const std::vector<double>& extra, const std::vector<double>& neighbours) {
    state.counters["save_frame_extra_ms"] = Median(extra);
    state.counters["neighbour_frame_ms"] = Median(neighbours);
    state.counters["saves"] = static_cast<double>(extra.size());
}

// Argument: 1 the writer thread, 0 the anchor (writes within the frame).
void BM_StudioPeriodicSaveFrame(benchmark::State& state) {
    std::vector<double> extra, neighbours;
    for (auto _ : state) {
        AppOptions options = bench::FreshGameOptions("saves", "studio");
        options.writeFilesOnThread = state.range(0) == 1;
        auto app = bench::OpenStudio(options);
        app->log().SetConsoleEnabled(false);
        app->StepFrames(200);  // loaded, the first saves done
        PlayerCharacter& wallet = *app->Find("TamagoHandler")->GetComponent<PlayerCharacter>();
        float before = wallet.timeLeftToSaveHours;
        MeasureSaves(
            *app, 30,
            [&] {
                const bool saved = wallet.timeLeftToSaveHours > before;
                before = wallet.timeLeftToSaveHours;
                return saved;
            },
            [&] { wallet.SetCoins(1); }, extra, neighbours);
    }
    Report(state, extra, neighbours);
}
BENCHMARK(BM_StudioPeriodicSaveFrame)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_CarePeriodicSaveFrame(benchmark::State& state) {
    std::vector<double> extra, neighbours;
    for (auto _ : state) {
        AppOptions options = bench::FreshGameOptions("saves", "care");
        options.writeFilesOnThread = state.range(0) == 1;
        auto app = bench::OpenCare(options);
        app->log().SetConsoleEnabled(false);
        bench::PlayUntilCareLoaded(*app);
        app->StepFrames(200);
        Tamago& baby = *app->Find("TamagoHandler")->GetComponent<Tamago>();
        float before = baby.timeRemainingToSave;
        MeasureSaves(
            *app, 30,
            [&] {
                const bool saved = baby.timeRemainingToSave < before;
                before = baby.timeRemainingToSave;
                return saved;
            },
            [&] { baby.hunger = baby.hunger > 50 ? 40.0f : 60.0f; }, extra, neighbours);
    }
    Report(state, extra, neighbours);
}
BENCHMARK(BM_CarePeriodicSaveFrame)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
}  // namespace tw

BENCHMARK_MAIN();
