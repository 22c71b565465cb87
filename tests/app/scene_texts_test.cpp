// Every scene the game registers finds all of its texts in the English table, and a label named
// after a text key (as the text store binds them) shows that key's text.
#include <gtest/gtest.h>

#include <functional>

#include "app/application_setup.h"
#include "localisation/scene_texts.h"
#include "platform/ui/text.h"
#include "support/temp_app.h"

namespace tw::testing {
namespace {

void ForEachObject(SceneObject& object, const std::function<void(SceneObject&)>& visit) {
    visit(object);
    for (int i = 0; i < object.childCount(); ++i) ForEachObject(*object.child(i), visit);
}

TEST(SceneTexts, EveryRegisteredSceneFindsAllItsTexts) {
    TestApp app;
    SetUpApplication(*app);
    const std::vector<std::string> scenes = app->scenes().Names();
    ASSERT_FALSE(scenes.empty());
    for (const std::string& scene : scenes) {
        LogCapture log(app->log());
        ASSERT_TRUE(app->LoadScene(scene)) << scene;
        app->Step();
        for (const auto& line : log.Lines())
            EXPECT_FALSE(line.level == LogLevel::Warning && line.text.find("No text for key") != std::string::npos)
                << scene << ": " << line.text;
    }
}

TEST(SceneTexts, LabelsNamedAfterAKeyShowItsText) {
    for (const char* scene : {"Play", "Studio"}) {
        TestApp app;
        SetUpApplication(*app);
        ASSERT_TRUE(app->LoadScene(scene));
        const TextTable& english = SceneTextTable(*app, kDefaultTextLanguage);
        int bound = 0;
        for (SceneObject* root : app->Roots()) {
            ForEachObject(*root, [&](SceneObject& object) {
                const std::string* text = english.Find(object.name());
                const Text* label = object.GetComponent<Text>();
                if (!text || !label) return;
                EXPECT_EQ(label->text, *text) << scene << ": " << object.name();
                ++bound;
            });
        }
        EXPECT_GT(bound, 0) << scene;
    }
}

}  // namespace
}  // namespace tw::testing
