// Every scroll list inside a pop-up window of every scene follows the finger: the gallery,
// "My scenes" and the care store's shelves move by as far as the finger drags them.
#include <gtest/gtest.h>

#include "app/application_setup.h"
#include "platform/ui/pointer_gestures.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/ui_object.h"
#include "platform/ui/ui_system.h"
#include "shell/animate_window.h"
#include "support/temp_app.h"

namespace tw::test {
namespace {

float Length(const SceneObject& object, bool vertical) {
    const Rect r = object.LocalRect();
    return vertical ? r.height : r.width;
}

// A list with too little in it to scroll gets blank rows, as a full gallery or shelf would.
void Lengthen(Application& app, ScrollRect& scroll) {
    SceneObject& view = scroll.viewport ? *scroll.viewport : scroll.object();
    SceneObject& content = *scroll.content;
    const auto longEnough = [&] {
        RefreshInterfaceLayout(app);
        return Length(content, scroll.vertical) > 2 * Length(view, scroll.vertical);
    };
    for (int row = 0; row < 60 && !longEnough(); ++row) UiRect(content, "Filler", {0, 0}, {100, 100});
    if (!longEnough()) content.rect()->sizeDelta = {view.LocalRect().width * 3, view.LocalRect().height * 3};
}

// The game on a 9 : 16 phone, past its first-start screens.
struct Game {
    testing::TempFolder folder;
    std::unique_ptr<Application> app;
    Game() {
        AppOptions options = testing::TestOptions(folder.path());
        options.screenWidth = 540;
        options.screenHeight = 960;
        app = std::make_unique<Application>(options);
        app->log().SetConsoleEnabled(false);
        app->prefs().SetInt("SawTutorial", 1);
        app->prefs().SetInt("alreadyRewardUpdate", 1);
        app->prefs().SetInt("tutorialDone", 1);
        EXPECT_TRUE(SetUpApplication(*app));
    }
};

TEST(WindowLists, EveryListInAWindowMovesByTheFingersDistance) {
    int lists = 0;
    for (const std::string& scene : Game().app->scenes().Names()) {
        SCOPED_TRACE(scene);
        Game game;
        Application& app = *game.app;
        ASSERT_TRUE(app.LoadScene(scene));
        app.StepFrames(8 * 30);  // past the loading screen
        for (AnimateWindow* animation : app.FindObjectsOfType<AnimateWindow>(true)) {
            SceneObject* window = animation->windowToHide.get();
            if (!window) continue;
            for (ScrollRect* scroll : window->GetComponentsInChildren<ScrollRect>(true)) {
                SCOPED_TRACE(scroll->object().Path());
                ++lists;
                window->SetActive(true);
                app.StepFrames(45);  // grown open
                Lengthen(app, *scroll);
                SceneObject& view = scroll->viewport ? *scroll->viewport : scroll->object();
                const Vec2 finger = scroll->vertical ? Vec2{0, 150} : Vec2{-150, 0};
                const Vec2 before = ScreenPointOf(app, *scroll->content);
                DragGesture(app, ScreenPointOf(app, view), finger);
                app.StepFrames(15);
                const Vec2 moved = ScreenPointOf(app, *scroll->content) - before;
                EXPECT_NEAR(moved.x, finger.x, 1.5f);
                EXPECT_NEAR(moved.y, finger.y, 1.5f);
                window->SetActive(false);
                app.StepFrames(2);
            }
        }
    }
    EXPECT_GE(lists, 3);  // the gallery, "My scenes", the store's shelves
}

}  // namespace
}  // namespace tw::test
