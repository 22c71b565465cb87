// The asset catalogue: a listing's thousand existence queries, and the care mode's library
// load of 55 labels at once (time and peak memory).
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/assets/asset_catalogue.h"
#include "platform/core/application.h"
#include "platform/render/png_codec.h"
#include "platform/storage/files.h"
#include "platform/storage/json.h"

namespace {

using namespace tw;
namespace fs = std::filesystem;

// The labels the care mode's library loads on enable, with their slot counts.
const std::pair<const char*, int> kCareLabels[] = {
    {"BackAcc", 20},
    {"Background", 42},
    {"Body", 19},
    {"Browns", 23},
    {"Makeup", 28},
    {"CoatsXmas", 12},
    {"CoatBabyPack", 12},
    {"CoatIdolInspired", 7},
    {"CoatPosePack", 24},
    {"Deco", 108},
    {"DecoXmas", 10},
    {"Ears", 7},
    {"Eyes", 106},
    {"Face", 16},
    {"FaceBabyPack", 4},
    {"Glasses", 7},
    {"Hair", 108},
    {"HairXmas", 5},
    {"HairPackOne", 20},
    {"HairBabyPack", 4},
    {"HairIdolInspired", 7},
    {"HairBack", 27},
    {"HairBackXmas", 2},
    {"HairBackPackOne", 9},
    {"HairBackBabyPack", 1},
    {"HairBackIdolInspired", 1},
    {"HairDeco", 8},
    {"Hat", 79},
    {"HatXmas", 7},
    {"HatPackOne", 1},
    {"Jumpsuit", 13},
    {"JumpSuitBabyPack", 2},
    {"Mouth", 63},
    {"Outfit", 88},
    {"OutfitXmas", 6},
    {"OutfitPackOne", 2},
    {"OutfitsBabyPack", 5},
    {"Pajamas", 13},
    {"PajamasXmas", 5},
    {"PajamasBabyPack", 2},
    {"Pants", 94},
    {"PantsXmas", 6},
    {"PantsBabyPack", 8},
    {"PantsIdolInspired", 7},
    {"PantsPosePack", 4},
    {"Scarf", 9},
    {"ScarfXmas", 7},
    {"ShirtXmas", 17},
    {"ShirtPosePack", 6},
    {"Shoes", 71},
    {"ShoesXmas", 6},
    {"ShoesBabyPack", 6},
    {"ShoesIdolInspired", 4},
    {"Skirt", 26},
    {"SkirtXmas", 3},
};

// Falls back to the current folder when the variable is not set.
fs::path BuildFolder() {
    const char* build = std::getenv("TWINKLE_BUILD_DIR");
    return build ? fs::path(build) : fs::current_path();
}

// Data and config go below the system's temporary folder, so a benchmark does not use the default
// ones. Only the pack differs between callers.
AppOptions Options(const fs::path& pack) {
    AppOptions options;
    const auto root = fs::temp_directory_path() / "twinkle-bench-assets";
    options.paths.persistentData = root / "data";
    options.paths.config = root / "config";
    options.paths.assets = pack;
    options.deterministic = true;
    return options;
}

// Tests only that the file is present, not what it holds, so a pack left by an earlier run counts
// as ready.
bool HasIndex(const fs::path& pack) { return fs::exists(pack / "index.json"); }

// A pack of one category with every third number of 0..999, for when none is generated.
fs::path SyntheticListingPack() {
    const fs::path pack = fs::temp_directory_path() / "twinkle-bench-assets" / "listing-pack";
    Json index{{"format", 1}, {"sprites", Json::object()}};
    // The numbers 1, 4, 7 up to 997 make 333 entries, so two in three of the thousand queries ask
    // for an address the index does not hold. No pictures are written, only the index.
    for (int n = 1; n < 1000; n += 3) {
        const std::string address = "Assets/Clothes/Doll/Hair/" + std::to_string(n) + ".png";
        index["sprites"][address] = address;
    }
    WriteFileAtomic(pack / "index.json", index.dump(), false);
    return pack;
}

// The peak belongs to the whole process and never falls, so a benchmark's figure also includes
// whatever ran before it in the same process.
double PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
}

// The generated pack's catalogue, or one over a stand-in listing when none is generated.
std::unique_ptr<Application> ListingApp() {
    fs::path pack = BuildFolder() / "assets";
    if (!HasIndex(pack)) pack = SyntheticListingPack();
    auto app = std::make_unique<Application>(Options(pack));
    app->log().SetConsoleEnabled(false);
    // The listing benchmarks dereference the result of FindSystem without a test, so the catalogue
    // has to be installed before the application is handed out.
    InstallAssetCatalogue(*app);
    return app;
}

// What a clothing listing does: a thousand addresses of one category asked in one step.
void BM_Locate1000Addresses(benchmark::State& state) {
    auto app = ListingApp();
    const AssetCatalogue& assets = *app->FindSystem<AssetCatalogue>();
    std::vector<std::string> addresses;
    // Built outside the timed loop, so that only the lookups are measured.
    for (int n = 0; n < 1000; ++n) addresses.push_back("Assets/Clothes/Doll/Hair/" + std::to_string(n) + ".png");
    int found = 0;
    for (auto _ : state) {
        // Reset on each pass, so the counter reports one pass and not the sum over all iterations.
        found = 0;
        for (const std::string& address : addresses) found += assets.Exists(address) ? 1 : 0;
        // Makes the total count as used; otherwise the compiler could drop the lookups as dead
        // work.
        benchmark::DoNotOptimize(found);
    }
    state.counters["found"] = found;
    state.counters["indexed"] = static_cast<double>(assets.index().locations().size());
}
BENCHMARK(BM_Locate1000Addresses)->Unit(benchmark::kMicrosecond);

// The same, building each address from the folder and the number as the listing does.
void BM_Locate1000AddressesBuiltInTheLoop(benchmark::State& state) {
    auto app = ListingApp();
    const AssetCatalogue& assets = *app->FindSystem<AssetCatalogue>();
    const std::string folder = "Assets/Clothes/Doll/Hair/";
    for (auto _ : state) {
        int found = 0;
        // The string is joined inside the timed part, so the gap between this result and
        // BM_Locate1000Addresses is roughly the cost of building a thousand addresses.
        for (int n = 0; n < 1000; ++n) found += assets.Exists(folder + std::to_string(n) + ".png") ? 1 : 0;
        benchmark::DoNotOptimize(found);
    }
}
BENCHMARK(BM_Locate1000AddressesBuiltInTheLoop)->Unit(benchmark::kMicrosecond);

// Starts every care label at once and runs frames until all have been delivered.
void LoadCareLabels(benchmark::State& state, const fs::path& pack) {
    std::size_t sprites = 0, failedLabels = 0;
    double pixelMegabytes = 0;
    for (auto _ : state) {
        // Creating the application and reading the index are kept out of the time. Each iteration
        // gets a fresh application, so sprites held by the previous one do not shorten the next
        // load.
        state.PauseTiming();
        auto app = std::make_unique<Application>(Options(pack));
        app->log().SetConsoleLevel(LogLevel::Warning);
        AssetCatalogue& assets = InstallAssetCatalogue(*app);
        state.ResumeTiming();

        // The timed part: every label is requested before the first Step, so the loads overlap,
        // and frames then run until nothing is pending. The slot counts play no part here; they
        // only size the synthetic pack.
        std::vector<SpriteListLoad> loads;
        for (const auto& [label, slots] : kCareLabels) loads.push_back(assets.LoadSpritesByLabel(label));
        while (assets.pendingCount() > 0) app->Step();

        state.PauseTiming();
        // Cleared in each iteration, so the counters describe the last one alone.
        sprites = failedLabels = 0;
        pixelMegabytes = 0;
        for (const SpriteListLoad& load : loads) {
            failedLabels += load.Succeeded() ? 0 : 1;
            sprites += load.result().size();
            // Counts four bytes a pixel in units of a million bytes: a 512 × 512 sprite adds 512 *
            // 512 * 4 / 1e6, about 1.05. The peak memory figure divides by 1024 instead, so the
            // two units differ slightly.
            for (const SpritePtr& sprite : load.result())
                pixelMegabytes += sprite->width() * sprite->height() * 4 / 1e6;
        }
        // The loads are released before the application that issued them, and both while the timer
        // is paused, so teardown is not measured.
        loads.clear();
        app.reset();
        state.ResumeTiming();
    }
    state.counters["sprites"] = static_cast<double>(sprites);
    state.counters["failed_labels"] = static_cast<double>(failedLabels);
    state.counters["pixels_MB"] = pixelMegabytes;
    state.counters["peak_RSS_MB"] = PeakMegabytes();
}

void BM_LoadCareLabelsFromThePack(benchmark::State& state) {
    const fs::path pack = BuildFolder() / "assets";
    // SkipWithError only marks the run as failed and does not leave the function, hence the
    // return.
    if (!HasIndex(pack)) {
        state.SkipWithError("the pack is not generated (set TWINKLE_BUILD_DIR)");
        return;
    }
    {
        // Opened only to look at the labels; without any, the benchmark would time empty loads.
        // The enclosing block destroys it before LoadCareLabels creates its own applications.
        Application probe(Options(pack));
        probe.log().SetConsoleEnabled(false);
        if (InstallAssetCatalogue(probe).index().labels().empty()) {
            state.SkipWithError("the generated pack has no labels yet");
            return;
        }
    }
    LoadCareLabels(state, pack);
}
// The iteration count is fixed at three instead of being searched for by the library, as every
// iteration loads the whole table of labels.
BENCHMARK(BM_LoadCareLabelsFromThePack)->Unit(benchmark::kMillisecond)->Iterations(3);

// The same on a stand-in pack with the labels' slot counts, pictures of 512 × 512.
void BM_LoadCareLabelsStandIn(benchmark::State& state) {
    const fs::path pack = fs::temp_directory_path() / "twinkle-bench-assets" / "care-pack";
    // The pack stays in the temporary folder between runs. After a change to kCareLabels or to the
    // picture, that folder has to be deleted, or the old pack is measured.
    if (!HasIndex(pack)) {
        Json index{{"format", 1}, {"sprites", Json::object()}, {"labels", Json::object()}};
        PixelImage picture(512, 512);
        // Draws a disc of radius 200 around the centre and leaves the rest as constructed. Inside
        // it x runs from 57 to 455, so x / 2 runs from 28 to 227 and fits in a byte.
        for (int y = 0; y < 512; ++y)
            for (int x = 0; x < 512; ++x)
                if ((x - 256) * (x - 256) + (y - 256) * (y - 256) < 200 * 200)
                    picture.Set(x, y, {255, 200, static_cast<std::uint8_t>(x / 2), 255});
        // Encoded once and written under every address, so all files have the same content but
        // each is a separate file to load.
        const std::string png = EncodePng(picture);
        for (const auto& [label, slots] : kCareLabels) {
            Json& addresses = index["labels"][label] = Json::array();
            for (int n = 0; n < slots; ++n) {
                const std::string address =
                    std::string("Assets/Clothes/") + label + "Adressables/" + std::to_string(n) + ".png";
                WriteFileAtomic(pack / address, png, false);
                index["sprites"][address] = address;
                addresses.push_back(address);
            }
        }
        // Written after the pictures because HasIndex takes this file as the sign of a finished
        // pack: a run stopped halfway leaves no index, and the next one builds the pack again.
        WriteFileAtomic(pack / "index.json", index.dump(), false);
    }
    LoadCareLabels(state, pack);
}
BENCHMARK(BM_LoadCareLabelsStandIn)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
