#pragma once
// Loading a local picture as a texture through a "file://" address, as the gallery does.
// The file is read and decoded on a worker thread; the request completes at the start of a
// later frame on the main thread (exactly the next frame when the clock is the driver's),
// never within the call that made it. A missing or broken file, or another kind of
// address, completes with an error and no texture.
#include <future>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/frame_system.h"
#include "platform/render/texture.h"
#include "platform/render/undrawn_pictures.h"

namespace tw {

class Application;

class TextureRequest {
public:
    struct State {
        bool done = false;
        std::string url;
        std::string error;  // empty on success
        TexturePtr texture;
    };

    TextureRequest() : state_(std::make_shared<State>()) {}
    explicit TextureRequest(std::shared_ptr<State> state) : state_(std::move(state)) {}

    bool IsDone() const { return state_->done; }
    bool succeeded() const { return state_->done && state_->error.empty(); }
    const std::string& error() const { return state_->error; }
    const std::string& url() const { return state_->url; }
    TexturePtr texture() const { return state_->texture; }

    // Starts loading `url`; needs the presentation layer (its request system). With
    // `fitWithin` above 0 the picture is shrunk on the worker to fit that square (thumbnails).
    static TextureRequest Get(Application& app, const std::string& url, int fitWithin = 0);

private:
    std::shared_ptr<State> state_;
};

class TextureRequestSystem : public FrameSystem {
public:
    explicit TextureRequestSystem(Application& app) : app_(app) {}
    ~TextureRequestSystem() override;
    void BeginFrame() override;
    TextureRequest Start(const std::string& url, int fitWithin = 0);
    std::size_t pending() const { return pending_.size(); }

private:
    struct Pending {
        std::shared_ptr<TextureRequest::State> state;
        std::future<std::string> result;  // the error text, empty on success
        std::shared_ptr<DevicePixels> pixels;
        std::string path;
        int fitWithin = 0;
        long long frame;
    };
    Application& app_;
    std::vector<Pending> pending_;
    UndrawnPictures undrawn_;
};

// The path of a "file://" address ("file:///home/a%20b.png" is "/home/a b.png"); empty for
// anything else.
std::string FileUrlPath(const std::string& url);

}  // namespace tw
