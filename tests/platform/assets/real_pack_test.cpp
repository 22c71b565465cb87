// The pack the build generates: every picture of one small category loads.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "platform/assets/asset_catalogue.h"
#include "support/temp_app.h"

namespace tw::testing {
namespace {

// Loads the doll's glasses pictures and their icons from the generated pack instead of a fixture.
// It picks the sprites out of the index by address prefix, queues them together and expects a
// single Step to finish them all. Without a generated index the test is skipped, not failed.
TEST(GeneratedPack, EveryGlassesPictureOfTheDollLoads) {
    TempFolder folder;
    AppOptions options = TestOptions(folder.path());  // assets: <build>/assets
    if (!std::filesystem::exists(options.paths.assets / "index.json")) {
        GTEST_SKIP() << "the pack is not generated at " << options.paths.assets;
    }
    Application app(options);
    AssetCatalogue& assets = InstallAssetCatalogue(app);

    const std::string prefixes[] = {"Assets/Clothes/Doll/Glasses/", "Assets/Clothes/Doll/Icons/Glasses/"};
    std::vector<SpriteLoad> loads;
    for (const auto& [address, location] : assets.index().locations()) {
        // The prefixes end in a slash, so a folder whose name merely begins with Glasses is not
        // matched.
        const bool inCategory = std::any_of(std::begin(prefixes), std::end(prefixes),
                                            [&](const std::string& p) { return address.starts_with(p); });
        if (inCategory && location.kind == AssetKind::Sprite) loads.push_back(assets.LoadSprite(address));
    }
    // With no loads the loop below would pass without checking anything.
    ASSERT_FALSE(loads.empty()) << "the index lists no doll glasses";
    app.Step();
    for (const SpriteLoad& load : loads) {
        ASSERT_TRUE(load.Succeeded()) << load.key();
        EXPECT_EQ(load.result()->name, PictureName(load.key()));
        EXPECT_GT(load.result()->width(), 0);
    }
}

}  // namespace
}  // namespace tw::testing
