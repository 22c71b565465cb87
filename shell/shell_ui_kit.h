#pragma once
// The look of the game's screens on top of platform/ui's rectangles: the pack's interface
// sprites (panels and pill buttons nine-sliced to their size so corners stay round), labels,
// and buttons that answer with the click sound.
#include <string>
#include <string_view>

#include "platform/audio/audio_clip.h"
#include "platform/core/runtime.h"
#include "platform/render/sprite.h"
#include "platform/render/text_style.h"
#include "platform/ui/ui_object.h"

namespace tw {

class AudioSource;
class Button;
class Image;
class Text;

struct ShellColours {
    static constexpr Color kInk{0.36f, 0.25f, 0.43f, 1};    // body text
    static constexpr Color kTitle{0.85f, 0.33f, 0.53f, 1};  // window titles
    static constexpr Color kWhite{1, 1, 1, 1};
    static constexpr Color kDim{0.22f, 0.12f, 0.28f, 0.55f};  // behind an open window
};

// A sprite of the pack, read once per application; null (with a warning) when missing.
SpritePtr PackSprite(Application& app, std::string_view address);
// The pack's sprite nine-sliced to `size` (reference units): `border` source pixels at each
// edge are not stretched but drawn `borderUnits` reference units wide (0: as many as pixels).
SpritePtr SlicedPackSprite(Application& app, std::string_view address, Vec2 size, int border, float borderUnits = 0);
// The pack's white panel, behind windows, bars and cards.
inline constexpr const char* kPanelSprite = "UI/Panel.png";
// The panel nine-sliced to `size`, as SlicedPackSprite slices it.
SpritePtr PanelSprite(Application& app, Vec2 size, int border, float borderUnits = 0);
// A pill of the pack ("UI/Button.png") whose round ends stay round at any size.
SpritePtr PillSprite(Application& app, std::string_view address, Vec2 size);

// A sound of the pack ("Sounds/Click.wav"); null (with a warning) when missing.
AudioClipPtr PackSound(Application& app, std::string_view address);
// A source of that sound on `object`, silent while the game's sound switch is off.
AudioSource& AddPackSound(SceneObject& object, std::string_view address);

Image& AddImage(SceneObject& object, SpritePtr sprite, Color colour = ShellColours::kWhite);
Text& AddLabel(SceneObject& object, const std::string& text, float fontSize,
               TextAnchor alignment = TextAnchor::MiddleCenter, Color colour = ShellColours::kInk,
               FontStyle style = FontStyle::Normal);
// A label in its own rectangle under `parent`.
Text& MakeLabel(SceneObject& parent, const std::string& name, const std::string& text, Vec2 position, Vec2 size,
                float fontSize, TextAnchor alignment = TextAnchor::MiddleCenter, Color colour = ShellColours::kInk,
                FontStyle style = FontStyle::Normal);

// A pill button with a white bold caption; `pill` is one of the pack's "UI/Button*.png".
Button& MakePillButton(SceneObject& parent, const std::string& name, const std::string& caption, Vec2 position,
                       Vec2 size, std::string_view pill = "UI/Button.png");
// The caption label of a pill button (its shadow copies it).
Text& PillCaption(Button& button);
// A round glyph button from "UI/Icons/".
Button& MakeIconButton(SceneObject& parent, const std::string& name, std::string_view icon, Vec2 position,
                       float diameter);
// Makes a button answer with the click sound of "EventHandler" / "Sounds".
void AddClickSound(Button& button);

}  // namespace tw
