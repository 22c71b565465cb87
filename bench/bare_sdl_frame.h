#pragma once
// The bare SDL2 program a frame is measured against: its own software renderer on a memory
// surface of the same size, its own textures holding the same pixels the game uploaded, and
// the same SDL calls the game's last draw made, with nothing of the game in between. Its
// picture is the game's, pixel for pixel, so the difference in time is the game's own cost.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <optional>
#include <unordered_map>
#include <vector>

#include "platform/core/application.h"
#include "platform/render/render_system.h"
#include "platform/render/sdl_render_device.h"

namespace tw::bench {

// The game's software renderer; null, with the benchmark skipped, when it draws some other way.
inline SdlRenderDevice* SoftwareDevice(Application& app, benchmark::State& state) {
    RenderSystem* render = FindRenderSystem(app);
    auto* device = render ? dynamic_cast<SdlRenderDevice*>(&render->device()) : nullptr;
    if (!device) state.SkipWithError("no software renderer");
    return device;
}

class BareSdlFrame {
public:
    // Copies what `device` drew last (its ops and its textures' pixels).
    explicit BareSdlFrame(SdlRenderDevice& device) {
        width_ = device.width();
        height_ = device.height();
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, width_, height_, 32, SDL_PIXELFORMAT_ARGB8888);
        renderer_ = SDL_CreateSoftwareRenderer(surface_);
        clear_ = device.lastClear();
        for (const DrawOp& op : device.lastOps()) {
            if (op.hidden) continue;
            Call call{op, op.modulate, {}};
            call.op.quad = nullptr;
            if (op.texture) call.op.texture = Own(device.renderer(), op.texture);
            for (int i = 0; i < 4; ++i)
                call.vertices[i] = {{op.quad->corners[i].x, static_cast<float>(height_) - op.quad->corners[i].y},
                                    {op.quad->tint.r, op.quad->tint.g, op.quad->tint.b, op.quad->tint.a},
                                    {op.quad->uvs[i].x, op.quad->uvs[i].y}};
            calls_.push_back(call);
        }
    }
    ~BareSdlFrame() {
        for (auto& [theirs, mine] : textures_) SDL_DestroyTexture(mine);
        SDL_DestroyRenderer(renderer_);
        SDL_FreeSurface(surface_);
    }
    BareSdlFrame(const BareSdlFrame&) = delete;
    BareSdlFrame& operator=(const BareSdlFrame&) = delete;

    void Draw() {
        SDL_RenderSetClipRect(renderer_, nullptr);
        if (clear_) {
            SDL_SetRenderDrawColor(renderer_, clear_->r, clear_->g, clear_->b, clear_->a);
            SDL_RenderClear(renderer_);
        }
        static constexpr int kIndices[6] = {0, 1, 2, 0, 2, 3};
        for (const Call& call : calls_) {
            const DrawOp& op = call.op;
            SDL_RenderSetClipRect(renderer_, op.clip ? &*op.clip : nullptr);
            switch (op.kind) {
                case DrawOp::Kind::Copy:
                    SDL_SetTextureBlendMode(op.texture, op.opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
                    SDL_SetTextureColorMod(op.texture, call.tint.r, call.tint.g, call.tint.b);
                    SDL_SetTextureAlphaMod(op.texture, call.tint.a);
                    SDL_RenderCopyEx(renderer_, op.texture, &op.src, &op.dst, 0.0, nullptr, op.flip);
                    break;
                case DrawOp::Kind::Fill:
                    SDL_SetRenderDrawBlendMode(renderer_, op.opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
                    SDL_SetRenderDrawColor(renderer_, call.tint.r, call.tint.g, call.tint.b, call.tint.a);
                    SDL_RenderFillRect(renderer_, &op.dst);
                    break;
                case DrawOp::Kind::Triangles:
                    if (op.texture) SDL_SetTextureBlendMode(op.texture, SDL_BLENDMODE_BLEND);
                    if (op.texture && op.turn) {  // a turned picture: one rotated copy, as the game asks
                        SDL_SetTextureColorMod(op.texture, call.tint.r, call.tint.g, call.tint.b);
                        SDL_SetTextureAlphaMod(op.texture, call.tint.a);
                        SDL_RenderCopyExF(renderer_, op.texture, &op.turn->src, &op.turn->dst, op.turn->angle, nullptr,
                                          op.turn->flip);
                        break;
                    }
                    SDL_RenderGeometry(renderer_, op.texture, call.vertices, 4, kIndices, 6);
                    break;
            }
        }
        SDL_RenderFlush(renderer_);
    }

    // The frame as RGBA pixels, to compare with the game's.
    PixelImage Read() const {
        PixelImage out(width_, height_);
        SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, out.rgba.data(), width_ * 4);
        return out;
    }
    std::size_t callCount() const { return calls_.size(); }
    // Target pixels the calls cover, overlaps counted again: what the renderer blends.
    long long coveredPixels() const {
        long long total = 0;
        for (const Call& call : calls_) total += static_cast<long long>(call.op.dst.w) * call.op.dst.h;
        return total;
    }

private:
    struct Call {
        DrawOp op;
        Rgba8 tint;
        SDL_Vertex vertices[4];
    };

    // A texture of this renderer with the pixels of `theirs`, read back through a target.
    SDL_Texture* Own(SDL_Renderer* source, SDL_Texture* theirs) {
        if (auto it = textures_.find(theirs); it != textures_.end()) return it->second;
        int w = 0, h = 0;
        SDL_QueryTexture(theirs, nullptr, nullptr, &w, &h);
        std::vector<std::uint8_t> pixels(static_cast<std::size_t>(w) * h * 4);
        SDL_Texture* target = SDL_CreateTexture(source, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
        SDL_Texture* previous = SDL_GetRenderTarget(source);
        SDL_SetRenderTarget(source, target);
        SDL_SetTextureBlendMode(theirs, SDL_BLENDMODE_NONE);
        SDL_SetTextureColorMod(theirs, 255, 255, 255);
        SDL_SetTextureAlphaMod(theirs, 255);
        SDL_RenderCopy(source, theirs, nullptr, nullptr);
        SDL_RenderReadPixels(source, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), w * 4);
        SDL_SetRenderTarget(source, previous);
        SDL_DestroyTexture(target);
        SDL_Texture* mine = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, w, h);
        SDL_UpdateTexture(mine, nullptr, pixels.data(), w * 4);
        textures_[theirs] = mine;
        return mine;
    }

    int width_ = 0, height_ = 0;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::optional<Rgba8> clear_;
    std::vector<Call> calls_;
    std::unordered_map<SDL_Texture*, SDL_Texture*> textures_;
};

}  // namespace tw::bench
