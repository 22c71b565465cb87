// Best fit: a text too big for its label shrinks until it fits, never below the smallest size;
// a text that fits keeps its size, and one that cannot fit says so.
#include <gtest/gtest.h>

#include "platform/ui/text.h"
#include "support/presentation_app.h"
#include "ui_builders.h"

namespace tw::testing {
namespace {

TEST(TextFit, LongTextsShrinkToTheirLabelDownToTheSmallestSize) {
    struct Case {
        const char* text;
        Vec2 box;
        float minimum;  // 0: half the size
        bool shrinks;
        bool overflows;
    };
    for (const Case& c : {
             Case{"OK", {400, 120}, 0, false, false},
             Case{"Informativa sulla privacy", {480, 80}, 0, true, false},
             Case{"Configurações", {260, 80}, 0, true, false},
             Case{"プライバシーポリシー", {300, 80}, 0, true, false},
             Case{"개인정보 처리방침을 확인하세요", {560, 80}, 0, true, false},
             Case{"Informativa sulla privacy", {60, 30}, 0, true, true},
             Case{"Informativa sulla privacy", {300, 80}, 59, false, true},
         }) {
        PresentationApp app;
        SceneObject& canvas = MakeCanvas(*app);
        SceneObject& object = UiRect(canvas, "Label", {0, 0}, c.box);
        Text& label = object.AddComponent<Text>();
        label.text = c.text;
        label.fontSize = 60;
        label.wrap = false;
        label.resizeTextMinSize = c.minimum;
        app->Step();
        Json state;
        label.Inspect(state);
        const float fitted = state["fittedFontSize"].get<float>();
        EXPECT_EQ(fitted < label.fontSize - 0.5f, c.shrinks) << c.text << ": " << fitted;
        EXPECT_GE(fitted, (c.minimum > 0 ? c.minimum : label.fontSize / 2) - 1) << c.text;
        EXPECT_EQ(label.overflows(), c.overflows) << c.text;
    }
}

}  // namespace
}  // namespace tw::testing
