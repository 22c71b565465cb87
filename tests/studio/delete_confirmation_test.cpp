// Deleting a saved look, a scene or a picture asks first; only "Delete" deletes.
#include <fstream>
#include <functional>

#include "platform/render/png_codec.h"
#include "platform/ui/pointer_gestures.h"
#include "platform/ui/text.h"
#include "support/saved_studio.h"

namespace tw::test {
namespace {

// Runs one deletion scenario against three kinds of saved item. A table of Kind entries supplies
// the callbacks, and the test gives every entry a fresh studio, declines the question in three
// ways and then confirms it once. The callbacks receive the studio as an argument and keep no
// state of their own. make has to run first, because the other two rely on the items and the open
// list it leaves behind.
constexpr const char* kQuestion = "Canvas/UI/ConfirmationWindow";

// firstDelete searches for the button on every call, so no pointer to a card is held while the
// list may change.
struct Kind {
    const char* what;
    const char* question;
    std::function<void(SavedStudio&)> make;  // two of them, and their list open
    std::function<SceneObject*(SavedStudio&)> firstDelete;
    std::function<std::size_t(SavedStudio&)> count;  // what the files hold
};

std::vector<Kind> Kinds() {
    return {
        {"look", "Delete this look?",
         [](SavedStudio& s) {
             s.OpenPresetList();
             s.SaveCharacter();
             s.SaveCharacter();
         },
         [](SavedStudio& s) { return s.Cards().at(0)->Find("Delete"); },
         [](SavedStudio& s) { return s.Presets().size(); }},
        {"scene", "Delete this scene?",
         [](SavedStudio& s) {
             s.OpenEditor();
             s.SaveTheScene();
             s.SaveTheScene();
             s.OpenSavedScenes();
         },
         [](SavedStudio& s) { return s.SceneCards().at(0)->Find("Delete"); },
         [](SavedStudio& s) { return s.Scenes().size(); }},
        {"picture", "Delete this picture?",
         [](SavedStudio& s) {
             // The pictures are written straight to the folder, before the gallery is opened to
             // list them. A failed assertion here leaves only this lambda; the count check in the
             // test is what then stops the run.
             const auto folder = s.app().options().paths.persistentData / "ScreenShots";
             for (int n : {0, 1})
                 ASSERT_TRUE(WritePngFile(folder / ("ScreenShot" + std::to_string(n) + ".png"),
                                          PixelImage(54, 96, {200, 120, 160, 255})));
             s.TapOn("Canvas/UI/CaptureButtons/GalleryButton");
             s.Seconds(2.5);
         },
         [](SavedStudio& s) {
             return s.LiveChildren("Canvas/UI/Gallery/Panel/List/Viewport/Content").at(0)->Find("Delete");
         },
         [](SavedStudio& s) {
             std::size_t n = 0;
             // Counts by extension, so other files in the folder do not matter; the comparison
             // adds 1 or 0.
             for (const auto& entry :
                  std::filesystem::directory_iterator(s.app().options().paths.persistentData / "ScreenShots"))
                 n += entry.path().extension() == ".png";
             return n;
         }},
    };
}

TEST(DeleteConfirmation, AsksFirstAndOnlyDeleteDeletes) {
    for (const Kind& kind : Kinds()) {
        SCOPED_TRACE(kind.what);
        SavedStudio studio;
        kind.make(studio);
        // Fixes the starting point: without exactly two items, the later counts would prove
        // nothing.
        ASSERT_EQ(kind.count(studio), 2u);
        // Cancel, the corner button and the back key keep it.
        for (const char* way : {"Panel/CancelButton", "Panel/Close", "back"}) {
            studio.TapOn(*kind.firstDelete(studio));
            studio.Seconds(1);
            ASSERT_TRUE(studio.Object(kQuestion).activeInHierarchy()) << way;
            EXPECT_EQ(studio.Object(std::string(kQuestion) + "/Panel/Title").GetComponent<Text>()->text, kind.question);
            EXPECT_EQ(kind.count(studio), 2u) << way;
            // "back" is a marker for the key press, while the other two entries are child paths
            // below the window.
            if (std::string(way) == "back")
                PressBack(studio.app());
            else
                studio.TapOn(std::string(kQuestion) + "/" + way);
            studio.Seconds(1);
            EXPECT_FALSE(studio.Object(kQuestion).activeInHierarchy()) << way;
            EXPECT_EQ(kind.count(studio), 2u) << way;
        }
        studio.TapOn(*kind.firstDelete(studio));
        studio.ConfirmDelete();
        studio.Seconds(1);
        // Going from 2 to 1 shows that confirming removed one item and left its neighbour, and
        // that the three refusals left nothing pending.
        EXPECT_EQ(kind.count(studio), 1u);
        EXPECT_FALSE(studio.Object(kQuestion).activeInHierarchy());
    }
}

}  // namespace
}  // namespace tw::test
