// fieldcheck ROOT: fails when a component of the game folders (the first word of each line of
// cmake/module-order.txt; platform/ with its parts) has a data member its field list neither
// shows nor hides.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "field_check.h"

namespace fs = std::filesystem;

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: fieldcheck <source folder>\n";
        return 2;
    }
    const fs::path root = argv[1];
    std::ifstream order(root / "cmake" / "module-order.txt");
    if (!order) {
        std::cerr << "fieldcheck: no cmake/module-order.txt under " << root << "\n";
        return 2;
    }
    std::vector<fieldcheck::SourceFile> files;
    for (std::string line; std::getline(order, line);) {
        // "care: platform ..." (or a bare folder name): the folder is the first word.
        const std::string folder = line.substr(0, line.find_first_of(": \t"));
        if (folder.empty() || folder[0] == '#' || folder.find('/') != std::string::npos ||
            !fs::is_directory(root / folder))
            continue;
        for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
            const auto ext = entry.path().extension();
            if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
            std::ifstream in(entry.path(), std::ios::binary);
            std::ostringstream text;
            text << in.rdbuf();
            files.push_back({fs::relative(entry.path(), root).generic_string(), text.str()});
        }
    }
    std::sort(files.begin(), files.end(), [](const auto& a, const auto& b) { return a.path < b.path; });
    const auto problems = fieldcheck::UnlistedMembers(files);
    for (const auto& problem : problems) std::cout << problem << "\n";
    if (!problems.empty()) {
        std::cout << problems.size() << " member(s) missing from their field lists: show them (TW_FIELDS) or mark "
                  << "them f.Hidden(...)\n";
        return 1;
    }
    std::cout << files.size() << " files: every component's members are in its field list\n";
    return 0;
}
