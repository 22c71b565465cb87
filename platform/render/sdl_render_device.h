#pragma once
// RenderDevice over an SDL_Renderer: a window's (accelerated where possible) or a software
// renderer on a memory surface. Textures are uploaded on first use, at the size they are
// drawn at (made on a preparing thread), and refreshed when their version changes; the
// screen frame lives in a target texture (window) or the surface itself
// (headless), so an unchanged frame need not be drawn again. The screen's plan of SDL calls is
// kept while the frames asked for stay the same and no copy has come or gone since.
#include <SDL.h>

#include <future>
#include <memory>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/render/draw_ops.h"
#include "platform/render/prepared_pixels.h"
#include "platform/render/render_device.h"
#include "platform/tasks/worker_pool.h"

namespace tw {

class SdlRenderDevice : public RenderDevice {
public:
    static std::unique_ptr<SdlRenderDevice> Headless(int width, int height, std::string* error);
    static std::unique_ptr<SdlRenderDevice> Windowed(const WindowSettings& settings, std::string* error);
    ~SdlRenderDevice() override;
    SdlRenderDevice(const SdlRenderDevice&) = delete;
    SdlRenderDevice& operator=(const SdlRenderDevice&) = delete;

    int width() const override;
    int height() const override;
    bool headless() const override { return window_ == nullptr; }
    bool DrawFrame(const DrawList& list, bool waitForPictures) override;
    PixelImage DrawOffscreen(const DrawList& list, int width, int height) override;
    PixelImage ReadFrame() override;
    void Present() override;
    void Resize(int width, int height) override;
    void ReleaseUnused() override;
    void SetUploadBytesPerFrame(std::size_t bytes) override { uploadBytesPerFrame_ = bytes; }

    SDL_Window* window() const { return window_; }
    SDL_Renderer* renderer() const { return renderer_; }
    // What the last draw asked SDL to do (ops point into its list) and the colour it cleared
    // to first, if it did: benchmarks replay it on a bare renderer.
    const std::vector<DrawOp>& lastOps() const { return *lastOps_; }
    std::optional<Rgba8> lastClear() const { return cleared_; }
    // Window points to drawable pixels (2 on a typical high-DPI screen, 1 headless).
    float PixelsPerPoint() const;
    // Bytes of every uploaded copy, drawn lately or not: benchmarks weigh the device's part
    // of the memory.
    std::size_t CopyBytes() const;

private:
    SdlRenderDevice() = default;
    bool EnsureFrameTarget();
    // One uploaded copy of a texture at one size: its own, or the size it is drawn at; a
    // variant also has its tint multiplied in and its turn (hundredths of a degree) made.
    static constexpr std::uint32_t kUntinted = 0xFFFFFF;
    struct CopyKey {
        const Texture* texture;
        int width, height;
        std::uint32_t tint = kUntinted;  // R G B
        int turn = 0;
        bool mirror = false;
        bool Plain() const { return tint == kUntinted && turn == 0 && !mirror; }
        friend bool operator==(const CopyKey&, const CopyKey&) = default;
    };
    struct CopyKeyHash {
        // Mixed in 64 bits whatever size_t is: the tint's shift by 32 would be undefined in a
        // 32-bit size_t (the browser's), and the table's hashes of one key would disagree.
        std::size_t operator()(const CopyKey& k) const {
            const std::uint64_t mixed =
                static_cast<std::uint64_t>(std::hash<const void*>()(k.texture)) ^
                (static_cast<std::uint64_t>(k.width) << 20) ^ static_cast<std::uint64_t>(k.height) ^
                (static_cast<std::uint64_t>(k.tint) << 32) ^ (static_cast<std::uint64_t>(k.turn) * 0x9E3779B1u) ^
                (k.mirror ? 0x5bd1e995u : 0u);
            return static_cast<std::size_t>(mixed ^ (mixed >> 32));
        }
    };
    struct Uploaded {
        std::weak_ptr<const Texture> owner;
        SDL_Texture* texture = nullptr;
        std::uint64_t version = 0;
        bool opaque = false;
        int width = 0, height = 0;
        SDL_Rect content{0, 0, 0, 0};  // the part with any pixel not fully transparent
        // A turned copy: where the picture's centre lies, and the bands it is drawn in.
        double pivotX = 0, pivotY = 0;
        std::vector<SDL_Rect> bands;
        long long lastUsed = 0;
    };
    // Pixels of a copy being made on a preparing thread, or made and waiting for upload room.
    struct Preparing {
        std::weak_ptr<const Texture> owner;
        std::uint64_t version = 0;
        std::future<std::optional<PreparedPixels>> pixels;
        std::optional<PreparedPixels> ready;
        bool done = false;
    };
    // The copy of `texture` at width × height, uploading or starting to prepare it; null
    // while it is not there yet (the frame is then incomplete).
    Uploaded* CopyAt(const TexturePtr& texture, int width, int height);
    // A tinted or turned copy: there, made now when this draw waits, or prepared once it is
    // asked for two draws running; null meanwhile (the op is drawn by SDL as before).
    Uploaded* VariantAt(const CopyKey& key, const TexturePtr& texture);
    // The variant an op is drawn from, if it wants one.
    static std::optional<CopyKey> VariantKey(const DrawOp& op);
    // `op`, a turned picture, as plain copies of the bands of `copy`, its turned variant.
    static void AddTurnedCopy(const DrawOp& op, const Uploaded& copy, std::vector<DrawOp>& out);
    Uploaded* Find(const CopyKey& key, const TexturePtr& texture);
    Uploaded* AnyCopyOf(const TexturePtr& texture);
    Uploaded* TakePrepared(const CopyKey& key, const TexturePtr& texture);
    Uploaded* Use(Uploaded* copy);
    // Any copy made or let go: plans that point at copies are made again.
    void CopiesChanged() { ++copiesEpoch_; }
    bool FramePlanHolds(const DrawList& list, int targetWidth, int targetHeight) const;
    bool KnownOpaque(const TexturePtr& texture) const;
    // The size of the copy a copy op is drawn from: the size its picture appears at.
    static std::pair<int, int> CopySize(const DrawOp& op);
    Uploaded* UploadNow(const CopyKey& key, const TexturePtr& texture, const DevicePixels& pixels);
    bool HasUploadRoom(const DevicePixels& pixels) const;
    void Prepare(const CopyKey& key, const TexturePtr& texture);
    std::vector<DrawOp> PlanOps(const DrawList& list, int targetWidth, int targetHeight, bool& complete);
    void BeginDraw(bool waitForPictures);
    bool Draw(const DrawList& list, int targetWidth, int targetHeight, bool waitForPictures);
    void Issue(const std::vector<DrawOp>& ops, Rgba8 clear, bool clearFirst, int targetHeight);
    bool DrawFrameNow(const DrawList& list, bool waitForPictures);
    PixelImage ReadCurrentTarget(int width, int height);
    void DestroyCopies();

    SDL_Window* window_ = nullptr;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* frame_ = nullptr;  // window: the kept screen frame
    int frameWidth_ = 0, frameHeight_ = 0;
    bool videoInitialised_ = false;
    std::unordered_map<CopyKey, Uploaded, CopyKeyHash> uploads_;
    std::unordered_map<CopyKey, Preparing, CopyKeyHash> preparing_;
    // The draws running in which each size other than its own was asked for (one picture may
    // be asked for at two sizes in one draw: a body and its miniature).
    struct AskedSize {
        std::weak_ptr<const Texture> owner;
        long long firstDraw = 0, lastDraw = 0;
    };
    std::unordered_map<CopyKey, AskedSize, CopyKeyHash> asked_;
    // Notes that `key` is asked for in this draw; true when it was in the one before too.
    bool AskedTwoDrawsRunning(const CopyKey& key, const TexturePtr& texture);
    // Whether each uploaded picture is opaque, for plans made once it has let go of its pixels.
    struct KnownOpacity {
        std::weak_ptr<const Texture> owner;
        std::uint64_t version = 0;
        bool opaque = false;
    };
    std::unordered_map<const Texture*, KnownOpacity> opacity_;
    std::vector<DrawOp> ops_;  // the last offscreen draw's
    const std::vector<DrawOp>* lastOps_ = &ops_;
    std::optional<Rgba8> cleared_;
    // The screen's last complete plan: its own copy of the list (the ops point into it) and
    // the copies it draws from, which are marked used when the plan is drawn again.
    struct FramePlan {
        DrawList list;
        std::vector<DrawOp> ops;
        std::vector<Uploaded*> copies;
        bool clearFirst = true;
        int width = 0, height = 0;
        long long copiesEpoch = -1;
        bool valid = false;
    };
    FramePlan framePlan_;
    std::vector<Uploaded*> planCopies_;  // the copies the plan being made draws from
    // The plan being made shows a picture from a copy at another size while the right one
    // is still to come: it is drawn, but neither kept nor whole, so the next frame asks again.
    bool standInWaiting_ = false;
    long long copiesEpoch_ = 0;
    bool coversTarget_ = false;  // this draw starts with an opaque picture over the whole target
    long long drawCount_ = 0;
    long long drawsAtLastRelease_ = 0;  // drawCount_ when ReleaseUnused last ran
    bool waitForPictures_ = true;    // this draw: every picture drawn, however long it takes
    std::size_t uploadedBytes_ = 0;  // this draw's uploads
    std::size_t uploadBytesPerFrame_ = kDefaultUploadBytesPerFrame;
    // Copies not drawn for a while are kept up to this many bytes.
    static constexpr std::size_t kIdleCopyBytes = 16u << 20;
    // Pixels let go of since memory was last handed back, and how many make that worth it.
    std::size_t freedBytes_ = 0;
    static constexpr std::size_t kFreedBytesToReturn = 4u << 20;
    WorkerPool preparers_{3};  // last: its threads stop before the rest goes
};

}  // namespace tw
