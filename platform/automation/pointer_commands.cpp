/*
 * Puts commands for touching and typing into the application's table of driver commands. A handler
 * checks its argument count first, then resolves paths and parses numbers, and calls the gesture
 * code last, so a line it refuses with false has moved nothing and has left its reason in error.
 * The two helpers share that convention: an empty result means error is already filled, and the
 * handler just returns.
 */
#include "platform/automation/pointer_commands.h"

#include "platform/automation/driver_commands.h"
#include "platform/automation/script_number.h"
#include "platform/core/application.h"
#include "platform/ui/pointer_gestures.h"

namespace tw {

namespace {

// Gestures further than this leave any screen; the bound keeps the pixel maths finite.
constexpr double kMaxGesturePixels = 100000;

SceneObject* Object(Application& app, const std::string& path, std::string& error) {
    SceneObject* o = app.Find(path);
    if (!o) error = "no object at " + QuoteScriptWord(path);
    return o;
}

// The index is where the optional STEPS word would stand. A line too short to reach it gets 10
// steps: "drag PATH 5 0" has three arguments, so index 3 is absent. The upper bound of 10000 also
// makes the narrowing to int lossless.
std::optional<int> Steps(const std::vector<std::string>& args, std::size_t index, std::string& error) {
    if (args.size() <= index) return 10;
    auto n = ScriptWholeNumber(args[index], 1, 10000);
    if (!n) {
        error = "STEPS must be a whole number from 1";
        return std::nullopt;
    }
    return static_cast<int>(*n);
}

}  // namespace

// The table keeps one handler per name, so registering a name again replaces its handler.
void RegisterPointerCommands(Application& app) {
    DriverCommands& commands = app.State<DriverCommands>();
    commands.Add("tap", [](Application& a, const std::vector<std::string>& args, std::string& error) {
        if (args.size() != 1) {
            error = "usage: tap PATH";
            return false;
        }
        SceneObject* o = Object(a, args[0], error);
        if (!o) return false;
        Tap(a, ScreenPointOf(a, *o));
        return true;
    });
    // drag rests before the lift (a list stays put), flick lifts on the move (a list glides on).
    using Gesture = void (*)(Application&, Vec2, Vec2, int);
    // Builds the handler that drag and flick share; only the usage text and the gesture function
    // differ. The name is captured as a bare pointer, so it must outlive the table, as a string
    // literal does.
    auto moveBy = [](const char* name, Gesture gesture) {
        return [name, gesture](Application& a, const std::vector<std::string>& args, std::string& error) {
            if (args.size() < 3 || args.size() > 4) {
                error = std::string("usage: ") + name + " PATH DX DY [STEPS] (screen pixels, y up)";
                return false;
            }
            SceneObject* o = Object(a, args[0], error);
            auto dx = ScriptNumber(args[1], -kMaxGesturePixels, kMaxGesturePixels);
            auto dy = ScriptNumber(args[2], -kMaxGesturePixels, kMaxGesturePixels);
            // Tested before the numbers, so a line with both a wrong path and a bad number reports
            // the path.
            if (!o) return false;
            if (!dx || !dy) {
                error = "DX and DY must be numbers of pixels within 100000";
                return false;
            }
            auto steps = Steps(args, 3, error);
            if (!steps) return false;
            gesture(a, ScreenPointOf(a, *o), {static_cast<float>(*dx), static_cast<float>(*dy)}, *steps);
            return true;
        };
    };
    commands.Add("drag", moveBy("drag", &DragGesture));
    commands.Add("flick", moveBy("flick", &FlickGesture));
    commands.Add("drag-to", [](Application& a, const std::vector<std::string>& args, std::string& error) {
        if (args.size() < 2 || args.size() > 3) {
            error = "usage: drag-to PATH TARGET_PATH [STEPS]";
            return false;
        }
        SceneObject* o = Object(a, args[0], error);
        if (!o) return false;
        SceneObject* target = Object(a, args[1], error);
        if (!target) return false;
        auto steps = Steps(args, 2, error);
        if (!steps) return false;
        // DragGesture takes a displacement, not an end point: from (100, 200) to a target at (300,
        // 150) it gets (200, -50). Both points are taken before the drag starts, so a target that
        // moves during it is not followed.
        const Vec2 from = ScreenPointOf(a, *o);
        DragGesture(a, from, ScreenPointOf(a, *target) - from, *steps);
        return true;
    });
    commands.Add("key", [](Application& a, const std::vector<std::string>& args, std::string& error) {
        if (args.size() != 1 || args[0] != "back") {
            error = "usage: key back";
            return false;
        }
        PressBack(a);
        return true;
    });
    commands.Add("type", [](Application& a, const std::vector<std::string>& args, std::string& error) {
        if (args.size() != 1) {
            error = "usage: type TEXT (quote text with spaces)";
            return false;
        }
        TypeText(a, args[0]);
        return true;
    });
}

}  // namespace tw
