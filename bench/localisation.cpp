// Language benchmarks: a switch from the settings' language button to `onLanguageChange` (in
// frames, the counter "frames", and the time of those frames), and the first draw of a screen
// of Japanese text: the studio's open settings re-rasterised after a change, and the first
// frame of a new game, with every font opened afresh.
// Run from the build folder (it finds the pack in ./assets, or TWINKLE_BUILD_DIR/assets).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

#include "bench/bench_game.h"
#include "localisation/language_button_select.h"
#include "localisation/translation_handler.h"
#include "platform/core/runtime.h"
#include "platform/render/render_system.h"
#include "platform/ui/text.h"

namespace {

using namespace tw;
using namespace tw::bench;
namespace fs = std::filesystem;

// A fresh game in the studio with `language` chosen, after `frames` frames (200: the loading
// screen gone, the texts applied).
std::unique_ptr<Application> StartStudio(const std::string& language, const std::string& run, int frames = 200) {
    AppOptions options = FreshGameOptions("localisation", run, true);
    options.ads.clear();  // the advert service the settings name
    auto app = OpenGame(options, "Studio", [&](Preferences& prefs) { prefs.SetString("WichLanguage", language); });
    app->StepFrames(frames);
    return app;
}

void BM_LanguageSwitchToEvent(benchmark::State& state) {
    auto app = StartStudio("english", "switch");
    TranslationHandler* store = FindTranslationHandler(*app);
    SceneObject* languages = app->Find("Canvas/UI/ConfigMenu/Panel/Languages");
    if (!store || !languages) {
        state.SkipWithError("no text store or language buttons");
        return;
    }
    int heard = 0;
    store->onLanguageChange.Subscribe([&](Component*, const LanguageChange&) { ++heard; });
    const char* names[] = {"japanese", "english"};
    int frames = 0, switches = 0, worst = 0;
    for (auto _ : state) {
        LanguageButtonSelect* button = languages->Find(names[switches % 2])->GetComponent<LanguageButtonSelect>();
        const int before = heard;
        button->ChangeDaLanguage();  // what the button's click calls
        int taken = 0;
        while (heard == before && taken < 60) {
            app->Step();
            ++taken;
        }
        frames += taken;
        worst = std::max(worst, taken);
        ++switches;
    }
    state.counters["frames"] = benchmark::Counter(frames, benchmark::Counter::kAvgIterations);
    state.counters["worst_frames"] = worst;
}
BENCHMARK(BM_LanguageSwitchToEvent)->Unit(benchmark::kMillisecond);

// Every shown label of the studio with its settings open gets new words, then one frame is drawn.
void BM_FirstDrawOfJapaneseScreen(benchmark::State& state) {
    auto app = StartStudio("japanese", "draw");
    app->Find("Canvas/UI/ConfigMenu")->SetActive(true);
    app->StepFrames(30);
    RenderSystem* render = FindRenderSystem(*app);
    std::vector<Text*> labels;
    for (SceneObject* root : app->Roots())
        for (Text* label : root->GetComponentsInChildren<Text>())
            if (!label->text.empty()) labels.push_back(label);
    std::vector<std::string> words;
    for (Text* label : labels) words.push_back(label->text);
    bool marked = false;
    for (auto _ : state) {
        state.PauseTiming();
        marked = !marked;  // a changed text is laid out and rasterised again
        for (std::size_t i = 0; i < labels.size(); ++i) labels[i]->text = marked ? words[i] + "。" : words[i];
        state.ResumeTiming();
        render->RenderScreenNow();
    }
    state.counters["labels"] = static_cast<double>(labels.size());
}
BENCHMARK(BM_FirstDrawOfJapaneseScreen)->Unit(benchmark::kMillisecond);

// The first frame of a new game in Japanese (the studio under its loading screen, the
// tutorial open): the fonts are opened and every glyph looked up afresh.
void BM_FirstFrameOfAJapaneseGame(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto app = StartStudio("japanese", "cold", 0);
        FindRenderSystem(*app)->SetDrawEveryFrame(true);
        state.ResumeTiming();
        app->Step();
        state.PauseTiming();
        app.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_FirstFrameOfAJapaneseGame)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
