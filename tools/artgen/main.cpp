// artgen: draws the game's own art and sound pack.
//
//   artgen [--jobs N] [--sheets SHEET_DIR] [PACK_DIR]
//   artgen --icons ICON_DIR
//
// PACK_DIR receives the pictures, sounds and index.json; SHEET_DIR receives one
// contact-sheet PNG per category, plus composed characters; ICON_DIR the desktop icon
// in the hicolor theme's sizes.
#include <sched.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

#include "app_icon.h"
#include "runner.h"
#include "work_list.h"

namespace {

// The cores this process may run on (taskset and containers narrow them).
unsigned UsableCores() {
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof(set), &set) == 0 && CPU_COUNT(&set) > 0)
        return static_cast<unsigned>(CPU_COUNT(&set));
    return std::max(1u, std::thread::hardware_concurrency());
}

int Usage() {
    std::fprintf(stderr, "usage: artgen [--jobs N] [--sheets SHEET_DIR] [PACK_DIR]\n       artgen --icons ICON_DIR\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::string(argv[1]) == "--icons") return artgen::WriteAppIcons(argv[2]) ? 0 : 1;
    artgen::RunOptions options;
    options.threads = UsableCores();
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--jobs" && i + 1 < argc) {
            const int jobs = std::atoi(argv[++i]);
            if (jobs < 1) return Usage();
            options.threads = static_cast<unsigned>(jobs);
        } else if (arg == "--sheets" && i + 1 < argc) {
            options.sheetDir = argv[++i];
        } else if (!arg.empty() && arg[0] != '-' && options.packDir.empty()) {
            options.packDir = arg;
        } else {
            return Usage();
        }
    }
    if (options.packDir.empty() && options.sheetDir.empty()) return Usage();

    const auto start = std::chrono::steady_clock::now();
    artgen::WorkList list = artgen::BuildWorkList();
    if (!options.sheetDir.empty()) artgen::AddPreviews(list);
    const artgen::RunReport report = artgen::Run(list, options);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

    for (const std::string& file : report.failures) std::fprintf(stderr, "artgen: could not write %s\n", file.c_str());
    std::printf("artgen: %zu files, %.1f MB, %.1f s on %u threads\n", report.files,
                static_cast<double>(report.bytes) / (1024.0 * 1024.0), seconds, options.threads);
    return report.failures.empty() ? 0 : 1;
}
