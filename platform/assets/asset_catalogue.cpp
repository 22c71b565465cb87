/*
 * Loads sprites and texts from the asset pack on a few loader threads and hands the results over
 * at the start of a later frame. A load call looks the address up in the index, starts or joins a
 * read and queues a request; BeginFrame then finishes the requests whose reads are ready. Sprites
 * are shared: loads of one address join a single entry in held_, which stays there until its last
 * holder is released. A label is a group of such sprite loads, delivered when all of them are
 * done. LoadResources stands apart: it blocks and returns its sprites directly.
 */
#include "platform/assets/asset_catalogue.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <exception>
#include <thread>

#include "platform/core/application.h"

namespace tw {

namespace {

constexpr const char* kIndexFile = "index.json";

// hardware_concurrency may return 0 when the count is unknown; the clamp turns that into one
// thread.
unsigned LoaderThreads() { return std::clamp(std::thread::hardware_concurrency(), 1u, 4u); }

// The result of a read, or its exception as a problem, so a throwing decoder fails one load.
template <class Value>
AssetRead<Value> Take(std::future<AssetRead<Value>>& future) {
    // get() empties the future, so Take may be called only once for each read.
    try {
        return future.get();
    } catch (const std::exception& error) {
        AssetRead<Value> read;
        read.problem = error.what();
        return read;
    }
}

template <class Value>
bool Ready(const std::future<AssetRead<Value>>& future) {
    return future.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

// A failed load gets a result too: an empty value, or for a label the sprites that did load.
template <class State, class Value>
void Finish(State& state, Value&& result, bool succeeded) {
    state.result = std::forward<Value>(result);
    state.status = succeeded ? LoadStatus::Succeeded : LoadStatus::Failed;
    state.done = true;
}

}  // namespace

AssetCatalogue::AssetCatalogue(Application& app)
    : app_(app), pack_(app.options().paths.assets), pool_(LoaderThreads()) {
    ReadIndex();
}

AssetCatalogue::~AssetCatalogue() = default;

void AssetCatalogue::ReadIndex() {
    const auto& folder = app_.options().paths.assets;
    // Both early returns leave index_ empty. Loads then find no address and finish as failed
    // through the usual queue, so callers need no special case.
    if (pack_.root().empty()) {
        app_.log().Warning(fmt::format("No asset pack at \"{}\"; every load will fail", folder.string()));
        return;
    }
    auto text = ReadText(pack_, kIndexFile);
    if (!text.problem.empty()) {
        app_.log().Warning("No asset index: " + text.problem + "; every load will fail");
        return;
    }
    index_ = AssetIndex::Parse(text.value, app_.log());
    app_.log().Info(fmt::format("Asset catalogue: {} addresses, {} labels from {}", index_.locations().size(),
                                index_.labels().size(), pack_.root().string()));
}

std::span<const ResourceLocation> AssetCatalogue::Locate(std::string_view address) const {
    // The span points into index_ itself, so it is valid only as long as the index is.
    if (const ResourceLocation* location = index_.Find(address)) return {location, 1};
    return {};
}

std::optional<std::filesystem::path> AssetCatalogue::FilePath(std::string_view address) const {
    const ResourceLocation* location = index_.Find(address);
    if (!location) return std::nullopt;
    return pack_.Resolve(location->file);
}

void AssetCatalogue::NotListed(std::string_view what, std::string_view key) {
    app_.log().Info(fmt::format("Not in the asset catalogue: {} \"{}\"", what, key));
}

// --- loads ----------------------------------------------------------------------------

std::future<AssetRead<SpritePtr>> AssetCatalogue::StartSpriteRead(const ResourceLocation& location, bool keepPixels) {
    // The job runs on another thread, so it takes copies of the file and picture names. It keeps
    // only a pointer to pack_, which must outlive every job in the pool.
    return pool_.Submit([pack = &pack_, file = location.file, name = PictureName(location.address), keepPixels] {
        return ReadSprite(*pack, file, name, keepPixels);
    });
}

SpriteLoad AssetCatalogue::LoadSprite(std::string_view address) { return LoadSprite(address, true); }

SpriteLoad AssetCatalogue::LoadSprite(std::string_view address, bool keepPixels) {
    auto load = std::make_shared<SpriteLoad::State>();
    load->key = std::string(address);
    std::shared_ptr<SpriteEntry> entry;
    if (const ResourceLocation* location = index_.Find(address)) {
        auto held = held_.find(address);
        // Only the first load of an address starts a read. Later ones join its entry, so their
        // keepPixels has no effect.
        if (held == held_.end()) {
            auto fresh = std::make_shared<SpriteEntry>();
            fresh->address = load->key;
            fresh->decoding = StartSpriteRead(*location, keepPixels);
            held = held_.emplace(load->key, std::move(fresh)).first;
        }
        entry = held->second;
        // Each load is a holder of its own: an address loaded twice stays in held_ until both
        // loads are released.
        entry->holders.push_back(load);
    } else {
        NotListed("sprite", address);
    }
    // An unlisted address is queued as well, with a null entry, so its failure also arrives in a
    // later frame and not within this call.
    sprites_.push_back({load, std::move(entry), app_.clock().frameCount});
    return SpriteLoad(std::move(load));
}

SpriteListLoad AssetCatalogue::LoadSpritesByLabel(std::string_view label) {
    auto load = std::make_shared<SpriteListLoad::State>();
    load->key = std::string(label);
    const std::vector<std::string>* addresses = index_.Label(label);
    if (addresses) {
        // Keyed by the load's state, so two loads of the same label hold their members separately.
        // LoadSprite does not touch labelHolds_, which keeps this reference good through the loop
        // below.
        LabelHold& hold = labelHolds_[load.get()];
        hold.load = load;
        hold.members.reserve(addresses->size());
        // A label is a library loaded ahead (the care mode's 55 hold over a thousand pictures):
        // its pictures are checked now and decoded again when first drawn, so memory holds
        // only those on screen.
        for (const std::string& address : *addresses) hold.members.push_back(LoadSprite(address, false));
    } else {
        NotListed("label", label);
    }
    labels_.push_back({load, addresses != nullptr, app_.clock().frameCount});
    return SpriteListLoad(std::move(load));
}

TextLoad AssetCatalogue::LoadText(std::string_view address) {
    auto load = std::make_shared<TextLoad::State>();
    load->key = std::string(address);
    // Stays without a shared state for an unlisted address; DeliverTexts recognises the failure by
    // that.
    std::future<AssetRead<std::string>> reading;
    if (const ResourceLocation* location = index_.Find(address)) {
        reading = pool_.Submit([pack = &pack_, file = location->file] { return ReadText(*pack, file); });
    } else {
        NotListed("text", address);
    }
    texts_.push_back({load, std::move(reading), app_.clock().frameCount});
    return TextLoad(std::move(load));
}

std::vector<SpritePtr> AssetCatalogue::LoadResources(std::string_view folder) {
    std::vector<SpritePtr> sprites;
    const std::vector<std::string>* addresses = index_.ResourceFolder(folder);
    if (!addresses) {
        NotListed("resource folder", folder);
        return sprites;
    }
    // Decoded side by side on the loader threads; this call waits for all of them.
    std::vector<std::pair<const std::string*, std::future<AssetRead<SpritePtr>>>> reads;
    // All reads are started before the first is waited for; waiting inside this loop would decode
    // the pictures one after another.
    for (const std::string& address : *addresses) {
        const ResourceLocation* location = index_.Find(address);
        if (!location) {
            NotListed("sprite", address);
            continue;
        }
        reads.emplace_back(&address, StartSpriteRead(*location, true));
    }
    // The sprites come back in the index's order. One that fails is left out, so the result can be
    // shorter than the folder. They are not entered in held_, so the Release calls do not concern
    // them.
    for (auto& [address, future] : reads) {
        AssetRead<SpritePtr> read = Take(future);
        if (read.value)
            sprites.push_back(std::move(read.value));
        else
            app_.log().Warning(fmt::format("Could not load resource \"{}\": {}", *address, read.problem));
    }
    return sprites;
}

// --- release --------------------------------------------------------------------------

void AssetCatalogue::Release(const SpriteLoad& load) {
    SpriteLoad::State& state = load.state();
    // A second release of the same load must not take away another holder's share.
    if (state.released) return;
    state.released = true;
    auto held = held_.find(state.key);
    if (held == held_.end()) return;  // it failed, or its sprite was let go already
    auto& holders = held->second->holders;
    auto mine = std::find_if(holders.begin(), holders.end(), [&](const auto& h) { return h.lock().get() == &state; });
    if (mine == holders.end()) return;  // a load of an earlier picture of this address
    holders.erase(mine);
    // A load released before delivery still finishes, because its request in sprites_ owns the
    // entry too. A new load of the address meanwhile starts a fresh read.
    if (holders.empty()) held_.erase(held);
}

void AssetCatalogue::Release(const SpriteListLoad& load) {
    load.state().released = true;
    auto hold = labelHolds_.find(&load.state());
    if (hold == labelHolds_.end()) return;
    for (const SpriteLoad& member : hold->second.members) Release(member);
    // A label still loading keeps its member list until it is delivered.
    if (load.IsDone()) labelHolds_.erase(hold);
}

void AssetCatalogue::Release(const TextLoad& load) {
    // Texts are not shared; there is nothing to let go of but the mark.
    load.state().released = true;
}

void AssetCatalogue::Release(std::string_view address) {
    auto held = held_.find(address);
    if (held == held_.end()) return;
    auto& holders = held->second->holders;
    // An entry in held_ has at least one holder, since it gets one when made and is erased with
    // its last, so back() is valid. Marking the load released makes a later Release of that same
    // load do nothing.
    if (auto latest = holders.back().lock()) latest->released = true;
    holders.pop_back();
    if (holders.empty()) held_.erase(held);
}

// --- delivery at the start of a frame ---------------------------------------------------

void AssetCatalogue::BeginFrame() {
    // Only loads asked for in an earlier frame are due, so none finishes in its own frame.
    const long long now = app_.clock().frameCount;
    const bool wait = app_.options().deterministic;
    // Sprites go before labels, so a label whose last picture finishes in this frame is delivered
    // in this frame as well. In deterministic mode a due read is waited for, so the frame of
    // delivery does not depend on thread timing.
    DeliverSprites(now, wait);
    DeliverLabels(now);
    DeliverTexts(now, wait);
    undrawn_.LetGoOfOld(now);
}

bool AssetCatalogue::Resolve(SpriteEntry& entry, bool wait) {
    // Several requests can share one entry. The first to get here takes the read, and the others
    // must not touch the emptied future. True means settled, whether the sprite loaded or not.
    if (entry.resolved) return true;
    if (!wait && !Ready(entry.decoding)) return false;
    AssetRead<SpritePtr> read = Take(entry.decoding);
    entry.resolved = true;
    entry.sprite = std::move(read.value);
    if (!entry.sprite) {
        app_.log().Warning(fmt::format("Could not load sprite \"{}\": {}", entry.address, read.problem));
        // Nothing is kept of a failure: a later load reads the file again.
        if (auto held = held_.find(entry.address); held != held_.end() && held->second.get() == &entry) {
            // Only this very entry is dropped. If its load was released and the address loaded
            // again, held_ has a newer entry, which this failure must leave alone.
            held_.erase(held);
        }
        return true;
    }
    undrawn_.Arrived(entry.sprite->texture, app_.clock().frameCount);
    return true;
}

void AssetCatalogue::DeliverSprites(long long now, bool wait) {
    std::erase_if(sprites_, [&](SpriteRequest& request) {
        if (request.frame >= now) return false;
        // No entry means that the address was not in the index.
        if (!request.entry) {
            Finish(*request.load, SpritePtr{}, false);
            return true;
        }
        // Keep the entry alive: a failed resolve drops it from the held set.
        std::shared_ptr<SpriteEntry> entry = request.entry;
        if (!Resolve(*entry, wait)) return false;
        Finish(*request.load, entry->sprite, entry->sprite != nullptr);
        return true;
    });
}

void AssetCatalogue::DeliverLabels(long long now) {
    std::erase_if(labels_, [&](LabelRequest& request) {
        if (request.frame >= now) return false;
        if (!request.known) {
            Finish(*request.load, std::vector<SpritePtr>{}, false);
            return true;
        }
        // Present for every known label: LoadSpritesByLabel makes the hold, and Release leaves it
        // in place until the load is done.
        auto hold = labelHolds_.find(request.load.get());
        const auto& members = hold->second.members;
        if (!std::all_of(members.begin(), members.end(), [](const SpriteLoad& m) { return m.IsDone(); })) return false;
        std::vector<SpritePtr> delivered;
        delivered.reserve(members.size());
        for (const SpriteLoad& member : members) {
            if (member.Succeeded()) delivered.push_back(member.result());
        }
        // One bad picture fails the whole label but not its result: with 3 members and 1 failure,
        // the status is Failed and the list has 2 sprites. A label without addresses succeeds with
        // an empty list.
        const bool all = delivered.size() == members.size();
        Finish(*request.load, std::move(delivered), all);
        // Release came while the label was loading and left the hold for this step to remove.
        if (request.load->released) labelHolds_.erase(hold);
        return true;
    });
}

void AssetCatalogue::DeliverTexts(long long now, bool wait) {
    std::erase_if(texts_, [&](TextRequest& request) {
        if (request.frame >= now) return false;
        if (!request.reading.valid()) {
            Finish(*request.load, std::string{}, false);
            return true;
        }
        if (!wait && !Ready(request.reading)) return false;
        AssetRead<std::string> read = Take(request.reading);
        if (!read.problem.empty()) {
            app_.log().Warning(fmt::format("Could not load text \"{}\": {}", request.load->key, read.problem));
        }
        // Success is judged by the problem text and not by the value, so an empty file read
        // without a problem succeeds.
        Finish(*request.load, std::move(read.value), read.problem.empty());
        return true;
    });
}

// --------------------------------------------------------------------------------------

AssetCatalogue& InstallAssetCatalogue(Application& app) {
    // A second call returns the catalogue already there, so its held sprites and waiting loads are
    // kept.
    if (auto* installed = app.FindSystem<AssetCatalogue>()) return *installed;
    return app.AddSystem<AssetCatalogue>(app);
}

}  // namespace tw
