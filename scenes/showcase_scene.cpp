/*
 * Builds a scene that sets out widgets, world sprites, particles and a prize wheel, using pictures
 * computed in code. The registered callback makes one Builder, then the world, then the canvas
 * with its background, and passes both to the functions that add a group of widgets each. Builder
 * carries the shared rounded square and turns an object into a tinted panel or a label. The
 * background is added before the other widgets because later siblings are drawn on top. The wheel
 * and the particles get fixed seeds.
 */
#include "scenes/showcase_scene.h"

#include <cmath>

#include "platform/anim/particle_system.h"
#include "platform/core/runtime.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/rect_mask.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"
#include "platform/ui/ui_object.h"
#include "platform/wheel/prize_wheel.h"

namespace tw {

namespace {

const Color kInk{0.33f, 0.24f, 0.40f, 1};
const Color kPanel{1.0f, 1.0f, 1.0f, 1};
const Color kPink{1.0f, 0.71f, 0.80f, 1};
const Color kMint{0.66f, 0.90f, 0.78f, 1};

// A rounded white square: tinted, it becomes any panel or button.
SpritePtr RoundedSquare() {
    constexpr int n = 64, r = 14;
    PixelImage p(n, n, {255, 255, 255, 0});
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            // The nearest point of an inner square that runs from 14 to 49 on both axes. Inside it
            // the distance is 0, beside it the distance grows straight outwards, and past its
            // corners it grows in a circle, which rounds them.
            const int cx = std::clamp(x, r, n - 1 - r), cy = std::clamp(y, r, n - 1 - r);
            const float d = std::hypot(static_cast<float>(x - cx), static_cast<float>(y - cy));
            // The half pixel softens the rim: at (0, 32) the distance is 14, so the alpha is 0.5
            // and is stored as 127, while at (0, 0) the distance is about 19.8 and the pixel stays
            // clear.
            const float a = std::clamp(r + 0.5f - d, 0.0f, 1.0f);
            p.Set(x, y, {255, 255, 255, static_cast<std::uint8_t>(a * 255)});
        }
    return MakeSprite("RoundedSquare", std::move(p));
}

// Four coloured quarters (red, blue / green, yellow): shows at a glance how it was turned.
SpritePtr Quadrants() {
    constexpr int n = 32;
    PixelImage p(n, n);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            const bool top = y < n / 2, left = x < n / 2;
            p.Set(x, y,
                  top ? (left ? Rgba8{230, 60, 80, 255} : Rgba8{60, 110, 230, 255})
                      : (left ? Rgba8{70, 190, 110, 255} : Rgba8{245, 205, 60, 255}));
        }
    return MakeSprite("Quadrants", std::move(p));
}

SpritePtr Dot(const std::string& name, Rgba8 colour) {
    constexpr int n = 48;
    // Clear pixels already carry the dot's colour, so the rim fades within that colour and not
    // towards black.
    PixelImage p(n, n, {colour.r, colour.g, colour.b, 0});
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            // Measured from pixel centres to the middle of the picture at 24, which keeps the dot
            // symmetrical. Pixel (0, 24) lies about 23.5 away, so its alpha is just under a half.
            const float d = std::hypot(x + 0.5f - n / 2.0f, y + 0.5f - n / 2.0f);
            const float a = std::clamp(n / 2.0f - d, 0.0f, 1.0f);
            p.Set(x, y, {colour.r, colour.g, colour.b, static_cast<std::uint8_t>(a * colour.a)});
        }
    return MakeSprite(name, std::move(p));
}

TexturePtr Gradient() {
    PixelImage p(64, 32);
    // Red falls from 255 to 129 across the width and green rises from 180 to 242 down the height,
    // so both fit a byte. From column 128 on red would drop below 0 and wrap, so a larger picture
    // needs gentler steps.
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 64; ++x)
            p.Set(x, y, {static_cast<std::uint8_t>(255 - x * 2), static_cast<std::uint8_t>(180 + y * 2), 230, 255});
    return MakeTexture(std::move(p), "Gradient");
}

class Builder {
public:
    // The square is made once here and shared by the panels and the world's sprites.
    explicit Builder(Application& app) : app_(app), square_(RoundedSquare()) {}

    // A null sprite means the shared square, not an empty picture; a caller that wants none has to
    // clear it on the returned image.
    Image& Panel(SceneObject& o, Color colour, SpritePtr sprite = nullptr) {
        auto& image = o.AddComponent<Image>();
        image.sprite = sprite ? sprite : square_;
        image.color = colour;
        return image;
    }
    Text& Label(SceneObject& o, const std::string& text, float size, TextAnchor alignment = TextAnchor::MiddleCenter) {
        auto& label = o.AddComponent<Text>();
        label.text = text;
        label.fontSize = size;
        label.alignment = alignment;
        label.color = kInk;
        // Labels lie over their controls, so they take no pointer hits and a press on the words
        // reaches the button beneath.
        label.raycastTarget = false;
        return label;
    }
    Application& app() { return app_; }
    const SpritePtr& square() const { return square_; }

private:
    Application& app_;
    SpritePtr square_;
};

void BuildPictures(Builder& b, SceneObject& canvas) {
    const SpritePtr quadrants = Quadrants();
    b.Panel(UiRect(canvas, "Tinted", {-400, 650}, {180, 180}), {0.2f, 0.6f, 1.0f, 1});
    b.Panel(UiRect(canvas, "Plain", {-150, 650}, {180, 180}), Color::White(), quadrants);
    SceneObject& mirrored = UiRect(canvas, "Mirrored", {100, 650}, {180, 180});
    // A half turn about the upright axis swaps left and right: blue and red end up over yellow and
    // green.
    mirrored.transform.localEulerAngles = {0, 180, 0};
    b.Panel(mirrored, Color::White(), quadrants);
    SceneObject& flipped = UiRect(canvas, "Flipped", {350, 650}, {180, 180});
    // A half turn about the level axis swaps top and bottom: green and yellow end up over red and
    // blue.
    flipped.transform.localEulerAngles = {180, 0, 0};
    b.Panel(flipped, Color::White(), quadrants);

    // Canvas order beats sibling order: the first square has the higher sorting order.
    SceneObject& high = UiRect(canvas, "HighOrder", {-420, 430}, {160, 160});
    auto& highCanvas = high.AddComponent<Canvas>();
    highCanvas.overrideSorting = true;
    highCanvas.sortingOrder = 5;
    b.Panel(high, {0.85f, 0.3f, 0.75f, 1});
    // Shifted by 80 and 40 against a square of 160, so the two overlap by 80 by 120 and the
    // drawing order can be seen. The sibling pair below uses the same shift.
    SceneObject& low = UiRect(canvas, "LowOrder", {-340, 390}, {160, 160});
    auto& lowCanvas = low.AddComponent<Canvas>();
    lowCanvas.overrideSorting = true;
    lowCanvas.sortingOrder = 1;
    b.Panel(low, {0.2f, 0.7f, 0.7f, 1});
    // Within one canvas the later sibling is drawn on top.
    b.Panel(UiRect(canvas, "SiblingFirst", {-120, 430}, {160, 160}), {0.95f, 0.6f, 0.2f, 1});
    b.Panel(UiRect(canvas, "SiblingSecond", {-40, 390}, {160, 160}), {0.5f, 0.4f, 0.9f, 1});

    SceneObject& raw = UiRect(canvas, "RawImage", {260, -650}, {300, 130});
    raw.AddComponent<RawImage>().texture = Gradient();
}

// Latin letters with a star, Japanese and Korean, so missing glyphs in a font show up here.
void BuildTexts(Builder& b, SceneObject& canvas) {
    b.Label(UiRect(canvas, "Title", {0, 860}, {1000, 110}), "Twinkleling widgets ★", 64);
    b.Label(UiRect(canvas, "Japanese", {0, 260}, {1000, 90}), "こんにちは、ドレスアップ!", 60);
    b.Label(UiRect(canvas, "Korean", {0, 165}, {1000, 90}), "안녕하세요, 반가워요", 60);
}

void BuildControls(Builder& b, SceneObject& canvas) {
    SceneObject& buttonObject = UiRect(canvas, "Button", {-270, 20}, {420, 120});
    auto& buttonImage = b.Panel(buttonObject, kPink);
    auto& button = buttonObject.AddComponent<Button>();
    button.targetGraphic = &buttonImage;
    b.Label(UiStretch(buttonObject, "Text"), "Press me", 48);

    SceneObject& toggleObject = UiRect(canvas, "Toggle", {200, 20}, {360, 100});
    auto& toggle = toggleObject.AddComponent<Toggle>();
    SceneObject& box = UiRect(toggleObject, "Background", {-130, 0}, {90, 90});
    toggle.targetGraphic = &b.Panel(box, kPanel);
    toggle.graphic = &b.Panel(UiRect(box, "Checkmark", {0, 0}, {56, 56}), kMint);
    // The box ends at -130 + 45 = -85 and the label begins at 50 - 125 = -75, which leaves a gap
    // of 10 between them.
    b.Label(UiRect(toggleObject, "Label", {50, 0}, {250, 90}), "Sparkles", 44, TextAnchor::MiddleLeft);

    SceneObject& sliderObject = UiRect(canvas, "Slider", {0, -120}, {800, 40});
    auto& slider = sliderObject.AddComponent<Slider>();
    b.Panel(UiStretch(sliderObject, "Background"), {0.9f, 0.85f, 0.92f, 1});
    SceneObject& fillArea = UiStretch(sliderObject, "Fill Area");
    SceneObject& fill = UiStretch(fillArea, "Fill");
    b.Panel(fill, kPink);
    SceneObject& handleArea = UiStretch(sliderObject, "Handle Slide Area");
    SceneObject& handle = UiRect(handleArea, "Handle", {0, 0}, {70, 70});
    // Both anchors sit on one point at the left end, halfway up, so the handle keeps its own size
    // of 70 by 70 and is not stretched with the area.
    handle.rect()->anchorMin = handle.rect()->anchorMax = {0, 0.5f};
    slider.targetGraphic = &b.Panel(handle, {0.98f, 0.55f, 0.7f, 1});
    slider.fillRect = &fill;
    slider.handleRect = &handle;
    // Set after the fill and the handle are known to the slider, and without a notification, so
    // building the scene does not count as a change by the player.
    slider.SetValueWithoutNotify(0.35f);

    SceneObject& dropdownObject = UiRect(canvas, "Dropdown", {-260, -260}, {420, 100});
    auto& dropdown = dropdownObject.AddComponent<Dropdown>();
    dropdown.targetGraphic = &b.Panel(dropdownObject, kPanel);
    // The caption starts empty and is handed over before the options, so the dropdown has a label
    // for its choice when they arrive.
    dropdown.captionText = &b.Label(UiStretch(dropdownObject, "Label", {24, 0}), "", 44, TextAnchor::MiddleLeft);
    dropdown.AddOptions({"Pink", "Mint", "Sky"});

    SceneObject& fieldObject = UiRect(canvas, "InputField", {260, -260}, {420, 100});
    auto& field = fieldObject.AddComponent<InputField>();
    field.targetGraphic = &b.Panel(fieldObject, kPanel);
    SceneObject& area = UiStretch(fieldObject, "Text Area", {24, 8});
    // The placeholder and the typed text fill the same area with the same size and alignment, so
    // they start at the same place; only the paler colour tells them apart.
    auto& placeholder = b.Label(UiStretch(area, "Placeholder"), "Name…", 44, TextAnchor::MiddleLeft);
    placeholder.color = {0.6f, 0.55f, 0.65f, 1};
    field.placeholder = &placeholder;
    field.textComponent = &b.Label(UiStretch(area, "Text"), "", 44, TextAnchor::MiddleLeft);
}

void BuildLists(Builder& b, SceneObject& canvas) {
    SceneObject& scrollObject = UiRect(canvas, "ScrollView", {-280, -520}, {400, 330});
    b.Panel(scrollObject, kPanel);
    auto& scroll = scrollObject.AddComponent<ScrollRect>();
    SceneObject& viewport = UiStretch(scrollObject, "Viewport", {10, 10});
    viewport.AddComponent<RectMask2D>();
    SceneObject& content = UiRect(viewport, "Content", {0, 0}, {0, 0});
    RectTransform& c = *content.rect();
    // Anchored along the whole top edge with the pivot at the top, so the content takes the
    // viewport's width and grows downwards as its height increases. A width of 0 therefore means
    // no extra width.
    c.anchorMin = {0, 1};
    c.anchorMax = {1, 1};
    c.pivot = {0.5f, 1};
    auto& column = content.AddComponent<VerticalLayoutGroup>();
    column.spacing = 8;
    column.childControlWidth = true;
    content.AddComponent<ContentSizeFitter>();
    // Twelve rows of 70 with eleven gaps of 8 make 928, well over the view's height of 330, so
    // there is something to scroll. Names count from 0 and captions from 1: "Item 0" reads "Row
    // 1".
    for (int i = 0; i < 12; ++i) {
        SceneObject& item = UiRect(content, "Item " + std::to_string(i), {0, 0}, {0, 70});
        b.Panel(item, i % 2 ? kMint : kPink);
        b.Label(UiStretch(item, "Text"), "Row " + std::to_string(i + 1), 40);
    }
    scroll.content = &content;
    scroll.viewport = &viewport;

    SceneObject& grid = UiRect(canvas, "Grid", {260, -460}, {420, 200});
    auto& layout = grid.AddComponent<GridLayoutGroup>();
    // Four cells take 4 * 90 + 3 * 12 = 396, or 408 with the padding, and fit the width of 420,
    // while a fifth would not. The eight icons make two rows, and 2 * 90 + 12 + 8 fills the height
    // of 200 exactly.
    layout.cellSize = {90, 90};
    layout.cellSpacing = {12, 12};
    layout.padding = {6, 6, 4, 4};
    const Rgba8 colours[] = {{255, 150, 180, 255}, {150, 210, 255, 255}, {255, 220, 120, 255}, {160, 230, 180, 255}};
    for (int i = 0; i < 8; ++i) {
        auto& icon = b.Panel(UiRect(grid, "Icon " + std::to_string(i), {0, 0}, {90, 90}), Color::White(),
                             Dot("Dot" + std::to_string(i % 4), colours[i % 4]));
        icon.preserveAspect = true;
    }
}

void BuildWheel(Builder& b, SceneObject& canvas) {
    SceneObject& wheelObject = UiRect(canvas, "Wheel", {-280, -830}, {260, 260});
    auto& wheel = wheelObject.AddComponent<PrizeWheel>();
    wheel.radius = 125;
    // The three arrays run in parallel: entry i of each describes the same segment, so they must
    // keep the same order and length as the loop below. The chances add up to 100, so as shares
    // they read as percentages, 2 for the prize of 250.
    const char* labels[] = {"10", "25", "50", "100", "5", "250"};
    const int amounts[] = {10, 25, 50, 100, 5, 250};
    const float chances[] = {30, 25, 15, 8, 20, 2};
    for (int i = 0; i < 6; ++i)
        wheel.segments.push_back({Dot("Coin", {250, 200, 90, 255}), labels[i], amounts[i], chances[i]});
    // A fixed seed gives the wheel the same starting state on each run.
    wheel.Seed(7);
    // Centred at 135 with a height of 36, it reaches from 117 to 153 and so overlaps the rim at
    // 125 by 8.
    SceneObject& pointer = UiRect(wheelObject, "Pointer", {0, 135}, {36, 36});
    b.Panel(pointer, kInk).raycastTarget = false;
}

void BuildWorld(Builder& b) {
    Application& app = b.app();
    SceneObject& camera = app.CreateObject("Camera");
    // Moved back along z, since the sprites and the particles lie at z 0.
    camera.transform.localPosition = {0, 0, -10};
    camera.AddComponent<Camera>();

    // Sprites in the world sort by their own order: red (2) over blue (1), whatever the tree says.
    SceneObject& world = app.CreateObject("World");
    auto sprite = [&](const char* name, Vec3 position, Color colour, int order) {
        SceneObject& o = app.CreateObject(name, &world);
        o.transform.localPosition = position;
        o.transform.localScale = {0.25f, 0.25f, 1};
        auto& renderer = o.AddComponent<SpriteRenderer>();
        renderer.sprite = b.square();
        renderer.color = colour;
        renderer.sortingOrder = order;
    };
    sprite("SpriteRed", {0.22f, 0.46f, 0}, {0.9f, 0.25f, 0.3f, 1}, 2);
    sprite("SpriteBlue", {0.32f, 0.40f, 0}, {0.25f, 0.45f, 0.95f, 1}, 1);

    SceneObject& sparkles = app.CreateObject("Sparkles", &world);
    sparkles.transform.localPosition = {0.27f, -0.86f, 0};
    auto& particles = sparkles.AddComponent<ParticleSystem>();
    particles.loop = true;
    particles.burstCount = 12;
    particles.rateOverTime = 20;
    particles.startSpeed = 0.18f;
    particles.startSize = 0.035f;
    particles.startColor = {1.0f, 0.8f, 0.3f, 1};
    particles.seed = 3;
}

}  // namespace

void RegisterShowcaseScene(Application& app) {
    app.scenes().Register("Showcase", [](Application& a) {
        Builder b(a);
        BuildWorld(b);
        SceneObject& canvas = a.CreateObject("Canvas");
        canvas.AddRect();
        canvas.AddComponent<Canvas>();
        // Panel replaces a null sprite with the rounded square, so the sprite is taken off
        // afterwards; the background then has its colour and no rounded corners.
        b.Panel(UiStretch(canvas, "Background"), {1.0f, 0.95f, 0.97f, 1}, nullptr).sprite = nullptr;
        BuildPictures(b, canvas);
        BuildTexts(b, canvas);
        BuildControls(b, canvas);
        BuildLists(b, canvas);
        BuildWheel(b, canvas);
    });
}

}  // namespace tw
