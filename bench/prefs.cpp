// One save of a preferences store the size the game keeps (about 50 keys), with and without
// fsync. The frame-end save must stay well under a frame: target 1 ms without fsync time.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>

#include "platform/prefs/preferences.h"

namespace {

namespace fs = std::filesystem;

class ScratchFolder {
public:
    ScratchFolder() {
        std::string pattern = (fs::temp_directory_path() / "twinkle-bench-XXXXXX").string();
        if (::mkdtemp(pattern.data()) != nullptr) path_ = pattern;
    }
    ~ScratchFolder() {
        std::error_code error;
        if (!path_.empty()) fs::remove_all(path_, error);
    }
    const fs::path& Path() const { return path_; }

private:
    fs::path path_;
};

void FillLikeTheGame(tw::Preferences& prefs) {
    for (int i = 0; i < 20; ++i) prefs.SetInt("counterOrFlag" + std::to_string(i), i * 37);
    for (int i = 0; i < 15; ++i) prefs.SetFloat("timer" + std::to_string(i), 86400.0f / (i + 3));
    for (int i = 0; i < 15; ++i) {
        prefs.SetString("text" + std::to_string(i), "05-06-24,18.30.0" + std::to_string(i % 10));
    }
}

void PreferencesSave(benchmark::State& state) {
    const bool sync = state.range(0) != 0;
    ScratchFolder folder;
    tw::Log log;
    log.SetConsoleEnabled(false);
    tw::Preferences prefs(folder.Path() / "prefs.json", log);
    FillLikeTheGame(prefs);
    prefs.Save(sync);

    int tick = 0;
    for (auto _ : state) {
        prefs.SetFloat("timeForNextRound", static_cast<float>(++tick));  // what the autosave changes
        if (!prefs.Save(sync)) state.SkipWithError("save failed");
    }
    state.SetLabel(sync ? "with fsync" : "without fsync");
}

BENCHMARK(PreferencesSave)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
