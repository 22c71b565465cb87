// A balloon's words sit inside its body, clear of the tail below it, whichever balloon is placed.
#include "gamefiles/scene_paths.h"
#include "platform/render/png_codec.h"
#include "platform/ui/image.h"
#include "support/saved_studio.h"

namespace tw::test {
namespace {

// Whether a point of the balloon's rectangle, `at` from its centre (y up), is inside the body's
// pale fill: not on the outline, not beside the tail.
bool InBody(const PixelImage& picture, Vec2 rectSize, Vec2 at) {
    const int x = static_cast<int>((0.5f + at.x / rectSize.x) * static_cast<float>(picture.width));
    const int y = static_cast<int>((0.5f - at.y / rectSize.y) * static_cast<float>(picture.height));
    const Rgba8 p = picture.At(x, y);
    return p.a > 200 && p.r > 200 && p.g > 200 && p.b > 200;
}

TEST(SpeechBalloon, TheWordsStayInsideEveryBalloonsBody) {
    SavedStudio studio;
    studio.OpenEditor();
    studio.TapTab("SpeechBalloon");
    studio.Seconds(1.5);
    int balloons = 0;
    for (OutfitButton* icon : studio.PropIcons()) balloons += icon->isUnlocked && icon->id != 0;
    ASSERT_GT(balloons, 0);
    for (int k = 0; k < balloons; ++k) {
        studio.TapEditorIcon("SpeechBalloon", k);
        SceneObject& balloon = *studio.Placed().back();
        const Image& image = *balloon.Find(ScenePaths::kSpeechBalloonImage)->GetComponent<Image>();
        ASSERT_TRUE(image.sprite);
        SCOPED_TRACE("balloon " + image.sprite->name);
        const auto picture = LoadPngFile(studio.app().options().paths.assets /
                                         "Assets/Clothes/DraggableSpeechBalloon" / (image.sprite->name + ".png"));
        ASSERT_TRUE(picture);

        const Vec2 size = balloon.rect()->sizeDelta;
        const RectTransform& words = *balloon.Find("Text")->rect();
        ASSERT_EQ(words.anchorMin, (Vec2{0, 0}));
        ASSERT_EQ(words.anchorMax, (Vec2{1, 1}));
        const Vec2 box = size + words.sizeDelta, centre = words.anchoredPosition;
        for (const Vec2 edge : {Vec2{0, -box.y / 2}, Vec2{0, box.y / 2}, Vec2{-box.x / 2, 0}, Vec2{box.x / 2, 0}})
            EXPECT_TRUE(InBody(*picture, size, centre + edge)) << "the words' edge at " << edge.x << ", " << edge.y;
    }
}

}  // namespace
}  // namespace tw::test
