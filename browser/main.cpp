// Twinkleling in a web browser: the page's script has mounted the browser's storage and
// fetched the start-up files before main() runs; the frames come from the browser.
#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <sstream>

#include "app/application_setup.h"
#include "catalogue/save_script.h"
#include "platform/automation/driver.h"
#include "platform/automation/script_line.h"
#include "platform/core/application.h"
#include "platform/render/screen.h"
#include "platform/storage/json.h"
#include "platform/ui/pointer_gestures.h"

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

struct BrowserGame {
    std::unique_ptr<tw::Application> app;
    double lastFrame = 0;
};

void Frame(void* game) {
    auto& g = *static_cast<BrowserGame*>(game);
    const double now = emscripten_get_now() / 1000.0;
    // A tab in the background gets no frames; the first one back is not a long step.
    const double dt = g.lastFrame == 0 ? 1.0 / 60 : std::min(now - g.lastFrame, 0.25);
    g.lastFrame = now;
    g.app->Step(dt);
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
}

// For the browser test and the console: reads the game's state as the driver does, without
// changing it ("dump PATH", "expect PATH Component.field VALUE"), and "point PATH", where an
// object is on the canvas (canvas pixels from its top-left corner). The answer is JSON text
// the caller frees.
extern "C" EMSCRIPTEN_KEEPALIVE char* twinkle_inspect(void* game, const char* line) {
    auto& app = *static_cast<BrowserGame*>(game)->app;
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
    if (!tw::SetUpApplication(*game->app) || !game->app->LoadScene("Play")) {
        EM_ASM(Module.twinkleFailed("The game could not start in this browser."));
        return 1;
    }
    EM_ASM({ Module.twinkleStarted($0); }, game);
    emscripten_set_main_loop_arg(Frame, game, 0, true);
    return 0;
}
