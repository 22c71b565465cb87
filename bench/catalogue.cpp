// The wardrobe's hot paths: one autosave, one load with its version top-up, and the
// catalogue questions one category listing asks (1000 numbers, four questions each).
#include <benchmark/benchmark.h>

#include "catalogue/outfits_handler.h"
#include "catalogue/save_script.h"
#include "scenes/studio_scene.h"
#include "tests/support/temp_app.h"

namespace tw {
namespace {

struct StudioRun {
    testing::TempFolder folder;
    std::unique_ptr<Application> app;
    SaveScript* saveScript = nullptr;
    OutfitsHandler* catalogue = nullptr;

    StudioRun() {
        app = std::make_unique<Application>(testing::TestOptions(folder.path()));
        app->log().SetConsoleEnabled(false);
        RegisterStudioScene(*app);
        app->LoadScene("Studio");
        SceneObject* handler = app->Find("TamagoHandler");
        saveScript = handler->GetComponent<SaveScript>();
        catalogue = handler->GetComponent<OutfitsHandler>();
        app->StepFrames(2);
        saveScript->SaveGameData();
    }
};

void BM_Autosave(benchmark::State& state) {
    StudioRun run;
    for (auto _ : state) {
        run.saveScript->SaveGameData();  // builds the record, backs up, replaces the file
        state.PauseTiming();
        run.app->Step();  // lets the save's frame task end
        state.ResumeTiming();
    }
}
BENCHMARK(BM_Autosave)->Unit(benchmark::kMicrosecond);

void BM_LoadWithTopUp(benchmark::State& state) {
    StudioRun run;
    OutfitsHandler& catalogue = *run.catalogue;
    const auto ads = catalogue.outfitsAds.size(), prices = catalogue.outfitsPrices.size();
    const auto dragAds = catalogue.dragsAds.size(), dragPrices = catalogue.dragsPrices.size();
    for (auto _ : state) {
        run.saveScript->LoadGameData();  // reads, restores the lists, tops up, catches up the clock
        state.PauseTiming();
        // Each top-up appends its offers again; keep the lists at one start's size.
        catalogue.outfitsAds.resize(ads);
        catalogue.outfitsPrices.resize(prices);
        catalogue.dragsAds.resize(dragAds);
        catalogue.dragsPrices.resize(dragPrices);
        run.app->Step();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_LoadWithTopUp)->Unit(benchmark::kMicrosecond);

void BM_CategoryListingQueries(benchmark::State& state) {
    StudioRun run;
    const OutfitsHandler& catalogue = *run.catalogue;
    for (auto _ : state) {
        for (int id = 0; id < 1000; ++id) {
            benchmark::DoNotOptimize(catalogue.IsIdInList("Coat", id));
            benchmark::DoNotOptimize(catalogue.CheckIfOutfitIsUnlocked("Coat", id));
            benchmark::DoNotOptimize(catalogue.CheckIfIsAdOutfit(id, "Coat", false));
            benchmark::DoNotOptimize(catalogue.CheckIfHasPrice(id, "Coat", false));
        }
    }
    state.SetItemsProcessed(state.iterations() * 4000);
}
BENCHMARK(BM_CategoryListingQueries)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tw

BENCHMARK_MAIN();
