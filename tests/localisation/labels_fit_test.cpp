// Every label of every window fits its box in every language, after best-fit shrinking: no
// text is cut or spills over its neighbours.
#include <gtest/gtest.h>

#include "localisation/languages.h"
#include "platform/prefs/preferences.h"
#include "support/game_run.h"

namespace tw::testing {
namespace {

struct Screen {
    const char* scene;
    const char* window;  // opened over the scene; empty: the scene as it is
    const char* page;    // a page of that window to show; may be empty
};

constexpr Screen kScreens[] = {
    {"Play", "", ""},
    {"Play", "Canvas/UI/LanguageSelectScreen", ""},
    {"Play", "Canvas/UI/ConfigMenu", ""},
    {"Play", "Canvas/UI/NewsScreen", ""},
    {"Play", "Canvas/UI/OurTeamScreen", ""},
    {"Studio", "", ""},
    {"Studio", "Canvas/UI/GenderChooseScreen", ""},
    {"Studio", "Canvas/UI/TutorialWindow", "Page1"},
    {"Studio", "Canvas/UI/TutorialWindow", "Page2"},
    {"Studio", "Canvas/UI/TutorialWindow", "Page3"},
    {"Studio", "Canvas/UI/TutorialWindow", "Page4"},
    {"Studio", "Canvas/UI/ShowBuyOutfit", ""},
    {"Studio", "Canvas/UI/ShowADToUnlockOutfit", ""},
    {"Studio", "Canvas/UI/ShowNotEnoughCoins", ""},
    {"Studio", "Canvas/UI/RateUsWindow", ""},
    {"Studio", "Canvas/UI/ConfigMenu", ""},
    {"Studio", "Canvas/UI/Gallery", ""},
    {"Studio", "Canvas/UI/ScreenshotPreview", ""},
    {"Studio", "Canvas/UI/ScreenshotViewer", ""},
    {"Studio", "Canvas/UI/ScreenShotTakenUI", ""},
    {"Studio", "Canvas/UI/TasksWindow", ""},
    {"Studio", "Canvas/UI/WheelWindow", ""},
};

// Only the one window open, so that each is drawn whole.
void ShowOnly(GameRun& run, const Screen& screen) {
    for (const Screen& other : kScreens)
        if (*other.window && std::string(other.scene) == screen.scene) run.Object(other.window).SetActive(false);
    if (!*screen.window) return;
    SceneObject& window = run.Object(screen.window);
    window.SetActive(true);
    if (*screen.page)
        for (int i = 1; i <= 4; ++i)
            run.Object(std::string(screen.window) + "/Panel/Page" + std::to_string(i))
                .SetActive(std::string(screen.page) == "Page" + std::to_string(i));
}

TEST(LabelsFit, EveryLabelFitsInEveryLanguage) {
    for (Languages language : kAllLanguages) {
        GameRun run("en");
        run.app().prefs().SetString("WichLanguage", std::string(LanguageName(language)));
        std::string loaded;
        for (const Screen& screen : kScreens) {
            SCOPED_TRACE(std::string(LanguageName(language)) + " " + screen.scene + " " + screen.window + " " +
                         screen.page);
            if (loaded != screen.scene) {
                run.Load(screen.scene);
                run.Frames(200);  // past the loading screen, the texts applied
                loaded = screen.scene;
            }
            ShowOnly(run, screen);
            run.Frames(30);  // the window has grown to its size
            int drawn = 0;
            for (SceneObject* root : run.app().Roots())
                for (Text* label : root->GetComponentsInChildren<Text>()) {
                    if (label->text.empty()) continue;
                    ++drawn;
                    EXPECT_FALSE(label->overflows()) << label->object().Path() << ": \"" << label->text << "\"";
                }
            EXPECT_GT(drawn, 0);
        }
    }
}

}  // namespace
}  // namespace tw::testing
