#pragma once
// A tiny asset pack written by the test itself: a few PNGs, some broken files, an index.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/assets/asset_catalogue.h"
#include "platform/render/png_codec.h"
#include "platform/storage/files.h"
#include "platform/storage/json.h"
#include "support/temp_app.h"

namespace tw::testing {

class PackFixture {
public:
    PackFixture() : pack_(folder_.path() / "pack") { std::filesystem::create_directories(pack_); }

    const std::filesystem::path& pack() const { return pack_; }
    const std::filesystem::path& outside() const { return folder_.path(); }
    Json& index() { return index_; }

    // A picture of `width` × `height` in one colour, listed under its own address.
    void AddPicture(const std::string& address, int width = 4, int height = 3, Rgba8 colour = {200, 120, 80, 255}) {
        WritePngFile(pack_ / address, PixelImage(width, height, colour));
        index_["sprites"][address] = address;
    }
    // Any bytes as a file, listed in `section` ("sprites", "texts").
    void AddFile(const std::string& address, const std::string& bytes, const char* section = "sprites") {
        WriteFileAtomic(pack_ / address, bytes, false);
        index_[section][address] = address;
    }
    void AddLabel(const std::string& name, std::vector<std::string> addresses) { index_["labels"][name] = addresses; }
    void AddResources(const std::string& folder, std::vector<std::string> addresses) {
        index_["resources"][folder] = addresses;
    }

    // Writes the index and starts an application over the pack with the catalogue installed.
    AssetCatalogue& Start(bool deterministic = true) {
        WriteFileAtomic(pack_ / "index.json", index_.dump(1), false);
        AppOptions options = TestOptions(folder_.path());
        options.paths.assets = pack_;
        options.deterministic = deterministic;
        app_ = std::make_unique<Application>(options);
        log_ = std::make_unique<LogCapture>(app_->log());
        return InstallAssetCatalogue(*app_);
    }
    Application& app() { return *app_; }
    LogCapture& log() { return *log_; }

private:
    TempFolder folder_;
    std::filesystem::path pack_;
    Json index_ = Json{{"format", 1}};
    std::unique_ptr<Application> app_;
    std::unique_ptr<LogCapture> log_;  // after the application: it goes first
};

}  // namespace tw::testing
