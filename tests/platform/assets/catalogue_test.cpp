// The asset catalogue: locate from memory, loads that finish on the next frame, shared
// textures, explicit release, labels, text assets and built-in resources.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "pack_fixture.h"
#include "platform/render/render_device.h"

namespace tw::testing {
namespace {

// The tests here build a small pack with PackFixture, start an application over it and check what
// the catalogue hands back. Pictures, labels and index entries go in before Start, which writes
// index.json and then installs the catalogue. Load calls return handles that a later frame
// completes, so a test steps the application before it looks at results, whereas Locate and
// LoadResources answer directly. Releasing handles drives heldCount, and the last two tests draw
// through a headless device to show that pixels a texture has let go of come back.
constexpr const char* kHair3 = "Assets/Clothes/Doll/Hair/3.png";
constexpr const char* kHair4 = "Assets/Clothes/Doll/Hair/4.png";

TEST(AssetCatalogue, LocatesFromMemoryListedAndUnlistedAddresses) {
    PackFixture fixture;
    fixture.AddPicture(kHair3);
    fixture.AddPicture("Assets/Clothes/DraggableFood/3.png");
    AssetCatalogue& assets = fixture.Start();
    // The answer must not depend on the disk: take the files away first.
    std::filesystem::remove_all(fixture.pack() / "Assets");

    // Only the two listed addresses are found. An unlisted file, a missing extension, a change of
    // case and the empty string all miss, so an address has to match the index exactly.
    const struct {
        const char* address;
        bool exists;
    } cases[] = {
        {kHair3, true},
        {"Assets/Clothes/DraggableFood/3.png", true},
        {kHair4, false},
        {"Assets/Clothes/Doll/Hair/3", false},
        {"assets/clothes/doll/hair/3.png", false},
        {"", false},
    };
    for (const auto& c : cases) {
        auto locations = assets.Locate(c.address);
        EXPECT_EQ(!locations.empty(), c.exists) << c.address;
        EXPECT_EQ(assets.Exists(c.address), c.exists) << c.address;
        if (c.exists) {
            EXPECT_EQ(locations.front().address, c.address);
        }
    }
}

// Asks for a picture in its first Update and waits for it in a frame task.
class SlotLoader : public ComponentOf<SlotLoader> {
public:
    static constexpr const char* kTypeName = "SlotLoader";
    void Update() override {
        // Update runs again in later frames. Without this flag a second request would overwrite
        // askedInFrame and start another wait.
        if (asked) return;
        asked = true;
        askedInFrame = app().clock().frameCount;
        SpriteLoad load = app().FindSystem<AssetCatalogue>()->LoadSprite(kHair3);
        // Read straight after the call, before a frame can pass, so it tells whether the load
        // finished inside LoadSprite itself.
        doneInsideTheCall = load.IsDone();
        StartTask(Wait(load));
    }
    // The handle is taken by value because a coroutine keeps its parameters in its own frame. A
    // reference to the local in Update would dangle once Update returned.
    Task Wait(SpriteLoad load) {
        co_await WaitFor(load);
        finishedInFrame = app().clock().frameCount;
        sprite = load.result();
    }
    // The starting values make the test fail if Update never runs: doneInsideTheCall stays true,
    // and -1 is not equal to -1 + 1.
    bool asked = false, doneInsideTheCall = true;
    long long askedInFrame = -1, finishedInFrame = -1;
    SpritePtr sprite;
};

TEST(AssetCatalogue, LoadFinishesOnTheNextFrameNeverInsideTheCall) {
    PackFixture fixture;
    fixture.AddPicture(kHair3, 6, 5);
    AssetCatalogue& assets = fixture.Start();

    SpriteLoad first = assets.LoadSprite(kHair3);
    EXPECT_FALSE(first.IsDone());
    EXPECT_EQ(first.status(), LoadStatus::None);
    fixture.app().Step();
    ASSERT_TRUE(first.IsDone());
    ASSERT_TRUE(first.Succeeded());
    // The sprite's name is the file name without folder or extension.
    EXPECT_EQ(first.result()->name, "3");
    EXPECT_EQ(first.result()->width(), 6);
    EXPECT_EQ(first.result()->height(), 5);

    // Even an address whose sprite is already held waits for the next frame.
    SpriteLoad again = assets.LoadSprite(kHair3);
    EXPECT_FALSE(again.IsDone());
    fixture.app().Step();
    EXPECT_TRUE(again.Succeeded());

    auto& loader = fixture.app().CreateObject("Loader").AddComponent<SlotLoader>();
    // Three frames leave room for Update to ask in one and the task to finish in the next.
    fixture.app().StepFrames(3);
    EXPECT_FALSE(loader.doneInsideTheCall);
    // Exactly one frame later: a load asked for in frame 5 has to reach the waiting task in frame
    // 6, not in 5 or 7.
    EXPECT_EQ(loader.finishedInFrame, loader.askedInFrame + 1);
    ASSERT_TRUE(loader.sprite);
    EXPECT_EQ(loader.sprite->name, "3");
}

TEST(AssetCatalogue, LoadFinishesInALaterFrameWithRealTime) {
    PackFixture fixture;
    fixture.AddPicture(kHair3);
    AssetCatalogue& assets = fixture.Start(/*deterministic=*/false);

    SpriteLoad load = assets.LoadSprite(kHair3);
    EXPECT_FALSE(load.IsDone());
    // With the deterministic option off, the test does not count on a particular frame and polls
    // instead. The 2 ms sleeps give the load at least a second in all (500 x 2 ms) before the loop
    // gives up, and a load that never ends fails the check below instead of hanging the run.
    for (int frame = 0; frame < 500 && !load.IsDone(); ++frame) {
        fixture.app().Step();
        if (!load.IsDone()) std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_TRUE(load.Succeeded());
}

TEST(AssetCatalogue, LoadsOfOneAddressShareATextureUntilAllAreReleased) {
    PackFixture fixture;
    fixture.AddPicture(kHair3);
    fixture.AddPicture(kHair4);
    AssetCatalogue& assets = fixture.Start();

    SpriteLoad a = assets.LoadSprite(kHair3);
    SpriteLoad b = assets.LoadSprite(kHair3);
    SpriteLoad other = assets.LoadSprite(kHair4);
    fixture.app().Step();
    SpriteLoad c = assets.LoadSprite(kHair3);  // while the first two still hold it
    fixture.app().Step();
    ASSERT_TRUE(a.Succeeded() && b.Succeeded() && c.Succeeded() && other.Succeeded());
    EXPECT_EQ(a.result(), b.result());
    EXPECT_EQ(a.result()->texture, c.result()->texture);
    EXPECT_NE(a.result()->texture, other.result()->texture);
    // The count is of pictures, not loads: four loads over two addresses hold two.
    EXPECT_EQ(assets.heldCount(), 2u);

    assets.Release(a);
    assets.Release(a);  // twice: still one release
    assets.Release(b);
    // Three loads share kHair3. If the second release of a counted, the three calls would use up
    // all three holds and this would already be 1, although c has not let go.
    EXPECT_EQ(assets.heldCount(), 2u);
    assets.Release(c);
    // c was the last load on kHair3, so only kHair4 is left.
    EXPECT_EQ(assets.heldCount(), 1u);
    EXPECT_TRUE(a.released() && b.released() && c.released());
    EXPECT_TRUE(a.result()) << "a released load keeps what it delivered";

    // Once every load has let go, the next load reads the file again.
    SpriteLoad fresh = assets.LoadSprite(kHair3);
    fixture.app().Step();
    ASSERT_TRUE(fresh.Succeeded());
    // Load a still keeps the old texture alive, so a new texture cannot land at the same address
    // and the pointer comparison means something.
    EXPECT_NE(fresh.result()->texture, a.result()->texture);

    // Releasing by address lets go of the latest load still held.
    SpriteLoad more = assets.LoadSprite(kHair4);
    // No frame has run since this load was asked for, so a load can be released while it is still
    // pending. The explicit string_view selects release by address rather than by handle.
    assets.Release(std::string_view(kHair4));
    EXPECT_TRUE(more.released());
    EXPECT_FALSE(other.released());
    assets.Release(std::string_view(kHair4));
    EXPECT_TRUE(other.released());
    // Both kHair4 loads are gone; what remains is kHair3, held by fresh.
    EXPECT_EQ(assets.heldCount(), 1u);
}

TEST(AssetCatalogue, BrokenFilesFailWithAWarningWhileOtherLoadsSucceed) {
    PackFixture fixture;
    const std::string png = EncodePng(PixelImage(16, 16, {10, 200, 90, 255}));
    fixture.AddPicture(kHair3);
    fixture.AddPicture(kHair4);
    // The first half of a real PNG: it begins correctly and ends too early.
    fixture.AddFile("Assets/Broken/truncated.png", png.substr(0, png.size() / 2));
    std::string corrupt = png;
    // Inverts eight bytes from the middle, so the length stays right and only the content is
    // damaged. In a 100-byte file these would be bytes 50 to 57.
    for (std::size_t i = corrupt.size() / 2; i < corrupt.size() / 2 + 8; ++i)
        corrupt[i] = static_cast<char>(~corrupt[i]);
    fixture.AddFile("Assets/Broken/corrupt.png", corrupt);
    fixture.AddFile("Assets/Broken/words.png", "these are not pixels");
    fixture.AddFile("Assets/Broken/empty.png", "");
    // Listed by hand because AddPicture and AddFile would also write the file, and this entry
    // needs to point at nothing.
    fixture.index()["sprites"]["Assets/Broken/missing.png"] = "Assets/Broken/missing.png";
    // A folder under a picture's name: the path exists, but there are no bytes to read from it.
    std::filesystem::create_directories(fixture.pack() / "Assets/Broken/folder.png");
    fixture.index()["sprites"]["Assets/Broken/folder.png"] = "Assets/Broken/folder.png";
    AssetCatalogue& assets = fixture.Start();

    // Good loads are queued on both sides of the broken ones, so a failure that stopped the rest
    // of the frame's work would show in the later one.
    SpriteLoad before = assets.LoadSprite(kHair3);
    const char* broken[] = {"truncated.png", "corrupt.png", "words.png", "empty.png", "missing.png", "folder.png"};
    std::vector<SpriteLoad> failing;
    for (const char* file : broken) failing.push_back(assets.LoadSprite(std::string("Assets/Broken/") + file));
    SpriteLoad after = assets.LoadSprite(kHair4);
    fixture.app().Step();

    EXPECT_TRUE(before.Succeeded());
    EXPECT_TRUE(after.Succeeded());
    // A failed load still counts as done, so a caller waiting on IsDone is not left hanging. It
    // has no sprite, and the warning names the file.
    for (std::size_t i = 0; i < failing.size(); ++i) {
        EXPECT_TRUE(failing[i].IsDone()) << broken[i];
        EXPECT_EQ(failing[i].status(), LoadStatus::Failed) << broken[i];
        EXPECT_FALSE(failing[i].result()) << broken[i];
        EXPECT_TRUE(fixture.log().Contains(LogLevel::Warning, broken[i])) << broken[i];
    }

    // A failure is not remembered: once the file is there, the next load reads it.
    WritePngFile(fixture.pack() / "Assets/Broken/missing.png", PixelImage(2, 2, {1, 2, 3, 255}));
    // The index has listed this address since Start, so the same running catalogue can load it
    // without a restart.
    SpriteLoad retry = assets.LoadSprite("Assets/Broken/missing.png");
    fixture.app().Step();
    EXPECT_TRUE(retry.Succeeded());
    EXPECT_EQ(retry.result()->name, "missing");
}

TEST(AssetCatalogue, AnAddressNotInTheIndexFails) {
    PackFixture fixture;
    fixture.AddPicture(kHair3);
    AssetCatalogue& assets = fixture.Start();
    // The file exists, but only the index says what the pack holds.
    SpriteLoad load = assets.LoadSprite("Assets/Clothes/Doll/Hair/3.PNG");
    TextLoad text = assets.LoadText("Assets/Texts/nowhere.json");
    // An unknown address also fails on the next frame rather than inside the call, so callers
    // handle success and failure in the same way.
    EXPECT_FALSE(load.IsDone());
    fixture.app().Step();
    EXPECT_EQ(load.status(), LoadStatus::Failed);
    EXPECT_EQ(text.status(), LoadStatus::Failed);
    // Failed loads leave the waiting list too.
    EXPECT_EQ(assets.pendingCount(), 0u);
}

TEST(AssetCatalogue, LabelLoadsDeliverEverySpriteOfTheLabelInOrder) {
    PackFixture fixture;
    std::vector<std::string> eyes;
    // This order is neither numeric nor alphabetical, so getting it back shows that the label's
    // own listing order is kept.
    for (int n : {3, 1, 22, 2}) {
        eyes.push_back("Assets/Clothes/EyesAdressables/" + std::to_string(n) + ".png");
        fixture.AddPicture(eyes.back());
    }
    fixture.AddLabel("Eyes", eyes);
    // A label that exists with no members succeeds with an empty list, unlike the unlisted label
    // "Ears" below, which fails.
    fixture.AddLabel("Empty", {});
    fixture.AddFile("Assets/Clothes/MouthAdressables/1.png", "broken");
    fixture.AddPicture("Assets/Clothes/MouthAdressables/2.png");
    // One member that cannot be decoded, one good picture and one address missing from the sprite
    // index.
    fixture.AddLabel("Mouth", {"Assets/Clothes/MouthAdressables/1.png", "Assets/Clothes/MouthAdressables/2.png",
                               "Assets/Clothes/MouthAdressables/unlisted.png"});
    AssetCatalogue& assets = fixture.Start();

    SpriteListLoad label = assets.LoadSpritesByLabel("Eyes");
    SpriteListLoad empty = assets.LoadSpritesByLabel("Empty");
    SpriteListLoad mouth = assets.LoadSpritesByLabel("Mouth");
    SpriteListLoad unknown = assets.LoadSpritesByLabel("Ears");
    EXPECT_FALSE(label.IsDone());
    fixture.app().Step();

    ASSERT_TRUE(label.Succeeded());
    std::vector<std::string> names;
    for (const SpritePtr& sprite : label.result()) names.push_back(sprite->name);
    EXPECT_EQ(names, (std::vector<std::string>{"3", "1", "22", "2"}));
    EXPECT_TRUE(empty.Succeeded());
    EXPECT_TRUE(empty.result().empty());
    // One bad member fails the label; the good one still arrives.
    EXPECT_EQ(mouth.status(), LoadStatus::Failed);
    // Failed members leave no empty slot: picture 2 is second in the label but first in the
    // result, so positions cannot be matched to the label's list after a failure.
    ASSERT_EQ(mouth.result().size(), 1u);
    EXPECT_EQ(mouth.result()[0]->name, "2");
    EXPECT_EQ(unknown.status(), LoadStatus::Failed);

    // A label's sprites are the same as single loads of its addresses, until released.
    SpriteLoad single = assets.LoadSprite(eyes[2]);
    fixture.app().Step();
    EXPECT_EQ(single.result(), label.result()[2]);
    assets.Release(single);
    // Four eyes and the one good mouth. Releasing the single load changes nothing because the
    // label still holds that picture.
    EXPECT_EQ(assets.heldCount(), 5u);
    assets.Release(label);
    // A failed label load still holds the members that did load, so it needs releasing as well.
    assets.Release(mouth);
    EXPECT_EQ(assets.heldCount(), 0u);
}

TEST(AssetCatalogue, LoadsTextAssets) {
    PackFixture fixture;
    // The escaped bytes are a single UTF-8 character. Together with the line breaks they show that
    // the text comes back byte for byte.
    const std::string english = "{\n  \"yes_TEXT\": \"Yes\",\n  \"no_TEXT\": \"Nein \xE2\x80\xA6\"\n}\n";
    fixture.AddFile("Assets/Localization/english.json", english, "texts");
    fixture.index()["texts"]["Assets/Localization/korean.json"] = "Assets/Localization/korean.json";
    AssetCatalogue& assets = fixture.Start();

    TextLoad load = assets.LoadText("Assets/Localization/english.json");
    TextLoad missing = assets.LoadText("Assets/Localization/korean.json");
    EXPECT_FALSE(load.IsDone());
    fixture.app().Step();
    ASSERT_TRUE(load.Succeeded());
    EXPECT_EQ(load.result(), english);
    EXPECT_EQ(missing.status(), LoadStatus::Failed);
    EXPECT_TRUE(fixture.log().Contains(LogLevel::Warning, "korean.json"));
}

TEST(AssetCatalogue, LoadsBuiltInResourcesByFolderAtOnce) {
    PackFixture fixture;
    std::vector<std::string> tones;
    for (int n : {1, 2, 3}) {
        tones.push_back("Icones/SknIcon/" + std::to_string(n) + ".png");
        fixture.AddPicture(tones.back());
    }
    fixture.AddFile("Icones/SknIcon/4.png", "not a picture");
    tones.push_back("Icones/SknIcon/4.png");
    fixture.AddResources("Icones/SknIcon", tones);
    AssetCatalogue& assets = fixture.Start();

    // No frame is stepped here: the sprites are the return value itself, not a handle to wait on.
    std::vector<SpritePtr> sprites = assets.LoadResources("Icones/SknIcon");
    std::vector<std::string> names;
    for (const SpritePtr& sprite : sprites) names.push_back(sprite->name);
    // The undecodable fourth picture is left out of the list and reported in the log; it does not
    // spoil the other three.
    EXPECT_EQ(names, (std::vector<std::string>{"1", "2", "3"}));
    EXPECT_TRUE(fixture.log().Contains(LogLevel::Warning, "4.png"));
    EXPECT_TRUE(assets.LoadResources("Icones/Nothing").empty());
}

}  // namespace
}  // namespace tw::testing

namespace tw::testing {
namespace {

// A label is loaded ahead of being shown: its pictures are checked, not held, and are read
// again when drawn. A single load keeps its pixels until the device has them.
TEST(AssetCatalogue, LabelPicturesAreReadAgainWhenDrawn) {
    PackFixture fixture;
    const Rgba8 colour{200, 120, 80, 255};
    fixture.AddPicture("Assets/Clothes/EyesAdressables/1.png", 6, 4, colour);
    fixture.AddPicture(kHair3, 6, 4, colour);
    fixture.AddLabel("Eyes", {"Assets/Clothes/EyesAdressables/1.png"});
    AssetCatalogue& assets = fixture.Start();
    SpriteListLoad label = assets.LoadSpritesByLabel("Eyes");
    SpriteLoad single = assets.LoadSprite(kHair3);
    fixture.app().Step();
    ASSERT_TRUE(label.Succeeded());
    ASSERT_TRUE(single.Succeeded());
    const TexturePtr& eyes = label.result()[0]->texture;
    EXPECT_EQ(eyes->width(), 6);
    // The size is known although no pixels are held: the label load checked the picture and
    // dropped them.
    EXPECT_EQ(eyes->devicePixels(), nullptr);
    EXPECT_NE(single.result()->texture->devicePixels(), nullptr);

    // Frame, quad and picture are all 6 x 4, so the picture covers the whole frame and pixel (3,
    // 2) lies inside it, away from the edges.
    auto device = CreateHeadlessDevice(6, 4);
    ASSERT_TRUE(device);
    DrawList list;
    DrawQuad quad;
    quad.corners = {Vec2{0, 0}, Vec2{6, 0}, Vec2{6, 4}, Vec2{0, 4}};
    quad.texture = eyes;
    list.Add(quad);
    ASSERT_TRUE(device->DrawFrame(list, true));
    EXPECT_EQ(device->ReadFrame().At(3, 2), colour);
}

// The studio dresses both characters and shows one: the other's pictures, loaded but not
// drawn, let go of their pixels after two seconds and are read again when it is shown.
TEST(AssetCatalogue, APictureNotDrawnWithinTwoSecondsLetsGoOfItsPixels) {
    PackFixture fixture;
    const Rgba8 colour{30, 90, 160, 255};
    fixture.AddPicture(kHair3, 6, 4, colour);
    AssetCatalogue& assets = fixture.Start();
    SpriteLoad load = assets.LoadSprite(kHair3);
    // The load finishes in the first of these 60 frames, so its pixels have waited 59 frames here
    // and are still held. The single Step below crosses the limit. The pair of checks pins the
    // limit to one frame, so changing the deterministic frame length or the two seconds means
    // changing this count.
    fixture.app().StepFrames(60);
    ASSERT_TRUE(load.Succeeded());
    const TexturePtr texture = load.result()->texture;
    EXPECT_NE(texture->devicePixels(), nullptr);
    fixture.app().Step();
    EXPECT_EQ(texture->devicePixels(), nullptr);

    auto device = CreateHeadlessDevice(6, 4);
    ASSERT_TRUE(device);
    DrawList list;
    DrawQuad quad;
    quad.corners = {Vec2{0, 0}, Vec2{6, 0}, Vec2{6, 4}, Vec2{0, 4}};
    quad.texture = texture;
    list.Add(quad);
    // The texture has no pixels at this point, so the right colour can only appear if drawing
    // reads the picture again.
    ASSERT_TRUE(device->DrawFrame(list, true));
    EXPECT_EQ(device->ReadFrame().At(3, 2), colour);
}

}  // namespace
}  // namespace tw::testing
