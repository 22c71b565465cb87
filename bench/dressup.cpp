// The dress-up screen of the real "Studio", headless: the listing step of a category of
// 1,000 numbers, the frame time while the staged reveal runs (software renderer, every frame
// drawn), the cold start to the first studio frame, and the memory after every category has
// been opened once.
//
// Run from the build folder (it finds the pack in ./assets, or TWINKLE_BUILD_DIR/assets).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "bench/bare_sdl_frame.h"
#include "bench/bench_game.h"
#include "catalogue/clothing_categories.h"
#include "dressup/set_outfit.h"
#include "platform/core/application.h"
#include "platform/render/camera.h"
#include "platform/render/render_system.h"
#include "platform/render/sdl_render_device.h"
#include "platform/storage/files.h"
#include "platform/storage/json.h"
#include "platform/ui/image.h"

namespace {

using namespace tw;
using namespace tw::bench;
namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

fs::path BenchRoot() { return fs::temp_directory_path() / "twinkle-bench-dressup"; }

// A fresh game: its own data and config folders, the built data tables and `pack`. With
// `waitForLoads` every sprite load finishes exactly the next frame (the driver's rule); without
// it loads finish whenever their decoding is done, as in the game.
std::unique_ptr<Application> StartStudio(const fs::path& pack, const std::string& run, bool waitForLoads = true) {
    AppOptions options = FreshGameOptions("dressup", run, waitForLoads);
    options.paths.assets = pack;
    return OpenStudio(options);
}

// The built pack with doll hair numbered 0 to 999 (all of one picture), for the listing.
fs::path ThousandHairPack() {
    const fs::path built = BuildFolder() / "assets";
    const fs::path pack = BenchRoot() / "thousand-pack";
    if (fs::exists(pack / "index.json")) return pack;
    fs::remove_all(pack);
    fs::create_directories(pack.parent_path());
    fs::copy(built, pack, fs::copy_options::recursive | fs::copy_options::create_hard_links);
    fs::remove(pack / "index.json");
    Json index = ParseJson(ReadFileText(built / "index.json").value_or("{}")).value_or(Json::object());
    for (int n = 0; n <= 999; ++n) {
        index["sprites"]["Assets/Clothes/Doll/Hair/" + std::to_string(n) + ".png"] = "Assets/Clothes/Doll/Hair/1.png";
        index["sprites"]["Assets/Clothes/Doll/Icons/Hair/" + std::to_string(n) + ".png"] =
            "Assets/Clothes/Doll/Icons/Hair/1.png";
    }
    WriteFileAtomic(pack / "index.json", index.dump(1), false);
    return pack;
}

SetOutfit& ScreenOf(Application& app) { return *app.Find("TamagoHandler")->GetComponent<SetOutfit>(); }

// Opening a category: the catalogue questions, 1,001 item buttons and their icon loads, in
// the one step the listing takes.
void BM_OpenCategoryOfAThousand(benchmark::State& state) {
    auto app = StartStudio(ThousandHairPack(), "listing");
    app->StepFrames(200);  // past the loading screen
    SetOutfit& screen = ScreenOf(*app);
    screen.SetAsDoll();
    std::size_t icons = 0;
    for (auto _ : state) {
        screen.InstantiateCategory("Hair");
        state.PauseTiming();
        icons = screen.iconsPlace->childCount();
        screen.CleanCategory();
        app->Step();  // the loads finish and the closed list goes
        state.ResumeTiming();
    }
    state.counters["icons"] = static_cast<double>(icons);
}
BENCHMARK(BM_OpenCategoryOfAThousand)->Unit(benchmark::kMillisecond);

struct Spread {
    double min = 0, median = 0, max = 0;
};
Spread SpreadOf(std::vector<double> values) {
    if (values.empty()) return {};
    std::sort(values.begin(), values.end());
    return {values.front(), values[values.size() / 2], values.back()};
}
void Report(benchmark::State& state, const std::string& name, const Spread& s) {
    state.counters[name + "_min_ms"] = s.min;
    state.counters[name + "_median_ms"] = s.median;
    state.counters[name + "_max_ms"] = s.max;
}

// A settled studio on the real pack showing the doll, drawn by the software renderer; its
// device is null (and the benchmark skipped) without one.
struct SettledDoll {
    std::unique_ptr<Application> app;
    SdlRenderDevice* device = nullptr;
    RenderSystem* render = nullptr;
    SetOutfit* screen = nullptr;
};
SettledDoll SettledDollStudio(const std::string& run, benchmark::State& state) {
    SettledDoll doll{StartStudio(BuildFolder() / "assets", run)};
    doll.app->StepFrames(200);
    doll.device = SoftwareDevice(*doll.app, state);
    if (!doll.device) return doll;
    doll.render = FindRenderSystem(*doll.app);
    doll.screen = &ScreenOf(*doll.app);
    doll.screen->SetAsDoll();
    return doll;
}

// The studio standing still with the doll and a list open, every frame drawn again as the
// window would (software renderer, 540 × 960), against the bare SDL program making the same
// calls, frame for frame in the same run.
void BM_StudioFrameSteady(benchmark::State& state) {
    SettledDoll doll = SettledDollStudio("steady", state);
    if (!doll.device) return;
    auto& app = doll.app;
    SdlRenderDevice* device = doll.device;
    RenderSystem* render = doll.render;
    SetOutfit& screen = *doll.screen;
    screen.InstantiateCategory("Hair");
    app->StepFrames(200);  // the list revealed, its icons loaded and prepared
    render->SetDrawEveryFrame(true);
    render->ForgetDrawnFrame();
    app->Step();
    bench::BareSdlFrame bare(*device);
    bare.Draw();
    const PixelImage game = device->ReadFrame(), plain = bare.Read();
    std::size_t differing = 0;
    for (std::size_t i = 0; i < game.rgba.size(); i += 4)
        differing += std::memcmp(&game.rgba[i], &plain.rgba[i], 4) != 0 ? 1 : 0;
    std::vector<double> gameFrames, bareFrames, gameCpu, bareCpu;
    for (auto _ : state) {
        for (int frame = 0; frame < 100; ++frame) {
            render->ForgetDrawnFrame();
            auto start = Clock::now();
            double cpu = ThreadMilliseconds();
            app->Step();
            gameCpu.push_back(ThreadMilliseconds() - cpu);
            gameFrames.push_back(Milliseconds(Clock::now() - start));
            start = Clock::now();
            cpu = ThreadMilliseconds();
            bare.Draw();
            bareCpu.push_back(ThreadMilliseconds() - cpu);
            bareFrames.push_back(Milliseconds(Clock::now() - start));
        }
    }
    const Spread g = SpreadOf(gameFrames), b = SpreadOf(bareFrames);
    Report(state, "game", g);
    Report(state, "bare", b);
    state.counters["ratio"] = b.median > 0 ? g.median / b.median : 0;
    // Where the game's frame goes: the walk into a draw list, and drawing that list alone.
    std::vector<double> buildCpu, drawCpu;
    const Projection projection = Camera::ScreenProjection(*app);
    for (int i = 0; i < 300; ++i) {
        double cpu = ThreadMilliseconds();
        const DrawList list = render->BuildList(projection, Color{0, 0, 0, 1});
        buildCpu.push_back(ThreadMilliseconds() - cpu);
        cpu = ThreadMilliseconds();
        device->DrawFrame(list, true);
        drawCpu.push_back(ThreadMilliseconds() - cpu);
    }
    state.counters["walk_cpu_median_ms"] = SpreadOf(buildCpu).median;
    state.counters["draw_cpu_median_ms"] = SpreadOf(drawCpu).median;
    const Spread gc = SpreadOf(gameCpu), bc = SpreadOf(bareCpu);
    Report(state, "game_cpu", gc);
    Report(state, "bare_cpu", bc);
    state.counters["cpu_ratio"] = bc.median > 0 ? gc.median / bc.median : 0;
    state.counters["sdl_calls"] = static_cast<double>(bare.callCount());
    state.counters["differing_pixels"] = static_cast<double>(differing);
}
BENCHMARK(BM_StudioFrameSteady)->Unit(benchmark::kMillisecond)->Iterations(5);

// The studio frame standing still with the doll's hair tinted, against the same frame untinted:
// the two alternate frame by frame in one game, each against its bare replay.
void BM_StudioFrameTinted(benchmark::State& state) {
    SettledDoll doll = SettledDollStudio("tinted", state);
    if (!doll.device) return;
    auto& app = doll.app;
    SdlRenderDevice* device = doll.device;
    RenderSystem* render = doll.render;
    SetOutfit& screen = *doll.screen;
    app->StepFrames(20);
    render->SetDrawEveryFrame(true);
    auto tint = [&](Color colour) {
        for (Image* hair : {screen.Hair.get(), screen.BackHair.get()})
            if (hair) hair->color = colour;
    };
    const Color tinted{0.85f, 0.35f, 0.45f, 1};
    tint(tinted);
    app->Step();
    bench::BareSdlFrame bareTinted(*device);
    tint(Color::White());
    app->Step();
    bench::BareSdlFrame bareWhite(*device);
    std::vector<double> tintedCpu, whiteCpu, bareTintedCpu, bareWhiteCpu;
    for (auto _ : state) {
        for (int frame = 0; frame < 100; ++frame) {
            tint(tinted);
            double cpu = ThreadMilliseconds();
            app->Step();
            tintedCpu.push_back(ThreadMilliseconds() - cpu);
            tint(Color::White());
            cpu = ThreadMilliseconds();
            app->Step();
            whiteCpu.push_back(ThreadMilliseconds() - cpu);
            cpu = ThreadMilliseconds();
            bareTinted.Draw();
            bareTintedCpu.push_back(ThreadMilliseconds() - cpu);
            cpu = ThreadMilliseconds();
            bareWhite.Draw();
            bareWhiteCpu.push_back(ThreadMilliseconds() - cpu);
        }
    }
    const Spread t = SpreadOf(tintedCpu), w = SpreadOf(whiteCpu);
    Report(state, "tinted_cpu", t);
    Report(state, "untinted_cpu", w);
    Report(state, "bare_tinted_cpu", SpreadOf(bareTintedCpu));
    Report(state, "bare_untinted_cpu", SpreadOf(bareWhiteCpu));
    state.counters["tinted_ratio"] = w.median > 0 ? t.median / w.median : 0;
}
BENCHMARK(BM_StudioFrameTinted)->Unit(benchmark::kMillisecond)->Iterations(5);

// Every frame of the reveal of the doll's coats (141 pieces: ten 0.1 s apart, the rest one
// a frame), drawn by the software renderer as the window would show it, with the icon
// pictures arriving as their decoding ends.
void BM_FrameWhileRevealing(benchmark::State& state) {
    auto app = StartStudio(BuildFolder() / "assets", "reveal", false);
    app->StepFrames(200);
    RenderSystem* render = FindRenderSystem(*app);
    if (render) render->SetDrawEveryFrame(true);
    SetOutfit& screen = ScreenOf(*app);
    screen.SetAsDoll();
    std::vector<double> frames;
    for (auto _ : state) {
        state.PauseTiming();
        screen.InstantiateCategory("Coat");
        state.ResumeTiming();
        for (int frame = 0; frame < 160; ++frame) {
            const auto start = Clock::now();
            app->Step();
            frames.push_back(Milliseconds(Clock::now() - start));
        }
    }
    std::sort(frames.begin(), frames.end());
    state.counters["median_ms"] = frames[frames.size() / 2];
    state.counters["p95_ms"] = frames[frames.size() * 95 / 100];
    state.counters["worst_ms"] = frames.back();
}
BENCHMARK(BM_FrameWhileRevealing)->Unit(benchmark::kMillisecond)->Iterations(3);

// The frames after switching from the doll to the pet and opening its first list: the pet's
// pieces and the list's icons arrive, are prepared at their drawn sizes and uploaded, a few
// per frame.
void BM_RevealAfterSwitchingCharacter(benchmark::State& state) {
    std::vector<double> worst, worstCpu;
    int run = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto app = StartStudio(BuildFolder() / "assets", "switch" + std::to_string(run++), false);
        app->StepFrames(200);
        RenderSystem* render = FindRenderSystem(*app);
        if (render) render->SetDrawEveryFrame(true);
        SetOutfit& screen = ScreenOf(*app);
        screen.SetAsDoll();
        screen.InstantiateCategory("Hair");
        app->StepFrames(200);
        state.ResumeTiming();
        screen.SetAsPet();
        screen.InstantiateCategory("Hair");
        double slowest = 0, slowestCpu = 0;
        for (int frame = 0; frame < 200; ++frame) {
            const auto start = Clock::now();
            const double cpu = ThreadMilliseconds();
            app->Step();
            slowestCpu = std::max(slowestCpu, ThreadMilliseconds() - cpu);
            slowest = std::max(slowest, Milliseconds(Clock::now() - start));
        }
        worst.push_back(slowest);
        worstCpu.push_back(slowestCpu);
        state.PauseTiming();
        app.reset();
        state.ResumeTiming();
    }
    const Spread w = SpreadOf(worst);
    state.counters["worst_frame_min_ms"] = w.min;
    state.counters["worst_frame_median_ms"] = w.median;
    state.counters["worst_frame_max_ms"] = w.max;
    const Spread c = SpreadOf(worstCpu);
    state.counters["worst_frame_cpu_min_ms"] = c.min;
    state.counters["worst_frame_cpu_median_ms"] = c.median;
    state.counters["worst_frame_cpu_max_ms"] = c.max;
}
BENCHMARK(BM_RevealAfterSwitchingCharacter)->Unit(benchmark::kMillisecond)->Iterations(5);

// From nothing to the first drawn frame of the studio (behind its loading screen, which then
// holds for its 4.6 s by design), with the asset index read and the scene built.
void BM_ColdStartToFirstFrame(benchmark::State& state) {
    int run = 0;
    for (auto _ : state) {
        auto app = StartStudio(BuildFolder() / "assets", "cold" + std::to_string(run++));
        app->Step();
        if (RenderSystem* render = FindRenderSystem(*app)) render->ReadScreen();
        state.PauseTiming();
        app.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ColdStartToFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(5);

// Every category of both characters opened once, each list revealed and its icons loaded.
void BM_MemoryAfterEveryCategory(benchmark::State& state) {
    for (auto _ : state) {
        auto app = StartStudio(BuildFolder() / "assets", "memory");
        app->StepFrames(200);
        const long before = StatusKilobytes("VmRSS");
        SetOutfit& screen = ScreenOf(*app);
        for (bool pet : {false, true}) {
            if (pet)
                screen.SetAsPet();
            else
                screen.SetAsDoll();
            for (std::string_view category : kClothingListOrder) {
                screen.InstantiateCategory(std::string(category));
                app->StepFrames(180);  // the reveal of up to 141 icons, and their loads
                if (RenderSystem* render = FindRenderSystem(*app)) render->ReadScreen();
            }
        }
        state.counters["rss_before_MB"] = static_cast<double>(before) / 1024.0;
        state.counters["rss_after_MB"] = static_cast<double>(StatusKilobytes("VmRSS")) / 1024.0;
        state.counters["peak_MB"] = static_cast<double>(StatusKilobytes("VmHWM")) / 1024.0;
        state.counters["held_icon_loads"] = static_cast<double>(screen.tempSpritesReference.size());
    }
}
BENCHMARK(BM_MemoryAfterEveryCategory)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
