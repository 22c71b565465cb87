/*
 * Turns addresses in the asset pack into sprites, sound clips, labels and ready-made buttons. A
 * picture's size is read from its PNG header at once, while its pixels are left to a callback that
 * the texture keeps for later. Plain and nine-sliced sprites share one cache in the application's
 * state, each kind under its own form of key. The button makers build on these pieces in turn:
 * rectangle, image, button, click sound and, for pills, a caption with its shadow.
 */
#include "shell/shell_ui_kit.h"

#include <cmath>
#include <map>
#include <memory>
#include <optional>

#include "gamefiles/scene_paths.h"
#include "platform/assets/asset_catalogue.h"
#include "platform/audio/audio_source.h"
#include "platform/render/device_pixels.h"
#include "platform/render/png_codec.h"
#include "platform/render/texture.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "shell/mute_game_sound.h"
#include "shell/mute_object_sound.h"
#include "shell/nine_slice.h"
#include "shell/play_sound.h"
#include "shell/text_shadow.h"

namespace tw {

namespace {

// Sliced sprites are made at half the canvas's reference resolution: exact on the phone-sized
// window, and a quarter of the memory.
constexpr float kPixelsPerUnit = 0.5f;

// A plain sprite is stored under its address, a sliced one under its address plus size and border.
// The std::less<> comparator allows a lookup by string_view without building a string first.
// Failures are not stored, so a missing picture is looked for, and warned about, on each request.
struct ShellSpriteCache {
    std::map<std::string, SpritePtr, std::less<>> sprites;
};

std::optional<std::filesystem::path> PackFile(Application& app, std::string_view address) {
    AssetCatalogue* assets = app.FindSystem<AssetCatalogue>();
    if (!assets) return std::nullopt;
    return assets->FilePath(address);
}

// The pack file of an interface picture and its size from its header; nullopt (with a
// warning) when it is missing or not a picture.
struct PackPicture {
    std::filesystem::path file;
    PngSize size;
};

std::optional<PackPicture> FindPackPicture(Application& app, std::string_view address) {
    const auto file = PackFile(app, address);
    std::string error;
    // The header is read only when a file was found. For an address without a file the error stays
    // empty, and the warning then carries no reason in brackets.
    const std::optional<PngSize> size = file ? ReadPngSize(*file, &error) : std::nullopt;
    if (!size) {
        app.log().Warning("Interface picture missing: " + std::string(address) +
                          (error.empty() ? "" : " (" + error + ")"));
        return std::nullopt;
    }
    return PackPicture{*file, *size};
}

// A sprite whose pixels are made on the loader threads when it is first drawn: most windows
// stay closed, so building the interface decodes nothing.
SpritePtr LazySprite(const std::string& address, int width, int height, Texture::Reread make) {
    return MakeSprite(PictureName(address),
                      std::make_shared<Texture>(width, height, PictureName(address), std::move(make)));
}

}  // namespace

SpritePtr PackSprite(Application& app, std::string_view address) {
    auto& cache = app.State<ShellSpriteCache>().sprites;
    if (auto it = cache.find(address); it != cache.end()) return it->second;
    const auto picture = FindPackPicture(app, address);
    if (!picture) return nullptr;
    // The callback holds its own copy of the path because it runs after this call has returned.
    // Width and height come from the header, so layout can use them before anything is decoded.
    SpritePtr sprite = LazySprite(std::string(address), picture->size.width, picture->size.height,
                                  [file = picture->file]() -> std::optional<DevicePixels> {
                                      auto pixels = LoadPngFile(file);
                                      if (!pixels) return std::nullopt;
                                      return ToDevicePixels(std::move(*pixels));
                                  });
    cache.emplace(std::string(address), sprite);
    return sprite;
}

SpritePtr SlicedPackSprite(Application& app, std::string_view address, Vec2 size, int border, float borderUnits) {
    // Zero or less means one unit for each source pixel: a border of 40 is then 40 units wide,
    // which is 20 pixels in the sprite made here.
    if (borderUnits <= 0) borderUnits = static_cast<float>(border);
    // A size of 300 by 101 units gives 150 by 51 pixels, since lround takes 50.5 up. The lower
    // limit of 1 keeps a tiny or zero size from asking for an empty texture.
    const int width = std::max(1, static_cast<int>(std::lround(size.x * kPixelsPerUnit)));
    const int height = std::max(1, static_cast<int>(std::lround(size.y * kPixelsPerUnit)));
    // Everything that shapes the pixels goes into the key, for example
    // "UI/Panel.png@150x50/40/40". The border width is rounded to whole units here, so 20.2 and
    // 20.4 share whichever sprite was made first.
    const std::string key = std::string(address) + "@" + std::to_string(width) + "x" + std::to_string(height) + "/" +
                            std::to_string(border) + "/" + std::to_string(std::lround(borderUnits));
    auto& cache = app.State<ShellSpriteCache>().sprites;
    if (auto it = cache.find(key); it != cache.end()) return it->second;
    const auto picture = FindPackPicture(app, address);
    if (!picture) return nullptr;
    // Converts source border pixels to pixels of the made sprite. A 40-pixel border drawn 20 units
    // wide gives 0.5 * 20 / 40 = 0.25, so it ends up 10 pixels wide. The max avoids dividing by
    // zero when there is no border.
    const float borderScale = kPixelsPerUnit * borderUnits / static_cast<float>(std::max(border, 1));
    SpritePtr sprite =
        LazySprite(std::string(address), width, height,
                   [file = picture->file, width, height, border, borderScale]() -> std::optional<DevicePixels> {
                       auto pixels = LoadPngFile(file);
                       if (!pixels) return std::nullopt;
                       return ToDevicePixels(NineSlice(*pixels, width, height, border, borderScale));
                   });
    cache.emplace(key, sprite);
    return sprite;
}

// Clips are not cached here as the sprites are: each call with a known file loads it again. An
// unknown address and a file that fails to load end in the same warning and a null clip.
AudioClipPtr PackSound(Application& app, std::string_view address) {
    const auto file = PackFile(app, address);
    AudioClipPtr clip = file ? LoadAudioClip(*file) : nullptr;
    if (!clip) app.log().Warning("Sound missing: " + std::string(address));
    return clip;
}

// The source is added even when its clip is null, so the returned reference is always valid. The
// mute component is added once per object, however many sources the object gets.
AudioSource& AddPackSound(SceneObject& object, std::string_view address) {
    auto& source = object.AddComponent<AudioSource>();
    source.clip = PackSound(object.app(), address);
    if (!object.GetComponent<MuteObjectSound>()) object.AddComponent<MuteObjectSound>();
    return source;
}

// Half the picture's height is the round cap in source pixels, and half the target's shorter side
// is its width in units. A picture 120 pixels high on a 400 by 100 button has 60-pixel caps drawn
// 50 units wide.
SpritePtr PillSprite(Application& app, std::string_view address, Vec2 size) {
    const auto picture = FindPackPicture(app, address);
    if (!picture) return nullptr;
    const int capPixels = picture->size.height / 2;
    return SlicedPackSprite(app, address, size, capPixels, std::min(size.x, size.y) / 2);
}

Image& AddImage(SceneObject& object, SpritePtr sprite, Color colour) {
    auto& image = object.AddComponent<Image>();
    image.sprite = std::move(sprite);
    image.color = colour;
    return image;
}

Text& AddLabel(SceneObject& object, const std::string& text, float fontSize, TextAnchor alignment, Color colour,
               FontStyle style) {
    auto& label = object.AddComponent<Text>();
    label.text = text;
    label.fontSize = fontSize;
    label.alignment = alignment;
    label.color = colour;
    label.fontStyle = style;
    // A label must not catch touches, or it would take the tap meant for the button it lies on.
    label.raycastTarget = false;
    return label;
}

Text& MakeLabel(SceneObject& parent, const std::string& name, const std::string& text, Vec2 position, Vec2 size,
                float fontSize, TextAnchor alignment, Color colour, FontStyle style) {
    return AddLabel(UiRect(parent, name, position, size), text, fontSize, alignment, colour, style);
}

// The listener is tied to the button but captures only the application, which must therefore
// outlive it.
void AddClickSound(Button& button) {
    Application& app = button.app();
    button.onClick.AddListener(button, [&app] { PlaySoundAt(app, ScenePaths::kClickSoundPath); });
}

Button& MakePillButton(SceneObject& parent, const std::string& name, const std::string& caption, Vec2 position,
                       Vec2 size, std::string_view pill) {
    Application& app = parent.app();
    SceneObject& object = UiRect(parent, name, position, size);
    Image& image = AddImage(object, PillSprite(app, pill, size));
    auto& button = object.AddComponent<Button>();
    button.targetGraphic = &image;
    AddClickSound(button);
    // The caption is 42% of the button's height up to a limit of 56: a height of 100 gives 42, and
    // from about 134 upwards the size stays at 56.
    const float fontSize = std::min(56.0f, size.y * 0.42f);
    // The caption keeps clear of the round ends: a long word shrinks rather than touch them.
    const Vec2 inset{std::max(8.0f, size.y * 0.2f), 8};
    // A soft shadow under the caption keeps white letters readable on the pale pills.
    SceneObject& shadow = UiStretch(object, "Shadow", inset);
    shadow.rect()->anchoredPosition = {0, 0};
    // One line on a pill: a long caption shrinks to fit instead of breaking in two.
    AddLabel(shadow, caption, fontSize, TextAnchor::MiddleCenter, {0.30f, 0.18f, 0.36f, 0.30f}, FontStyle::Bold).wrap =
        false;
    SceneObject& label = UiStretch(object, ScenePaths::kButtonCaption, inset);
    // Raised 4 units while the shadow stays centred, so the shadow shows below the letters.
    label.rect()->anchoredPosition = {0, 4};
    Text& text = AddLabel(label, caption, fontSize, TextAnchor::MiddleCenter, ShellColours::kWhite, FontStyle::Bold);
    text.wrap = false;
    // This link has to wait until the caption exists, which is made after the shadow.
    shadow.AddComponent<TextShadow>().source = &text;
    return button;
}

// Neither step is checked for null, so the button must have an object named "Text" under it that
// carries a Text component.
Text& PillCaption(Button& button) { return *button.object().Find("Text")->GetComponent<Text>(); }

Button& MakeIconButton(SceneObject& parent, const std::string& name, std::string_view icon, Vec2 position,
                       float diameter) {
    SceneObject& object = UiRect(parent, name, position, {diameter, diameter});
    Image& image = AddImage(object, PackSprite(parent.app(), icon));
    // The rectangle is square; an icon that is not keeps its proportions inside it.
    image.preserveAspect = true;
    auto& button = object.AddComponent<Button>();
    button.targetGraphic = &image;
    AddClickSound(button);
    return button;
}

}  // namespace tw
