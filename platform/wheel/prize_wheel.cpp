/*
 * Builds a wheel out of interface objects and turns it by setting one z angle each frame. Start or
 * the first Spin builds the wheel; Spin fixes the winner and the end angle before anything moves,
 * and Update eases towards that angle and reports the result. They share the chosen index, the
 * elapsed time and both angles, which Update reads only while spinning_ is set. Disc, spokes and
 * end angle all count segments clockwise from the top, so a change of order must reach all three.
 */
#include "platform/wheel/prize_wheel.h"

#include <cmath>

#include "platform/anim/easing.h"
#include "platform/core/application.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_object.h"
#include "platform/wheel/weighted_pick.h"

namespace tw {

namespace {

constexpr float kPi = 3.14159265358979323846f;
const Rgba8 kWedgeColours[] = {{255, 214, 224, 255}, {214, 236, 255, 255}, {255, 244, 204, 255},
                               {220, 245, 222, 255}, {236, 222, 255, 255}, {255, 228, 206, 255}};

// A disc of coloured wedges, segment 0 centred at the top, the rest clockwise.
PixelImage WheelDisc(int segments, int size) {
    PixelImage disc(size, size, {0, 0, 0, 0});
    const float r = size / 2.0f;
    const float wedge = 2 * kPi / static_cast<float>(std::max(segments, 1));
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            // Measured from the pixel's centre, with dy positive towards row 0: at size 384, pixel
            // (0, 0) gives dx -191.5 and dy 191.5.
            const float dx = x + 0.5f - r, dy = r - (y + 0.5f);
            const float d = std::sqrt(dx * dx + dy * dy);
            if (d > r) continue;
            // Half a wedge is added so that segment 0 straddles the top. With four segments, a
            // point due right is 90 + 45 = 135 degrees, in wedge 1; due left is -90 + 45, wrapped
            // to 315, in wedge 3.
            float clockwise = std::atan2(dx, dy) + wedge / 2;  // from the top, clockwise
            if (clockwise < 0) clockwise += 2 * kPi;
            const int index = static_cast<int>(clockwise / wedge) % std::max(segments, 1);
            Rgba8 c = kWedgeColours[index % std::size(kWedgeColours)];
            if (d > r - 6) c = {255, 255, 255, 255};  // rim
            disc.Set(x, y, c);
        }
    return disc;
}

}  // namespace

void PrizeWheel::Fields(FieldVisitor& f) {
    f.Computed("segments", [&] {
        Json list = Json::array();
        for (const auto& s : segments)
            list.push_back({{"label", s.label},
                            {"amount", s.amount},
                            {"chance", s.chance},
                            {"icon", s.icon ? Json(s.icon->name) : Json(nullptr)}});
        return list;
    });
    TW_FIELDS(f, spinDuration, iconRadius, labelRadius);
    f("isSpinning", spinning_);
    f("lastIndex", chosen_);
    TW_FIELDS(f, wheelCircle);
    TW_FIELDS(f, fullTurns, radius);
    f.Hidden(onSpinStart, onSpinEnd, random_, elapsed_, startAngle_, endAngle_);
}

float PrizeWheel::SegmentAngle() const {
    return segments.empty() ? 360.0f : 360.0f / static_cast<float>(segments.size());
}

void PrizeWheel::Start() {
    // Built when first active, so segments set after the component was added are drawn.
    if (!wheelCircle) BuildSegments();
}

// Each segment gets a wheel-sized spoke turned to its place, so icon and label need only an upward
// offset inside it. Both callers build only while wheelCircle is unset, so later changes to the
// list leave the drawn wheel as it was.
void PrizeWheel::BuildSegments() {
    SceneObject& wheel = CreateUiObject(object(), "Wheel", RectPlacement::At({0, 0}, {radius * 2, radius * 2}));
    auto& disc = wheel.AddComponent<Image>();
    disc.sprite = MakeSprite("WheelDisc", WheelDisc(static_cast<int>(segments.size()), 384));
    disc.raycastTarget = false;
    for (std::size_t i = 0; i < segments.size(); ++i) {
        SceneObject& spoke =
            CreateUiObject(wheel, "Segment " + std::to_string(i), RectPlacement::At({0, 0}, {radius * 2, radius * 2}));
        // Negative z is clockwise: with eight segments, spoke 2 stands at -90 degrees, pointing
        // right.
        spoke.transform.localEulerAngles = {0, 0, -SegmentAngle() * static_cast<float>(i)};
        if (segments[i].icon) {
            SceneObject& icon = CreateUiObject(
                spoke, "Icon", RectPlacement::At({0, radius * iconRadius}, {radius * 0.36f, radius * 0.36f}));
            auto& image = icon.AddComponent<Image>();
            image.sprite = segments[i].icon;
            image.preserveAspect = true;
            image.raycastTarget = false;
        }
        SceneObject& label = CreateUiObject(
            spoke, "Label", RectPlacement::At({0, radius * labelRadius}, {radius * 0.7f, radius * 0.26f}));
        auto& text = label.AddComponent<Text>();
        text.text = segments[i].label;
        text.fontSize = radius * 0.2f;
        text.alignment = TextAnchor::MiddleCenter;
        text.color = {0.35f, 0.25f, 0.4f, 1};
        text.raycastTarget = false;
    }
    wheelCircle = &wheel;
}

// Weights are gathered in segment order, so the result indexes `segments` directly. Each call may
// advance random_, so an extra call between spins can change what a seeded wheel gives next.
int PrizeWheel::ChooseSegment() {
    std::vector<float> weights;
    for (const auto& s : segments) weights.push_back(s.chance);
    return SwapZeroWeight(PickWeighted(weights, random_), weights, random_);
}

void PrizeWheel::Spin() {
    if (spinning_ || segments.empty()) return;
    if (!wheelCircle) BuildSegments();
    // Runs before the pick, so weights changed by the callback count for this turn.
    if (onSpinStart) onSpinStart();
    chosen_ = ChooseSegment();
    spinning_ = true;
    elapsed_ = 0;
    SceneObject* wheel = wheelCircle.get();
    startAngle_ = wheel ? wheel->transform.localEulerAngles.z : 0;
    // Clockwise (decreasing z), whole turns, then onto the chosen segment under the top.
    const float base = std::floor(startAngle_ / 360.0f) * 360.0f;
    // With eight segments, a start of 0, five turns and segment 3 chosen: 0 - 1800 + 135 = -1665,
    // which cancels that spoke's own -135. At least one turn is forced because the segment's
    // angle, always under 360, could otherwise turn the wheel backwards.
    endAngle_ =
        base - 360.0f * static_cast<float>(std::max(fullTurns, 1)) + SegmentAngle() * static_cast<float>(chosen_);
}

void PrizeWheel::Update() {
    if (!spinning_) return;
    elapsed_ += app().clock().deltaTime;
    const double duration = std::max(spinDuration, 0);
    // The tiny tolerance ends the turn on time when summed frame times fall short by rounding. A
    // duration of zero gives t = 1, so the wheel lands on the next Update.
    const float t = duration > 0 && elapsed_ + 1e-9 < duration ? static_cast<float>(elapsed_ / duration) : 1.0f;
    if (SceneObject* wheel = wheelCircle.get())
        wheel->transform.localEulerAngles.z = startAngle_ + (endAngle_ - startAngle_) * Evaluate(Ease::OutCubic, t);
    if (t < 1.0f) return;
    // Cleared before the end callback, so the callback can start another spin.
    spinning_ = false;
    // Same direction within one turn (-1665 becomes -225), so angles do not grow and lose float
    // precision over many spins.
    if (SceneObject* wheel = wheelCircle.get()) wheel->transform.localEulerAngles.z = std::fmod(endAngle_, 360.0f);
    // The list may have shrunk during the turn; an index it no longer holds brings no callback.
    if (onSpinEnd && chosen_ >= 0 && chosen_ < static_cast<int>(segments.size())) {
        const Segment won = segments[chosen_];  // the callback may change the list
        onSpinEnd(won);
    }
}

}  // namespace tw
