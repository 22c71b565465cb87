// Twinkleling in a web browser: the page's script has mounted the browser's storage and
// fetched the start-up files before main() runs; the frames come from the browser.
#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>

#include "app/application_setup.h"
#include "app/progress_command.h"
#include "gamefiles/progress_import.h"
#include "catalogue/save_script.h"
#include "platform/automation/driver.h"
#include "platform/automation/script_line.h"
#include "platform/core/application.h"
#include "platform/render/screen.h"
#include "platform/storage/json.h"
#include "platform/ui/pointer_gestures.h"
#include "shell/progress_transfer.h"

extern "C" void twinkle_js_helpers();  // browser/library.js

namespace {

// Where the page's script (browser/pre.js) puts things; /persist lives in IndexedDB.
tw::AppOptions BrowserOptions() {
    tw::AppOptions options;
    options.headless = false;
    options.deterministic = false;
    options.paths.persistentData = "/persist/data";
    options.paths.config = "/persist/config";
    options.paths.pictures = "/persist/pictures";
    options.paths.assets = "/assets";
    options.paths.data = "/data";
    // A page has no threads (docs/web.md): the saves are written within the frame that asks.
    options.writeFilesOnThread = false;
    // The browser's language ("pt-BR") as a locale ("pt_BR"): the first start offers it.
    if (char* language = reinterpret_cast<char*>(EM_ASM_INT({
            const tag = (navigator.language || "en").replace(/[^A-Za-z0-9-]/g, "").slice(0, 35).replace("-", "_");
            return stringToNewUTF8(tag);
        }))) {
        options.language = language;
        std::free(language);
    }
    // The window starts as large as the page shows the game (browser/index.html fills the screen).
    options.screenWidth = EM_ASM_INT({ return Math.max(1, Math.round(Module.canvas.clientWidth)); });
    options.screenHeight = EM_ASM_INT({ return Math.max(1, Math.round(Module.canvas.clientHeight)); });
    return options;
}

// Whether the files the scene reads as it is built have come (browser/pre.js).
EM_JS(int, twinkle_scene_files_ready, (const char* scene), {
    return Module.TwinklePack.sceneReady(UTF8ToString(scene)) ? 1 : 0;
});

struct BrowserGame {
    std::unique_ptr<tw::Application> app;
    double lastFrame = 0;
};

// An import the player confirmed: the game closes (writing its last saves), the files are
// replaced, and once they are in IndexedDB the page starts again on them.
void FinishImport(BrowserGame& g) {
    tw::PendingProgressImport pending = std::move(g.app->State<tw::PendingProgressImport>());
    const tw::AppOptions options = g.app->options();
    g.app.reset();
    emscripten_cancel_main_loop();
    const tw::ImportResult result = tw::ImportProgress(options.paths, *pending.archive, tw::ProgressGameVersion(options),
                                                       tw::ProgressDate(options));
    if (!result.done) std::fprintf(stderr, "[error] the progress was not imported: %s\n", result.error.c_str());
    EM_ASM(Module.TwinkleStorage.flushThen(function () { location.reload(); }));
}

void Frame(void* game) {
    auto& g = *static_cast<BrowserGame*>(game);
    if (!g.app) return;
    const double now = emscripten_get_now() / 1000.0;
    // A tab in the background gets no frames; the first one back is not a long step.
    const double dt = g.lastFrame == 0 ? 1.0 / 60 : std::min(now - g.lastFrame, 0.25);
    g.lastFrame = now;
    g.app->Step(dt);
    if (g.app->quitRequested() && g.app->State<tw::PendingProgressImport>().archive) {
        FinishImport(g);
        return;
    }
    // What one frame cost the page, for the loading bar's end and the figures (browser/page.js).
    EM_ASM({ Module.twinkleFrame && Module.twinkleFrame($0); }, emscripten_get_now() - now * 1000.0);
}

}  // namespace

extern "C" {
// Called by the page when it is hidden or closed: what the game keeps goes to storage now,
// not at its next periodic save. (A save script loads in its Awake, so a live one always holds
// the loaded game.)
EMSCRIPTEN_KEEPALIVE void twinkle_page_hidden(void* game) {
    auto* g = static_cast<BrowserGame*>(game);
    if (!g || !g->app || g->app->inFrame()) return;
    for (tw::SaveScript* save : g->app->FindObjectsOfType<tw::SaveScript>()) save->SaveGameData();
    g->app->prefs().Save();
}

// Called by the page with the file the player chose for "Import progress", copied into the
// page's memory (browser/page.js); what it holds is shown and asked about as on the desktop.
// A file too large for any progress is not copied at all: `size` says what it would have been.
EMSCRIPTEN_KEEPALIVE void twinkle_progress_file_chosen(void* game, const char* path, double size) {
    auto* g = static_cast<BrowserGame*>(game);
    if (!g || !g->app || !path) return;
    const std::filesystem::path file = path;
    if (auto* transfer = g->app->FindObjectOfType<tw::ProgressTransfer>(true)) {
        if (size > static_cast<double>(tw::kMaxProgressFileBytes))
            transfer->RefuseProgressFile(file.filename().string(), tw::kProgressFileTooLarge);
        else
            transfer->ImportProgressFile(file);
    }
    std::error_code error;
    std::filesystem::remove(file, error);  // read whole; the archive waits in the game
}
}

// For the browser test and the console: reads the game's state as the driver does, without
// changing it ("dump PATH", "expect PATH Component.field VALUE"), and "point PATH", where an
// object is on the canvas (canvas pixels from its top-left corner). The answer is JSON text
// the caller frees.
extern "C" EMSCRIPTEN_KEEPALIVE char* twinkle_inspect(void* game, const char* line) {
    auto* g = static_cast<BrowserGame*>(game);
    if (!g || !g->app) {  // gone: an import is being put in place
        char* none = static_cast<char*>(std::malloc(40));
        std::strcpy(none, "{\"error\":\"the game is starting again\"}");
        return none;
    }
    auto& app = *g->app;
    std::ostringstream out, err;
    auto words = tw::SplitScriptLine(line ? line : "");
    if (!words || words->empty()) {
        err << "a command: dump PATH, expect PATH Component.field VALUE, or point PATH";
    } else if ((*words)[0] == "point" && words->size() == 2) {
        if (tw::SceneObject* object = app.Find((*words)[1])) {
            const tw::Screen& screen = app.State<tw::Screen>();
            const tw::Vec2 p = tw::ScreenPointOf(app, *object);
            out << "{\"x\":" << p.x + screen.left << ",\"y\":" << screen.height - p.y << "}";
        } else {
            err << "no object at " << (*words)[1];
        }
    } else if ((*words)[0] == "dump" || (*words)[0] == "expect") {
        std::string error;
        tw::AutomationDriver driver(app, out, err);
        const int status = driver.Execute(*words, error);
        if (status != 0) err << (error.empty() ? "failed" : error);
    } else {
        err << "only dump, expect and point are answered here";
    }
    const std::string answer = err.str().empty() ? out.str() : "{\"error\":" + tw::Json(err.str()).dump() + "}";
    char* copy = static_cast<char*>(std::malloc(answer.size() + 1));
    std::memcpy(copy, answer.c_str(), answer.size() + 1);
    return copy;
}

int main() {
    twinkle_js_helpers();
    // Lives as long as the page: the browser's loop never returns to main's caller.
    auto* game = new BrowserGame;
    game->app = std::make_unique<tw::Application>(BrowserOptions());
    // Progress files go through the browser: a download out, a chosen file in.
    game->app->State<tw::BrowserProgressFiles>().chooseFile = [] { EM_ASM(Module.twinkleChooseProgressFile()); };
    // The start screen's own files come with the page; a later scene waits for its own.
    game->app->SetSceneFilesReady(
        [](const std::string& scene) { return twinkle_scene_files_ready(scene.c_str()) != 0; });
    if (!tw::SetUpApplication(*game->app) || !game->app->LoadScene("Play")) {
        EM_ASM(Module.twinkleFailed("The game could not start in this browser."));
        return 1;
    }
    EM_ASM({ Module.twinkleStarted($0); }, game);
    emscripten_set_main_loop_arg(Frame, game, 0, true);
    return 0;
}
