/*
 * Runs a text script against the application, one command per line, and stops at the first line
 * that fails. Run splits each line into words, Execute picks a handler by the first word, and the
 * handler returns a status and fills in an error text that Run prints with the line number. Among
 * the commands carried out here, only frames and wait step the application, always by the fixed
 * deterministic frame. Answers go to the output stream and failures to the error stream.
 */
#include "platform/automation/driver.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <set>
#include <type_traits>
#include <variant>

#include "platform/automation/driver_commands.h"
#include "platform/automation/script_line.h"
#include "platform/automation/script_number.h"
#include "platform/automation/tree_dump.h"
#include "platform/core/application.h"
#include "platform/storage/utf8.h"

namespace tw {

namespace {

// kQuit stays inside the driver: Run turns it into kOk, so its caller sees only 0, 1 or 2.
constexpr int kOk = 0, kExpectationFailed = 1, kBadScript = 2, kQuit = -1;

// Commands the presentation layer brings; until it is there they fail clearly.
const std::set<std::string> kPresentationCommands = {"tap", "drag", "drag-to", "key", "type", "shot"};

// Bounds that keep every command finite: a day of frames, a century on the device clock.
constexpr long long kMaxFrames = 86400LL * GameClock::kDeterministicFrameRate;
// The same day as kMaxFrames, so the frame count that wait computes stays within that bound too.
constexpr double kMaxWaitSeconds = 86400;
constexpr double kMaxClockSeconds = 100.0 * 365.25 * 86400;
// A bad line is shown once, this long at most.
constexpr std::size_t kShownLineCodePoints = 200;

// Cuts by code points, not bytes, so a multi-byte character is not split; the dots appear only
// when something was cut off.
std::string Shown(std::string_view text) {
    const std::string_view cut = FirstCodePoints(text, kShownLineCodePoints);
    return std::string(cut) + (cut.size() < text.size() ? "..." : "");
}

// Compares an inspected value with the script's text: strings without their quotes,
// numbers by value, anything else by its JSON text.
bool SameValue(const Json& actual, const std::string& expected) {
    // Compared before any parsing, so the script word 12 matches the string "12" here and the
    // number 12 below.
    if (actual.is_string()) return actual.get<std::string>() == expected;
    if (actual.is_number()) {
        auto n = ScriptNumber(expected);
        // The tolerance is absolute up to 1 and relative above it: expecting 0.5 allows a
        // difference of 0.000001, expecting 1000 allows 0.001.
        return n && std::fabs(actual.get<double>() - *n) <= 1e-6 * std::max(1.0, std::fabs(*n));
    }
    if (actual.is_null()) return expected == "null";
    // Booleans, arrays and objects are compared as parsed values, so spacing in the script's text
    // does not matter. Text that does not parse matches nothing.
    auto parsed = ParseJson(expected);
    return parsed && *parsed == actual;
}

}  // namespace

AutomationDriver::AutomationDriver(Application& app, std::ostream& out, std::ostream& err)
    : app_(app), out_(out), err_(err) {}

int AutomationDriver::Run(std::istream& script) {
    std::string line;
    int number = 0;
    while (std::getline(script, line)) {
        // Counted before blank lines and # lines are skipped, so a reported number is the line's
        // real place in the script.
        ++number;
        // Including \r makes an empty line of a script with Windows line ends count as blank.
        const auto start = line.find_first_not_of(" \t\r");
        if (start == std::string::npos || line[start] == '#') continue;
        auto words = SplitScriptLine(line);
        std::string error;
        // Stays in force when the line cannot be split, since Execute is then not called.
        int status = kBadScript;
        if (!words)
            error = "a quote is not closed";
        else
            status = Execute(*words, error);
        if (status == kQuit) break;
        if (status != kOk) {
            err_ << "line " << number << ": " << Shown(line) << "\n  " << Shown(error) << std::endl;
            return status;
        }
        // A command may have made the application ask to quit. The rest of the script is then
        // skipped and the run counts as a success, but a failure of that same command has already
        // been returned above.
        if (app_.quitRequested()) break;
    }
    out_.flush();
    return kOk;
}

// The quit request is checked before each step, so a long count ends early, and still with kOk.
int AutomationDriver::Frames(long long count) {
    for (long long i = 0; i < count && !app_.quitRequested(); ++i) app_.Step(GameClock::kDeterministicFrame);
    return kOk;
}

// Expects at least the command word; at(0) throws on an empty list. Built-in names are tested
// first, so a registered handler cannot replace them.
int AutomationDriver::Execute(const std::vector<std::string>& words, std::string& error) {
    const std::string& command = words.at(0);
    const auto argc = words.size() - 1;
    if (command == "quit") return kQuit;
    if (command == "scene") {
        if (argc != 1) {
            error = "usage: scene NAME";
            return kBadScript;
        }
        if (!app_.scenes().Has(words[1])) {
            error = "no scene named " + QuoteScriptWord(words[1]);
            return kBadScript;
        }
        app_.LoadScene(words[1]);
        return kOk;
    }
    if (command == "frames") {
        // A wrong argument count and a bad number both end as nullopt, so one usage text covers
        // them.
        auto n = argc == 1 ? ScriptWholeNumber(words[1], 0, kMaxFrames) : std::nullopt;
        if (!n) {
            error = "usage: frames N (a whole number from 0 to " + std::to_string(kMaxFrames) + ")";
            return kBadScript;
        }
        return Frames(*n);
    }
    if (command == "wait") {
        auto s = argc == 1 ? ScriptNumber(words[1], 0, kMaxWaitSeconds) : std::nullopt;
        if (!s) {
            error = "usage: wait SECONDS (from 0 to " + std::to_string(static_cast<long long>(kMaxWaitSeconds)) + ")";
            return kBadScript;
        }
        // Rounds to the nearest whole frame; a wait shorter than half a frame steps none.
        return Frames(std::llround(*s * GameClock::kDeterministicFrameRate));
    }
    if (command == "clock") return Clock(words, error);
    if (command == "dump") return Dump(words, error);
    if (command == "call") return Call(words, error);
    if (command == "expect") return Expect(words, error);
    if (command == "prefs") return Prefs(words, error);
    if (command == "show" || command == "hide") return ShowOrHide(words, error);
    // Looked up before kPresentationCommands, so a registered tap or key runs, and the message
    // about the absent layer appears only when nobody registered the command.
    if (auto* handler = app_.State<DriverCommands>().Find(command)) {
        const std::vector<std::string> args(words.begin() + 1, words.end());
        return (*handler)(app_, args, error) ? kOk : kBadScript;
    }
    if (kPresentationCommands.count(command)) {
        error = command + ": this build has no presentation layer to carry it out";
        return kBadScript;
    }
    error = "unknown command " + QuoteScriptWord(command);
    return kBadScript;
}

int AutomationDriver::Clock(const std::vector<std::string>& words, std::string& error) {
    // Only a virtual clock can be moved; with any other clock even a well-formed command fails.
    auto* clock = dynamic_cast<VirtualLocalClock*>(&app_.localClock());
    if (!clock) {
        error = "clock: the device clock is the real one in this run";
        return kBadScript;
    }
    if (words.size() == 3 && words[1] == "set") {
        auto t = ParseIsoLocalTime(words[2]);
        if (!t) {
            error = "clock set: expected \"YYYY-MM-DD HH:MM:SS\"";
            return kBadScript;
        }
        clock->Set(*t);
        return kOk;
    }
    // An empty word does no harm here: its [0] reads the terminating NUL, which is neither sign,
    // and control falls through to the usage text.
    if (words.size() == 2 && (words[1][0] == '+' || words[1][0] == '-')) {
        // The sign is cut off first and the rest must lie from 0 up, so "+-5" is refused.
        auto s = ScriptNumber(std::string_view(words[1]).substr(1), 0, kMaxClockSeconds);
        if (!s) {
            error = "clock: expected +SECONDS or -SECONDS, at most a century";
            return kBadScript;
        }
        const double signedSeconds = words[1][0] == '-' ? -*s : *s;
        // Kept to the millisecond: "-1.5" gives 1.5, then -1.5, then an advance of -1500 ms.
        clock->Advance(std::chrono::milliseconds(std::llround(signedSeconds * 1000.0)));
        return kOk;
    }
    error = "usage: clock +S | clock -S | clock set \"YYYY-MM-DD HH:MM:SS\"";
    return kBadScript;
}

// As a scene's own button would: the object's enable or disable hooks run.
int AutomationDriver::ShowOrHide(const std::vector<std::string>& words, std::string& error) {
    if (words.size() != 2) {
        error = "usage: " + words[0] + " PATH";
        return kBadScript;
    }
    SceneObject* object = app_.Find(words[1]);
    if (!object) {
        error = "no object at \"" + words[1] + "\"";
        return kBadScript;
    }
    // Execute sends only show and hide here, so anything other than show means hide.
    object->SetActive(words[0] == "show");
    return kOk;
}

int AutomationDriver::Dump(const std::vector<std::string>& words, std::string& error) {
    if (words.size() > 2) {
        error = "usage: dump [PATH]";
        return kBadScript;
    }
    if (words.size() == 2) {
        SceneObject* object = app_.Find(words[1]);
        if (!object) {
            error = "no object at " + QuoteScriptWord(words[1]);
            return kBadScript;
        }
        DumpTree(*object, out_);
    } else {
        // Without a path every root object is dumped, one after another.
        for (SceneObject* root : app_.Roots()) DumpTree(*root, out_);
    }
    out_.flush();
    return kOk;
}

int AutomationDriver::Call(const std::vector<std::string>& words, std::string& error) {
    if (words.size() < 3) {
        error = "usage: call PATH Component.Operation [ARGS...]";
        return kBadScript;
    }
    SceneObject* object = app_.Find(words[1]);
    if (!object) {
        error = "no object at " + QuoteScriptWord(words[1]);
        return kBadScript;
    }
    const std::string& full = words[2];
    // The part before the first dot picks the component, while the operation is looked up by the
    // whole name. For "AudioSource.SetMute" the dot is at 11, giving the component "AudioSource"
    // and the operation "AudioSource.SetMute".
    const auto dot = full.find('.');
    if (dot == std::string::npos) {
        error = "expected Component.Operation, got " + QuoteScriptWord(full);
        return kBadScript;
    }
    Component* component = object->GetComponentByType(full.substr(0, dot));
    if (!component) {
        error = QuoteScriptWord(words[1]) + " has no " + QuoteScriptWord(full.substr(0, dot));
        return kBadScript;
    }
    const auto* op = app_.operations().Find(full);
    if (!op) {
        error = "no operation " + full;
        return kBadScript;
    }
    // Arguments start at the fourth word and are parsed against the operation's own signature, so
    // a bad one is refused before anything is invoked. With three words the list is empty.
    auto args = OperationRegistry::ParseArgs(*op, {words.begin() + 3, words.end()}, &error);
    if (!args) return kBadScript;
    OpValue result;
    if (!app_.operations().Invoke(*component, full, *args, &error, &result)) return kBadScript;
    // An operation that answers something says it on one line, for scripts to read.
    if (!std::holds_alternative<std::monostate>(result)) {
        Json line;
        line["call"] = full;
        std::visit(
            [&](const auto& value) {
                // std::visit compiles this lambda for every alternative, so the empty one needs a
                // branch that assigns nothing, although the test above keeps it from arriving.
                if constexpr (!std::is_same_v<std::decay_t<decltype(value)>, std::monostate>) line["result"] = value;
            },
            result);
        // An indent of -1 keeps the answer on one line, and replace substitutes invalid UTF-8
        // where the default handler would throw.
        out_ << line.dump(-1, ' ', false, Json::error_handler_t::replace) << std::endl;
    }
    return kOk;
}

// Only a value that differs gives kExpectationFailed. A wrong path, component or field gives
// kBadScript, which tells a broken script from a failed check.
int AutomationDriver::Expect(const std::vector<std::string>& words, std::string& error) {
    if (words.size() != 4) {
        error = "usage: expect PATH Component.field VALUE";
        return kBadScript;
    }
    SceneObject* object = app_.Find(words[1]);
    if (!object) {
        error = "no object at " + QuoteScriptWord(words[1]);
        return kBadScript;
    }
    const auto dot = words[2].find('.');
    if (dot == std::string::npos) {
        error = "expected Component.field, got " + QuoteScriptWord(words[2]);
        return kBadScript;
    }
    Component* component = object->GetComponentByType(words[2].substr(0, dot));
    if (!component) {
        error = QuoteScriptWord(words[1]) + " has no " + QuoteScriptWord(words[2].substr(0, dot));
        return kBadScript;
    }
    const Json state = InspectComponent(*component);
    const std::string field = words[2].substr(dot + 1);
    // Must come before state[field]: on a const Json, reading an absent key with [] is undefined.
    if (!state.contains(field)) {
        error = words[2] + " is not an inspected field";
        return kBadScript;
    }
    if (SameValue(state[field], words[3])) return kOk;
    error = "expected " + words[2] + " to be " + words[3] + ", it is " + state[field].dump();
    return kExpectationFailed;
}

int AutomationDriver::Prefs(const std::vector<std::string>& words, std::string& error) {
    Preferences& prefs = app_.prefs();
    if (words.size() == 1) {
        Json all = Json::object();
        // Each value is written under its stored type, so an int 5 prints as 5 and a string "5"
        // keeps its quotes.
        for (auto& [key, value] : prefs.Entries()) std::visit([&all, &name = key](auto& v) { all[name] = v; }, value);
        out_ << all.dump(-1, ' ', false, Json::error_handler_t::replace) << std::endl;
        return kOk;
    }
    if (words.size() == 5 && words[1] == "set") {
        const std::string& key = words[2];
        const std::string& type = words[3];
        const std::string& value = words[4];
        if (type == "string") {
            prefs.SetString(key, value);
        } else if (type == "int") {
            int v = 0;
            auto [p, ec] = std::from_chars(value.data(), value.data() + value.size(), v);
            // Both tests are needed: ec catches text that is no number or overflows int, while p
            // catches trailing characters, as in "12x", where parsing stops successfully after 12.
            if (ec != std::errc() || p != value.data() + value.size()) {
                error = "not an int: " + QuoteScriptWord(value);
                return kBadScript;
            }
            prefs.SetInt(key, v);
        } else if (type == "float") {
            // Range-checked as a double first, because converting a value beyond float's range
            // would be undefined.
            auto v = ScriptNumber(value, -std::numeric_limits<float>::max(), std::numeric_limits<float>::max());
            if (!v) {
                error = "not a float in range: " + QuoteScriptWord(value);
                return kBadScript;
            }
            prefs.SetFloat(key, static_cast<float>(*v));
        } else {
            error = "prefs set KEY int|float|string VALUE";
            return kBadScript;
        }
        // Reached only after a value was set, since each bad value or type returns earlier and
        // leaves the preferences unsaved.
        prefs.Save();
        return kOk;
    }
    error = "usage: prefs | prefs set KEY int|float|string VALUE";
    return kBadScript;
}

}  // namespace tw
