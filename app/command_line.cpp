/*
 * Turns the argument list into a CommandLine, or into nullopt and an error text. ParseCommandLine
 * goes from left to right and stops at the first bad argument; an option given twice keeps its
 * last value. Whatever depends on several options together is worked out after the loop, so their
 * order does not matter. ParseScreenSize can also be used alone and reports failure without a
 * text.
 */
#include "app/command_line.h"

#include <charconv>

namespace tw {

namespace {

// Exactly two whole decimal numbers joined by one "x".
std::optional<int> Side(std::string_view text) {
    int side = 0;
    // from_chars skips no spaces, takes no plus sign and reports overflow as an error. The end
    // must also reach the end of the text, so "540p" is refused although 540 was read.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), side);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    // Both bounds are allowed: 64 and 4096 pass, 63 and 4097 do not. Negative numbers parse but
    // fail here.
    if (side < kMinScreenSide || side > kMaxScreenSide) return std::nullopt;
    return side;
}

}  // namespace

// Splits at the first lower-case "x", so "540x960" gives 540 and 960. In "540x960x2" the second
// part is "960x2", which Side refuses; "x960" fails on its empty width.
std::optional<std::pair<int, int>> ParseScreenSize(std::string_view text) {
    const auto x = text.find('x');
    if (x == std::string_view::npos) return std::nullopt;
    const auto width = Side(text.substr(0, x));
    const auto height = Side(text.substr(x + 1));
    if (!width || !height) return std::nullopt;
    return std::pair{*width, *height};
}

const char* CommandLineUsage() {
    return "usage: twinkleling [--headless] [--data-dir DIR] [--config-dir DIR] [--pictures-dir DIR]\n"
           "                   [--assets DIR] [--app-version X.Y.Z] [--language LANG]\n"
           "                   [--now \"YYYY-MM-DD HH:MM:SS\"] [--ads always|never|instant]\n"
           "                   [--screen WxH] [--scene NAME] [--script FILE|-]\n"
           "       twinkleling [--data-dir DIR] [--config-dir DIR] --export FILE | --import FILE\n";
}

std::optional<CommandLine> ParseCommandLine(const std::vector<std::string>& args, std::string& error) {
    CommandLine cl;
    cl.options.paths = Paths::Defaults();
    cl.options.headless = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Takes the next argument and moves i on to it, so the loop's own step then passes over
        // it. The argument is taken whatever it looks like: "--script --headless" names a script
        // called "--headless". The reference a was bound before the move, so it still names the
        // option.
        auto value = [&]() -> std::optional<std::string> {
            if (i + 1 >= args.size()) {
                error = a + " needs a value";
                return std::nullopt;
            }
            return args[++i];
        };
        // Help and version only set a flag and parsing goes on, so a bad argument after --help
        // still ends in an error.
        if (a == "--help" || a == "-h")
            cl.help = true;
        else if (a == "--version")
            cl.version = true;
        else if (a == "--headless")
            cl.options.headless = true;
        else if (a == "--data-dir") {
            auto v = value();
            if (!v) return std::nullopt;
            cl.options.paths.persistentData = *v;
        } else if (a == "--config-dir") {
            auto v = value();
            if (!v) return std::nullopt;
            cl.options.paths.config = *v;
        } else if (a == "--pictures-dir") {
            auto v = value();
            if (!v) return std::nullopt;
            cl.options.paths.pictures = *v;
        } else if (a == "--assets") {
            auto v = value();
            if (!v) return std::nullopt;
            cl.options.paths.assets = *v;
        } else if (a == "--app-version") {
            auto v = value();
            if (!v) return std::nullopt;
            cl.options.appVersion = *v;
        } else if (a == "--language") {
            auto v = value();
            if (!v) return std::nullopt;
            cl.options.language = *v;
        } else if (a == "--scene") {
            auto v = value();
            if (!v) return std::nullopt;
            cl.scene = *v;
        } else if (a == "--export" || a == "--import") {
            // Both options share this branch, and the name in a picks which file field is set.
            auto v = value();
            if (!v) return std::nullopt;
            (a == "--export" ? cl.exportFile : cl.importFile) = *v;
        } else if (a == "--script") {
            auto v = value();
            if (!v) return std::nullopt;
            cl.script = *v;
        } else if (a == "--now") {
            auto v = value();
            if (!v) return std::nullopt;
            cl.options.now = ParseIsoLocalTime(*v);
            if (!cl.options.now) {
                error = "--now expects \"YYYY-MM-DD HH:MM:SS\", got \"" + *v + "\"";
                return std::nullopt;
            }
        } else if (a == "--ads") {
            auto v = value();
            if (!v) return std::nullopt;
            // The match is exact and case-sensitive. A probability such as "0.8", which
            // AdsSettings::kFill may hold, is refused here.
            if (*v != "always" && *v != "never" && *v != "instant") {
                error = "--ads expects always, never or instant";
                return std::nullopt;
            }
            cl.options.ads = *v;
        } else if (a == "--screen") {
            auto v = value();
            if (!v) return std::nullopt;
            const auto size = ParseScreenSize(*v);
            const bool ok = size.has_value();
            if (!ok) {
                error = "--screen expects WxH with sides from " + std::to_string(kMinScreenSide) + " to " +
                        std::to_string(kMaxScreenSide) + ", for example 540x960";
                return std::nullopt;
            }
            cl.options.screenWidth = size->first;
            cl.options.screenHeight = size->second;
        } else {
            error = "unknown argument \"" + a + "\"";
            return std::nullopt;
        }
    }
    // RunProgressCommand handles an export first and then returns, so with both set the import
    // would be silently left out.
    if (cl.exportFile && cl.importFile) {
        error = "--export and --import cannot be used together";
        return std::nullopt;
    }
    // Headless runs and scripts are exact: 1/30 s frames and a virtual device clock.
    cl.options.deterministic = cl.options.headless || cl.script.has_value() || cl.options.now.has_value();
    // Only a script sets this. --headless or --now alone makes the run deterministic but leaves
    // testScenes off.
    cl.options.testScenes = cl.script.has_value();
    return cl;
}

}  // namespace tw
