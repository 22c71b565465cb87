// The pack the build generates: every picture of one small category loads.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "platform/assets/asset_catalogue.h"
#include "platform/render/pixel_image.h"
#include "platform/render/png_codec.h"
#include "support/temp_app.h"

namespace tw::testing {
namespace {

// Both tests run against the pack found at options.paths.assets and skip when it has no
// index.json, so a tree without generated art does not fail. The first goes through the catalogue:
// it picks addresses from the index, queues all their loads, completes them with one Step and
// checks each result. The second needs no application and decodes the icon files straight from
// disk to count their visible pixels.
TEST(GeneratedPack, EveryGlassesPictureOfTheDollLoads) {
    TempFolder folder;
    AppOptions options = TestOptions(folder.path());  // assets: <build>/assets
    if (!std::filesystem::exists(options.paths.assets / "index.json")) {
        GTEST_SKIP() << "the pack is not generated at " << options.paths.assets;
    }
    Application app(options);
    AssetCatalogue& assets = InstallAssetCatalogue(app);

    // The closing slashes keep out folders whose names merely begin the same way.
    const std::string prefixes[] = {"Assets/Clothes/Doll/Glasses/", "Assets/Clothes/Doll/Icons/Glasses/"};
    std::vector<SpriteLoad> loads;
    for (const auto& [address, location] : assets.index().locations()) {
        const bool inCategory = std::any_of(std::begin(prefixes), std::end(prefixes),
                                            [&](const std::string& p) { return address.starts_with(p); });
        if (inCategory && location.kind == AssetKind::Sprite) loads.push_back(assets.LoadSprite(address));
    }
    // Without this, an empty selection would pass, as the loop below would check nothing.
    ASSERT_FALSE(loads.empty()) << "the index lists no doll glasses";
    app.Step();
    for (const SpriteLoad& load : loads) {
        ASSERT_TRUE(load.Succeeded()) << load.key();
        EXPECT_EQ(load.result()->name, PictureName(load.key()));
        EXPECT_GT(load.result()->width(), 0);
    }
}

// Pale or slight pieces (white glasses, soft cheeks, thin comic frames) would vanish on the
// near-white item tile: their icons lie on something with colour.
TEST(GeneratedPack, IconsOfPalePiecesStandOutOnTheirTile) {
    TempFolder folder;
    AppOptions options = TestOptions(folder.path());
    if (!std::filesystem::exists(options.paths.assets / "index.json")) {
        GTEST_SKIP() << "the pack is not generated at " << options.paths.assets;
    }
    int checked = 0;
    for (const char* icons : {"Assets/Clothes/Doll/Icons/Blush", "Assets/Clothes/Doll/Icons/Glasses",
                              "Assets/Clothes/BabyDoll/Icons/Blush", "Assets/Clothes/BabyDoll/Icons/Glasses",
                              "Assets/Clothes/Frames/Icons"})
        for (const auto& entry : std::filesystem::directory_iterator(options.paths.assets / icons)) {
            // Every entry in these folders has to decode as a PNG, so a stray file fails the test.
            const std::optional<PixelImage> icon = LoadPngFile(entry.path());
            ASSERT_TRUE(icon) << entry.path();
            int coloured = 0;
            for (int y = 0; y < icon->height; ++y)
                for (int x = 0; x < icon->width; ++x) {
                    const Rgba8 p = icon->At(x, y);
                    // A pixel counts when it is nearly opaque and its three channels together fall
                    // at least 40 short of white: (240, 240, 240) falls 45 short and counts, (245,
                    // 245, 245) falls 30 short and does not.
                    coloured += p.a > 200 && (255 - p.r) + (255 - p.g) + (255 - p.b) >= 40;
                }
            EXPECT_GE(coloured, icon->width * icon->height / 3) << entry.path();
            ++checked;
        }
    // Guards against folders that exist but are nearly empty, which would otherwise pass.
    EXPECT_GT(checked, 40);
}

}  // namespace
}  // namespace tw::testing
