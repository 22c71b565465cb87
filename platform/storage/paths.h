#pragma once
// Where the game keeps its files. Every folder can be overridden (tests, the driver).
#include <filesystem>

namespace tw {

struct Paths {
    std::filesystem::path persistentData;  // $XDG_DATA_HOME/twinkleling
    std::filesystem::path config;          // $XDG_CONFIG_HOME/twinkleling
    std::filesystem::path pictures;        // the user's Pictures folder
    std::filesystem::path assets;          // the art and sound pack
    std::filesystem::path data;            // the built-in data tables

    // Defaults from the environment, and the assets/data folders beside the executable.
    static Paths Defaults();
};

}  // namespace tw
