// Nothing in an address or in the index reaches a file outside the pack's folder.
#include <gtest/gtest.h>

#include "pack_fixture.h"

namespace tw::testing {
namespace {

// Checks the pack's boundary at successive points. IsPlainRelativePath judges a path by its
// spelling alone, the catalogue drops index entries that fail to stay inside when it is installed,
// and links, whose spelling looks harmless, are refused when their target lies outside. The last
// test covers an index that is absent or unusable. A refusal does not stop the catalogue: the load
// in question fails on the next Step, and good entries beside it keep working.
TEST(PackFolder, TellsRelativePathsThatStayInsideBySpelling) {
    // Dots matter only as a whole ".." segment: "..hidden" and "3..png" pass, while
    // "Assets/Clothes/.." is refused even though it would still end up inside. The last path holds
    // a zero byte, so its length is given as 14 (7 + 1 + 6); measured as a C string it would stop
    // after "Assets/".
    const struct {
        std::string_view path;
        bool plain;
    } cases[] = {
        {"Assets/Clothes/Doll/Hair/3.png", true},
        {"index.json", true},
        {"Assets/..hidden/3.png", true},
        {"Assets/3..png", true},
        {"Assets/./3.png", true},
        {"", false},
        {"..", false},
        {"../outside.png", false},
        {"Assets/../../outside.png", false},
        {"Assets/Clothes/..", false},
        {"/etc/passwd", false},
        {"//server/share.png", false},
        {std::string_view("Assets/\0/x.png", 14), false},
    };
    for (const auto& c : cases) EXPECT_EQ(IsPlainRelativePath(c.path), c.plain) << c.path;
}

TEST(AssetCatalogue, IndexEntriesThatLeaveThePackAreDropped) {
    PackFixture fixture;
    fixture.AddPicture("Assets/inside.png");
    // A real, readable picture sits at the place the bad entries point to. A load that did get out
    // would therefore succeed, and a failure means it was refused and not merely that nothing was
    // there.
    WritePngFile(fixture.outside() / "outside.png", PixelImage(2, 2, {255, 0, 0, 255}));
    const std::string absolute = (fixture.outside() / "outside.png").string();
    fixture.index()["sprites"]["Assets/dots.png"] = "Assets/../../outside.png";
    fixture.index()["sprites"]["Assets/absolute.png"] = absolute;
    // Here the address itself climbs out, not only the file it names.
    fixture.index()["sprites"]["../outside.png"] = "../outside.png";
    fixture.index()["texts"]["Assets/passwd.txt"] = "/etc/passwd";
    AssetCatalogue& assets = fixture.Start();

    const char* dropped[] = {"Assets/dots.png", "Assets/absolute.png", "../outside.png", "Assets/passwd.txt"};
    std::vector<SpriteLoad> loads;
    for (const char* address : dropped) {
        // Checked before any Step: the entries are already gone, with a warning for each, once the
        // catalogue is installed.
        EXPECT_FALSE(assets.Exists(address)) << address;
        EXPECT_FALSE(assets.FilePath(address)) << address;
        EXPECT_TRUE(fixture.log().Contains(LogLevel::Warning, address)) << address;
        loads.push_back(assets.LoadSprite(address));
    }
    // An address that merely spells its way out is not in the index either.
    loads.push_back(assets.LoadSprite("Assets/../../outside.png"));
    // The loop above asked for this address as a sprite, which might fail for its kind alone, so
    // it is asked for as a text too.
    TextLoad text = assets.LoadText("Assets/passwd.txt");
    SpriteLoad inside = assets.LoadSprite("Assets/inside.png");
    fixture.app().Step();
    for (const SpriteLoad& load : loads) EXPECT_EQ(load.status(), LoadStatus::Failed) << load.key();
    EXPECT_EQ(text.status(), LoadStatus::Failed);
    EXPECT_TRUE(inside.Succeeded());
}

TEST(AssetCatalogue, LinksOutOfThePackAreNotFollowed) {
    PackFixture fixture;
    namespace fs = std::filesystem;
    // The target is a valid picture, so following a link to it would show up as a successful load.
    WritePngFile(fixture.outside() / "secret" / "outside.png", PixelImage(2, 2, {255, 0, 0, 255}));
    fixture.AddPicture("Assets/real.png");
    fs::create_directories(fixture.pack() / "Assets");
    // All three link addresses are plain relative paths and pass the spelling check; only
    // resolving the link on disk tells where it leads.
    fs::create_symlink(fixture.outside() / "secret" / "outside.png", fixture.pack() / "Assets/file-link.png");
    // Here the link is a folder in the middle of the path and the last part is an ordinary file,
    // so looking at the final name alone would not be enough.
    fs::create_directory_symlink(fixture.outside() / "secret", fixture.pack() / "Assets/folder-link");
    fs::create_symlink(fixture.pack() / "Assets/real.png", fixture.pack() / "Assets/inner-link.png");
    for (const char* address : {"Assets/file-link.png", "Assets/folder-link/outside.png", "Assets/inner-link.png"}) {
        fixture.index()["sprites"][address] = address;
    }
    AssetCatalogue& assets = fixture.Start();

    SpriteLoad fileLink = assets.LoadSprite("Assets/file-link.png");
    SpriteLoad folderLink = assets.LoadSprite("Assets/folder-link/outside.png");
    SpriteLoad innerLink = assets.LoadSprite("Assets/inner-link.png");
    fixture.app().Step();
    EXPECT_EQ(fileLink.status(), LoadStatus::Failed);
    EXPECT_EQ(folderLink.status(), LoadStatus::Failed);
    EXPECT_TRUE(fixture.log().Contains(LogLevel::Warning, "file-link.png: leaves the pack folder"));
    EXPECT_TRUE(fixture.log().Contains(LogLevel::Warning, "folder-link/outside.png: leaves the pack folder"));
    EXPECT_FALSE(assets.FilePath("Assets/file-link.png"));
    // A link that stays inside the pack is fine.
    EXPECT_TRUE(innerLink.Succeeded());
    // The name comes from the address asked for, not from the link's target, which would give
    // "real".
    EXPECT_EQ(innerLink.result()->name, "inner-link");
}

TEST(AssetCatalogue, AMissingOrDamagedIndexLeavesAnEmptyCatalogue) {
    const struct {
        const char* name;
        std::string index;  // "-": no index file; "--": no pack folder at all
        const char* warning;
    } cases[] = {
        {"no pack", "--", "No asset pack"},
        {"no index", "-", "No asset index"},
        {"not JSON", "{\"sprites\": {", "not a JSON object"},
        {"a list", "[1, 2]", "not a JSON object"},
        {"a number for a file", "{\"sprites\": {\"Assets/a.png\": 7}}", "\"Assets/a.png\" names no file"},
    };
    for (const auto& c : cases) {
        PackFixture fixture;
        fixture.AddPicture("Assets/a.png");
        // This first catalogue reads a sound index before the pack is altered, and serves as the
        // comparison at the end of the loop.
        AssetCatalogue& assets = fixture.Start();
        if (c.index == "--")
            std::filesystem::remove_all(fixture.pack());
        else if (c.index == "-")
            std::filesystem::remove(fixture.pack() / "index.json");
        else
            WriteFileAtomic(fixture.pack() / "index.json", c.index, false);
        // A second application reads the altered index.
        Application app(fixture.app().options());
        // The capture has to be attached before the catalogue is installed, because the warning
        // about the index is logged during installation.
        LogCapture log(app.log());
        AssetCatalogue& broken = InstallAssetCatalogue(app);
        EXPECT_TRUE(log.Contains(LogLevel::Warning, c.warning)) << c.name;
        EXPECT_FALSE(broken.Exists("Assets/a.png")) << c.name;
        // A catalogue without entries still hands out a handle, and it fails on the next frame
        // like any other unknown address.
        SpriteLoad load = broken.LoadSprite("Assets/a.png");
        app.Step();
        EXPECT_EQ(load.status(), LoadStatus::Failed) << c.name;
        // The earlier catalogue keeps answering from memory, even in the case where the whole pack
        // folder has been removed.
        EXPECT_TRUE(assets.Exists("Assets/a.png")) << c.name;
    }
}

}  // namespace
}  // namespace tw::testing
