/*
 * Names, numbers, lists and moves the picture files. The listing checks each file's first bytes
 * and uses the number in its name for sorting, while the move falls back to copying when source
 * and destination are on different file systems.
 */
#include "screenshots/screenshot_files.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <limits>
#include <optional>

#include "platform/core/application.h"
#include "platform/log/log.h"
#include "platform/storage/files.h"

namespace tw {

namespace fs = std::filesystem;

namespace {

// The n of "ScreenShot<n>.png", when the name is exactly that.
std::optional<int> NumberOf(const fs::path& file) {
    const std::string name = file.filename().string();
    const std::string prefix = ScreenshotFiles::kPrefix;
    // The 4 is the length of ".png"; a name with nothing between prefix and extension is refused
    // too.
    if (name.size() <= prefix.size() + 4 || name.compare(0, prefix.size(), prefix) != 0) return std::nullopt;
    if (name.compare(name.size() - 4, 4, ".png") != 0) return std::nullopt;
    const char* first = name.data() + prefix.size();
    const char* last = name.data() + name.size() - 4;
    int number = 0;
    const auto [end, error] = std::from_chars(first, last, number);
    // The digits must fill the whole gap and fit an int: "12" passes, while "12a", "-3" and
    // "99999999999" do not.
    if (error != std::errc() || end != last || number < 0) return std::nullopt;
    return number;
}

// The PNG signature and a header chunk: enough to leave out what is plainly not a picture
// without decoding it.
bool LooksLikePng(const fs::path& file) {
    static constexpr unsigned char kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::ifstream in(file, std::ios::binary);
    char head[16] = {};
    // A file shorter than 16 bytes fails here. Those bytes are the 8 of the signature, 4 of chunk
    // length and 4 of chunk type, hence the offset 12 below.
    if (!in.read(head, sizeof head)) return false;
    return std::equal(std::begin(kSignature), std::end(kSignature), reinterpret_cast<unsigned char*>(head)) &&
           std::string_view(head + 12, 4) == "IHDR";
}

}  // namespace

fs::path ScreenshotFiles::Folder(const Application& app) { return app.options().paths.persistentData / kFolder; }

fs::path ScreenshotFiles::InGameFile(const Application& app, int number) {
    return Folder(app) / (std::string(kPrefix) + std::to_string(number) + ".png");
}

// A negative start counts as 0. The search ends at the largest int, which is returned without
// asking whether it is taken.
int ScreenshotFiles::FirstFreeNumber(int start, const std::function<bool(int)>& taken) {
    int number = std::max(start, 0);
    while (number < std::numeric_limits<int>::max() && taken(number)) ++number;
    return number;
}

std::vector<fs::path> ScreenshotFiles::ListPictures(const fs::path& folder, Log& log) {
    std::vector<fs::path> pictures;
    std::error_code error;
    // A folder that cannot be opened gives an empty list, and an error during the walk ends it
    // with the pictures found so far.
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        const fs::path& file = it->path();
        if (file.extension() != ".png" || !it->is_regular_file(error)) continue;
        if (!LooksLikePng(file)) {
            log.Warning("Not a picture, left out of the gallery: " + file.string());
            continue;
        }
        pictures.push_back(file);
    }
    // Numbered pictures come first, highest number first, and compare as numbers: 10, 9, 2. Other
    // names follow alphabetically.
    std::sort(pictures.begin(), pictures.end(), [](const fs::path& a, const fs::path& b) {
        const auto na = NumberOf(a), nb = NumberOf(b);
        if (na && nb) return *na > *nb;
        if (na || nb) return na.has_value();
        return a.filename() < b.filename();
    });
    return pictures;
}

bool ScreenshotFiles::MoveFile(const fs::path& from, const fs::path& to, std::string& problem) {
    // Asked before anything is touched, since the renames below can replace a file at `to`.
    if (!MayReplace(to, &problem)) return false;
    std::error_code error;
    fs::rename(from, to, error);
    if (!error) return true;
    if (error != std::errc::cross_device_link) {
        problem = error.message();
        return false;
    }
    // Another file system: copy under a temporary name, then rename, so the destination is
    // never half a picture.
    const fs::path partial = to.string() + ".part";
    fs::copy_file(from, partial, fs::copy_options::overwrite_existing, error);
    if (!error) fs::rename(partial, to, error);
    if (error) {
        // The message is kept first because the clean-up reuses `error`.
        problem = error.message();
        fs::remove(partial, error);
        return false;
    }
    // The picture has already arrived, so failing to remove the source does not fail the move.
    fs::remove(from, error);
    return true;
}

}  // namespace tw
