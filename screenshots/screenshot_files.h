#pragma once
// Where pictures go and how they are numbered. A number whose file already exists (the
// preferences were lost, or a file was copied in) is skipped, so no capture ever replaces one.
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace tw {

class Application;
class Log;

struct ScreenshotFiles {
    static constexpr const char* kFolder = "ScreenShots";
    static constexpr const char* kPrefix = "ScreenShot";

    // persistent data path / "ScreenShots"
    static std::filesystem::path Folder(const Application& app);
    // persistent data path / "ScreenShots" / "ScreenShot<n>.png"
    static std::filesystem::path InGameFile(const Application& app, int number);
    // The first number from `start` (at least 0) for which `taken` is false.
    static int FirstFreeNumber(int start, const std::function<bool(int)>& taken);
    // The gallery's pictures: the folder's "*.png" files, newest first ("ScreenShot<n>.png" by
    // falling n, other names after them by name). A file that is not a readable PNG is left
    // out with a warning.
    static std::vector<std::filesystem::path> ListPictures(const std::filesystem::path& folder, Log& log);
    // Moves a file, copying and then removing it when the two places are on different file
    // systems. False (nothing lost: the source stays) when neither works.
    static bool MoveFile(const std::filesystem::path& from, const std::filesystem::path& to, std::string& error);
};

}  // namespace tw
