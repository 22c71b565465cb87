#pragma once
// A headless application with the presentation layer installed.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/render/pixel_image.h"
#include "platform/render/render_system.h"
#include "platform/services/presentation_setup.h"
#include "platform/ui/pointer_gestures.h"
#include "support/temp_app.h"

namespace tw::testing {

struct PresentationApp : TestApp {
    PresentationApp() {
        if (!InstallPresentation(**this)) ADD_FAILURE() << "the presentation layer did not install";
    }
    RenderSystem& render() { return *FindRenderSystem(**this); }
    // The pixel under a screen point (origin lower-left) of an image of the screen.
    static Rgba8 PixelAt(const PixelImage& image, Vec2 screen) {
        return image.At(static_cast<int>(screen.x), image.height - 1 - static_cast<int>(screen.y));
    }
};

// Where tests leave pictures for people to look at: the build folder.
inline std::filesystem::path OutputFile(const std::string& name) {
    const char* build = std::getenv("TWINKLE_BUILD_DIR");
    return std::filesystem::path(build ? build : ".") / name;
}

inline bool Near(Rgba8 a, Rgba8 b, int tolerance = 12) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

}  // namespace tw::testing
