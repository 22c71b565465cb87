#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "work_list.h"

namespace artgen {

struct RunOptions {
    std::filesystem::path packDir;   // empty: write no pack
    std::filesystem::path sheetDir;  // empty: write no contact sheets
    unsigned threads = 1;
};

struct RunReport {
    std::size_t files = 0;
    std::uintmax_t bytes = 0;
    std::vector<std::string> failures;  // files that could not be written
};

// Runs every job on a pool of threads. Jobs are independent, so the result
// does not depend on the number of threads.
RunReport Run(const WorkList& list, const RunOptions& options);

}  // namespace artgen
