#pragma once
// The folder of the game's own files under the persistent data path: the save game and its
// backup, the baby's file, the remembered look, the presets and the scenes.
#include <filesystem>

namespace tw {

class Application;

inline constexpr const char* kSaveFolderName = "SaveGame";
// The save game's file in that folder.
inline constexpr const char* kSaveFileName = "savegame.save";

std::filesystem::path SaveFolder(const Application& app);

}  // namespace tw
