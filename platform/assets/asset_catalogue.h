#pragma once
// The asset catalogue: the pack's index in memory, and asynchronous loads of sprites (by
// address or by label) and text assets. Files are read and decoded on a few loader threads;
// a load finishes on the main thread at the start of a later frame, never inside the call
// that asked. Under the deterministic driver a load asked for in frame N finishes at the
// start of frame N + 1 exactly (the frame waits for its decoding).
//
//   SpriteLoad load = assets.LoadSprite("Assets/Clothes/Doll/Hair/3.png");
//   co_await WaitFor(load);
//   if (load.Succeeded()) image.sprite = load.result();   // named "3"
//
// Loads of one address share one sprite and texture until every one of them is released;
// nothing is released implicitly. A failed load (address not in the index, file missing or
// not a PNG) logs a warning naming the file and never holds up the others.
#include <filesystem>
#include <future>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/assets/asset_index.h"
#include "platform/assets/asset_load.h"
#include "platform/assets/asset_reader.h"
#include "platform/assets/pack_folder.h"
#include "platform/core/frame_system.h"
#include "platform/tasks/worker_pool.h"

namespace tw {

class Application;

class AssetCatalogue : public FrameSystem {
public:
    // Reads "index.json" from the pack folder (the options' assets path).
    explicit AssetCatalogue(Application& app);
    ~AssetCatalogue() override;

    // Where the pack keeps an address: one location, or none when it has no such asset.
    // Answered from memory; a listing asks a thousand of these in one step.
    std::span<const ResourceLocation> Locate(std::string_view address) const;
    bool Exists(std::string_view address) const { return !Locate(address).empty(); }
    // The file of a listed address on disk, checked to lie inside the pack (for sounds,
    // which are played from their files); nullopt otherwise.
    std::optional<std::filesystem::path> FilePath(std::string_view address) const;

    SpriteLoad LoadSprite(std::string_view address);
    // Every sprite of a label, in the order the index lists them. It fails when the label
    // is unknown or any of its sprites fails; the sprites that loaded are delivered anyway.
    SpriteListLoad LoadSpritesByLabel(std::string_view label);
    TextLoad LoadText(std::string_view address);

    // Ends a load's hold on its sprite; releasing twice does nothing.
    void Release(const SpriteLoad& load);
    void Release(const SpriteListLoad& load);
    void Release(const TextLoad& load);
    // Releases one load of `address`, the latest one still held.
    void Release(std::string_view address);

    // The built-in resources of a folder ("Icones/SknIcon"): its sprites, loaded before
    // returning, in index order; those that fail are left out with a warning.
    std::vector<SpritePtr> LoadResources(std::string_view folder);

    const AssetIndex& index() const { return index_; }
    const PackFolder& pack() const { return pack_; }
    std::size_t pendingCount() const { return sprites_.size() + labels_.size() + texts_.size(); }
    // Addresses whose sprite is held (or being decoded) for some load.
    std::size_t heldCount() const { return held_.size(); }

    void BeginFrame() override;

private:
    // One address's sprite, shared by all its loads while any of them holds it.
    struct SpriteEntry {
        std::string address;
        std::future<AssetRead<SpritePtr>> decoding;
        bool resolved = false;
        SpritePtr sprite;
        std::vector<std::weak_ptr<SpriteLoad::State>> holders;  // one per unreleased load
    };
    struct SpriteRequest {
        std::shared_ptr<SpriteLoad::State> load;
        std::shared_ptr<SpriteEntry> entry;  // null: the address is not in the index
        long long frame;
    };
    struct LabelRequest {
        std::shared_ptr<SpriteListLoad::State> load;
        bool known;
        long long frame;
    };
    struct TextRequest {
        std::shared_ptr<TextLoad::State> load;
        std::future<AssetRead<std::string>> reading;  // not valid: not in the index
        long long frame;
    };

    void ReadIndex();
    std::future<AssetRead<SpritePtr>> StartSpriteRead(const ResourceLocation& location, bool keepPixels);
    SpriteLoad LoadSprite(std::string_view address, bool keepPixels);
    bool Resolve(SpriteEntry& entry, bool wait);
    void DeliverSprites(long long now, bool wait);
    void DeliverLabels(long long now);
    void DeliverTexts(long long now, bool wait);
    void NotListed(std::string_view what, std::string_view key);

    Application& app_;
    PackFolder pack_;
    AssetIndex index_;
    StringMap<std::shared_ptr<SpriteEntry>> held_;
    std::vector<SpriteRequest> sprites_;
    std::vector<LabelRequest> labels_;
    std::vector<TextRequest> texts_;
    // The sprite loads of each label load until it is released (which releases them).
    struct LabelHold {
        std::shared_ptr<SpriteListLoad::State> load;  // keeps the key's address unique
        std::vector<SpriteLoad> members;
    };
    std::unordered_map<const SpriteListLoad::State*, LabelHold> labelHolds_;
    WorkerPool pool_;  // last: its threads stop before the pack and the entries go
};

// Adds the catalogue to the application's frame systems (once) and returns it.
AssetCatalogue& InstallAssetCatalogue(Application& app);

}  // namespace tw
