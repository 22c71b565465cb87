/*
 * Turns a work list into files: worker threads render the pictures, icons and sounds, then the
 * calling thread writes the index and the contact sheets. The workers share one atomic counter,
 * from which each takes its next job, and report every written or failed file to a locked tally.
 * Thumbnails need no lock, as each picture has a slot of its own. Folders must exist before the
 * workers start, and the workers must be joined before the thumbnails or the tally are read.
 */
#include "runner.h"

#include <atomic>
#include <mutex>
#include <optional>
#include <set>
#include <thread>

#include "canvas.h"
#include "contact_sheet.h"
#include "index_writer.h"
#include "png_writer.h"
#include "wav_writer.h"

namespace artgen {
namespace {

constexpr int kIconSide = 128;
constexpr int kIconPadding = 10;

// Cover and Contain return from the switch and take no notice of iconCrop. Crop and None leave it
// and continue below, where a crop given by the job wins over the bounds of what was drawn.
Canvas FittedIcon(const Canvas& picture, const PictureJob& job) {
    switch (job.icon) {
        case IconStyle::Cover:
            return CoverSquare(picture, kIconSide, 18);
        case IconStyle::Contain:
            // The bounds are those of the whole canvas, so empty margins around the drawing stay
            // part of the icon.
            return FitIntoSquare(picture, PixelBounds{0, 0, picture.Width(), picture.Height()}, kIconSide, 4);
        case IconStyle::Crop:
        case IconStyle::None:
            break;
    }
    if (!job.iconCrop.Empty()) return FitIntoSquare(picture, job.iconCrop, kIconSide, kIconPadding);
    // Small pieces (a beauty mark, freckles) are shown with some room around
    // them rather than blown up into a blur.
    return FitIntoSquare(picture, AtLeast(picture.OpaqueBounds(), 96), kIconSide, kIconPadding);
}

// The backdrop has to be drawn first, since the icon is painted over it and lets it show wherever
// the icon is transparent.
Canvas MakeIcon(const Canvas& picture, const PictureJob& job) {
    Canvas icon = FittedIcon(picture, job);
    if (!job.iconBackdrop) return icon;
    Canvas backed(kIconSide, kIconSide);
    job.iconBackdrop(backed.Context(), kIconSide);
    cairo_set_source_surface(backed.Context(), icon.Surface(), 0, 0);
    cairo_paint(backed.Context());
    return backed;
}

class Results {
public:
    // The size is read before the lock is taken, so other threads don't wait on the disk. If it
    // can't be read, the file still counts but adds no bytes.
    void Wrote(const std::filesystem::path& file) {
        std::error_code ec;
        const auto size = std::filesystem::file_size(file, ec);
        std::lock_guard lock(mutex_);
        ++report_.files;
        if (!ec) report_.bytes += size;
    }
    void Failed(const std::filesystem::path& file) {
        std::lock_guard lock(mutex_);
        report_.failures.push_back(file.string());
    }
    // Moves the report out without locking, so call it once, after the workers have been joined.
    RunReport Take() { return std::move(report_); }

private:
    std::mutex mutex_;
    RunReport report_;
};

// Made up front, so the threads only write files. A folder that cannot be
// made shows up as the files in it failing.
void CreateFolders(const WorkList& list, const std::filesystem::path& root) {
    // A set, because many jobs share a folder: "a/b/1.png" and "a/b/2.png" both give root/a/b,
    // which is then created once.
    std::set<std::filesystem::path> folders;
    for (const PictureJob& job : list.pictures) {
        if (!job.address.empty()) folders.insert((root / job.address).parent_path());
        if (!job.iconAddress.empty()) folders.insert((root / job.iconAddress).parent_path());
    }
    for (const SoundJob& job : list.sounds) folders.insert((root / job.address).parent_path());
    std::error_code ignored;
    for (const auto& folder : folders) std::filesystem::create_directories(folder, ignored);
}

}  // namespace

RunReport Run(const WorkList& list, const RunOptions& options) {
    const bool writePack = !options.packDir.empty();
    const bool writeSheets = !options.sheetDir.empty();
    if (writePack) CreateFolders(list, options.packDir);
    std::error_code ignored;
    if (writeSheets) std::filesystem::create_directories(options.sheetDir, ignored);

    Results results;
    // Sized before the threads start, so each worker can assign its own element while the vector
    // itself never grows or moves.
    std::vector<std::optional<Canvas>> thumbnails(writeSheets ? list.pictures.size() : 0);
    // Sounds first: the music loops are the longest single jobs.
    const std::size_t soundCount = writePack ? list.sounds.size() : 0;
    // One range of numbers covers both kinds of job. With 3 sounds and 5 pictures the total is 8,
    // and job 4 is picture 1. Without a pack no sound is made, so the pictures start at 0.
    const std::size_t total = soundCount + list.pictures.size();
    std::atomic<std::size_t> next{0};

    auto work = [&] {
        // The increment hands back the old value, so no two threads get the same job. A worker
        // stops at the first number past the end.
        for (std::size_t i = next++; i < total; i = next++) {
            if (i < soundCount) {
                const SoundJob& job = list.sounds[i];
                const auto file = options.packDir / job.address;
                if (WriteWav(job.make(), file))
                    results.Wrote(file);
                else
                    results.Failed(file);
                continue;
            }
            const std::size_t index = i - soundCount;
            const PictureJob& job = list.pictures[index];
            Canvas picture(job.width, job.height);
            job.draw(picture.Context());
            // Made even when no pack is written, because the contact sheet may show the icon in
            // place of the picture.
            std::optional<Canvas> icon;
            if (job.icon != IconStyle::None) icon = MakeIcon(picture, job);
            if (writePack && !job.address.empty()) {
                const auto file = options.packDir / job.address;
                if (WritePng(picture, file))
                    results.Wrote(file);
                else
                    results.Failed(file);
                if (icon && !job.iconAddress.empty()) {
                    const auto iconFile = options.packDir / job.iconAddress;
                    if (WritePng(*icon, iconFile))
                        results.Wrote(iconFile);
                    else
                        results.Failed(iconFile);
                }
            }
            if (writeSheets) {
                // A cell of up to 128 pixels is filled from the icon, if there is one. A cell of
                // 200 takes the full picture instead, so that the icon is not enlarged.
                thumbnails[index] = Thumbnail(icon && job.sheetCell <= kIconSide ? *icon : picture,
                                              icon.has_value() && job.sheetCell <= kIconSide, job.sheetCell);
                // Only the thumbnail is tinted; the picture and icon files were written from their
                // own canvases.
                if (job.tintOnSheet) TintCanvas(*thumbnails[index], DefaultHairTint());
            }
        }
    };
    std::vector<std::thread> pool;
    // Zero is raised to one, as an empty pool would leave every job undone.
    const unsigned threads = options.threads == 0 ? 1 : options.threads;
    for (unsigned t = 0; t < threads; ++t) pool.emplace_back(work);
    // From here on this is the only thread using the thumbnails and the results.
    for (auto& thread : pool) thread.join();

    if (writePack) {
        const auto indexFile = options.packDir / "index.json";
        if (WriteIndex(list, indexFile))
            results.Wrote(indexFile);
        else
            results.Failed(indexFile);
    }
    if (writeSheets) {
        for (const auto& file : WriteContactSheets(list, thumbnails, options.sheetDir)) results.Wrote(file);
    }
    return results.Take();
}

}  // namespace artgen
