// The share sheet of the photo preview: in the player's language, a window like the game's
// others, with a cancel; "Save to Pictures" lands where "Save" puts its pictures and says so.
#include <gtest/gtest.h>

#include <fstream>

#include "localisation/translation_handler.h"
#include "platform/storage/files.h"
#include "platform/ui/pointer_gestures.h"
#include "platform/ui/text.h"
#include "screenshot_fixture.h"

namespace tw::test {
namespace {

// Each test builds its own studio, takes a photo, opens the sheet from the preview and leaves it
// one way. It then judges the outcome by what remains: picture files, the stored picture number,
// log lines and which windows are active. OpenSheet is the route the tests share, and Lines and
// Caption read back the log and the button labels.
constexpr const char* kSheet = "Canvas/UI/ShareSheet";

// Counts whole-line matches, so a result logged twice shows as 2 where a plain search would still
// pass.
int Lines(ScreenshotStudio& studio, const std::string& text) {
    int n = 0;
    for (const auto& line : studio.log().Lines()) n += line.text == text;
    return n;
}

std::string Caption(ScreenshotStudio& studio, const std::string& button) {
    return studio.Object(std::string(kSheet) + "/Panel/" + button + "/Text").GetComponent<Text>()->text;
}

// A photo, then its preview's share button.
void OpenSheet(ScreenshotStudio& studio) {
    studio.TakePhoto();
    studio.Seconds(1);
    studio.TapOn("Canvas/UI/ScreenshotPreview/Holder/ShareImage");
    studio.Seconds(1);
    // A failed ASSERT here returns from OpenSheet only; the calling test carries on.
    ASSERT_TRUE(studio.Object(kSheet).activeInHierarchy());
}

TEST(ShareSheet, SavesToPicturesAsTheSaveButtonDoesAndSaysSo) {
    ScreenshotStudio studio;
    std::filesystem::create_directories(studio.Device(0).parent_path());
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // save looks for a free number.
    std::ofstream(studio.Device(0)) << "kept";  // taken: never written over
    OpenSheet(studio);
    studio.TapOn(std::string(kSheet) + "/Panel/SaveToPictures");
    studio.Seconds(1);
    EXPECT_FALSE(studio.Object(kSheet).activeInHierarchy());
    EXPECT_EQ(*ReadFileText(studio.Device(0)), "kept");
    EXPECT_EQ(ReadFileText(studio.Device(1)), ReadFileText(studio.InGame(0)));
    // Number 0 was taken and 1 was written, so the stored number has moved on to 2.
    EXPECT_EQ(studio.app().prefs().GetInt("screenShotNumber"), 2);
    EXPECT_TRUE(studio.Object("Canvas/UI/ScreenShotTakenUI").activeInHierarchy());
    EXPECT_EQ(studio.Object("Canvas/UI/ScreenShotTakenUI/Panel/Path").GetComponent<Text>()->text,
              studio.Device(1).string());
    EXPECT_TRUE(studio.log().Contains("Share result: Shared, selected app: Save to Pictures"));
}

// Cancel, the corner button and the back key each end the request once, unshared.
TEST(ShareSheet, CancelTheCornerButtonAndTheBackKeyShareNothing) {
    for (const char* way : {"Cancel", "Close", "back key"}) {
        SCOPED_TRACE(way);
        ScreenshotStudio studio;
        OpenSheet(studio);
        // "Cancel" and "Close" double as object names under the panel; the back key has no object
        // to tap.
        if (std::string(way) == "back key")
            PressBack(studio.app());
        else
            studio.TapOn(std::string(kSheet) + "/Panel/" + way);
        studio.Seconds(1);
        EXPECT_FALSE(studio.Object(kSheet).activeInHierarchy());
        // The text ends in a space with no app name after it, and that space counts because Lines
        // compares the whole line.
        EXPECT_EQ(Lines(studio, "Share result: NotShared, selected app: "), 1);
        EXPECT_FALSE(std::filesystem::exists(studio.Device(0)));
        EXPECT_TRUE(studio.Object("Canvas/UI/ScreenshotPreview").activeInHierarchy());
    }
}

TEST(ShareSheet, SpeaksThePlayersLanguage) {
    ScreenshotStudio studio;
    studio.app()
        .Find("EventHandler/Translation")
        ->GetComponent<TranslationHandler>()
        ->ChangeChoosenLanguage("portuguese");
    studio.Frames(3);
    OpenSheet(studio);
    EXPECT_EQ(Caption(studio, "SaveToPictures"), "Salvar em Imagens");
    EXPECT_EQ(Caption(studio, "Cancel"), "Cancelar");
    // The title is checked against the handler's own entry for its key, while the two captions
    // above are fixed words.
    EXPECT_EQ(
        studio.Object(std::string(kSheet) + "/Panel/Title").GetComponent<Text>()->text,
        *studio.app().Find("EventHandler/Translation")->GetComponent<TranslationHandler>()->GetText("share_TEXT"));
}

}  // namespace
}  // namespace tw::test
