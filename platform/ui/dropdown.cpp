/*
 * Holds the chosen index, mirrors that option into the caption, and builds the open list from
 * ordinary interface objects when it is needed. A click toggles between Show, which creates a
 * blocker over the root and a list with one button per option, and Hide, which destroys both.
 * Choosing a row closes the list and then goes through Set, where clamping, the caption refresh
 * and the notification happen.
 */
#include "platform/ui/dropdown.h"

#include <algorithm>

#include "platform/core/application.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_object.h"

namespace tw {

namespace {
// The list sorts at this order and the blocker one below it, so the blocker never covers the rows.
constexpr int kListSortingOrder = 30000;

}  // namespace

void Dropdown::Fields(FieldVisitor& f) {
    Selectable::Fields(f);
    f("value", value_);
    f.Computed("options", [&] {
        Json texts = Json::array();
        for (const auto& o : options) texts.push_back(o.text);
        return texts;
    });
    f.Computed("expanded", IsExpanded());
    TW_FIELDS(f, captionText, captionImage, onValueChanged);
    TW_FIELDS(f, itemHeight, itemFontSize, listColor, listBorderColor, listBorder, itemTextColor);
    f.Hidden(list_, blocker_);
}

void Dropdown::OnEnable() {
    Selectable::OnEnable();
    RefreshShownValue();
}

void Dropdown::OnDisable() {
    Selectable::OnDisable();
    // The blocker hangs under the root rather than under this object, so it has to be removed
    // explicitly.
    Hide();
}

void Dropdown::OnPointerClick(PointerEventData&) {
    if (!IsInteractable()) return;
    if (IsExpanded())
        Hide();
    else
        Show();
}

void Dropdown::SetValue(int index) { Set(index, true); }
void Dropdown::SetValueWithoutNotify(int index) { Set(index, false); }

void Dropdown::Set(int index, bool notify) {
    // With three options, 7 becomes 2 and -1 becomes 0. Clamping comes before the comparison, so
    // an index that lands on the current value sends no notification.
    index = options.empty() ? 0 : std::clamp(index, 0, static_cast<int>(options.size()) - 1);
    const bool changed = index != value_;
    value_ = index;
    RefreshShownValue();
    if (changed && notify) onValueChanged.Invoke(value_);
}

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
    for (const auto& t : texts) options.push_back({t, nullptr});
    // value_ may point at an option that exists only now, so the caption is refreshed although the
    // index stays the same.
    RefreshShownValue();
}

void Dropdown::ClearOptions() {
    options.clear();
    // Assigned directly rather than through Set, so onValueChanged does not fire.
    value_ = 0;
    RefreshShownValue();
}

void Dropdown::RefreshShownValue() {
    // An index outside the options shows an empty caption and no picture.
    const OptionData* shown = value_ >= 0 && value_ < static_cast<int>(options.size()) ? &options[value_] : nullptr;
    if (Text* caption = captionText.get()) caption->text = shown ? shown->text : "";
    if (Image* picture = captionImage.get()) {
        picture->sprite = shown ? shown->image : nullptr;
        picture->SetEnabled(picture->sprite != nullptr);
    }
}

void Dropdown::Show() {
    if (IsExpanded() || !IsInteractable() || !object().rect()) return;
    // A blocker over the whole canvas closes the list on a click outside it.
    SceneObject* root = &object();
    while (root->parent() && root->parent()->rect()) root = root->parent();
    // root is now the highest ancestor reachable through parents that all have a rect, so
    // stretching over it covers the whole interface tree.
    SceneObject& blocker = CreateUiObject(*root, "Blocker", RectPlacement::Stretch());
    auto& blockerCanvas = blocker.AddComponent<Canvas>();
    blockerCanvas.overrideSorting = true;
    blockerCanvas.sortingOrder = kListSortingOrder - 1;
    blocker.AddComponent<Image>().color = {0, 0, 0, 0};
    blocker.AddComponent<Button>().onClick.AddListener(*this, [this] { Hide(); });
    blocker_ = &blocker;

    // Five rows of 80 with a border of 2 make 404.
    const float height = itemHeight * static_cast<float>(options.size()) + 2 * listBorder;
    // Anchored to the control's bottom edge with the pivot at the list's top, so it hangs down at
    // the control's width; `above` mirrors this from the top edge.
    const RectPlacement below{{0, 0}, {1, 0}, {0.5f, 1}, {0, 0}, {0, height}};
    const RectPlacement above{{0, 1}, {1, 1}, {0.5f, 0}, {0, 0}, {0, height}};
    SceneObject& list = CreateUiObject(object(), "Dropdown List", OpensUpward(*root, height) ? above : below);
    auto& listCanvas = list.AddComponent<Canvas>();
    listCanvas.overrideSorting = true;
    listCanvas.sortingOrder = kListSortingOrder;
    list.AddComponent<Image>().color = listBorderColor;  // the rows leave it showing as a frame
    for (std::size_t i = 0; i < options.size(); ++i) {
        // Rows are placed down from the list's top edge: with a border of 2 and a height of 80,
        // row 0 starts at -2 and row 2 at -162. Each is narrower by two borders, leaving the frame
        // visible at the sides.
        SceneObject& item = CreateUiObject(list, "Item " + std::to_string(i) + ": " + options[i].text,
                                           {{0, 1},
                                            {1, 1},
                                            {0.5f, 1},
                                            {0, -listBorder - itemHeight * static_cast<float>(i)},
                                            {-2 * listBorder, itemHeight}});
        auto& background = item.AddComponent<Image>();
        background.color = static_cast<int>(i) == value_ ? Color{0.93f, 0.86f, 0.95f, 1} : listColor;
        auto& button = item.AddComponent<Button>();
        button.targetGraphic = &background;
        const int index = static_cast<int>(i);
        // The list closes first, so onValueChanged listeners run with it already dismissed. The
        // index is captured by value, since each row needs its own.
        button.onClick.AddListener(*this, [this, index] {
            Hide();
            SetValue(index);
        });
        SceneObject& label = CreateUiObject(item, "Item Label", RectPlacement::Stretch({20, 0}));
        auto& text = label.AddComponent<Text>();
        text.text = options[i].text;
        text.fontSize = itemFontSize;
        text.color = itemTextColor;
        text.alignment = TextAnchor::MiddleLeft;
        // Keeps the label from taking the click meant for the row's button.
        text.raycastTarget = false;
    }
    list_ = &list;
}

// A list that would run off the bottom of the screen opens above the control when there is
// more room there, as a phone's own pickers do.
bool Dropdown::OpensUpward(const SceneObject& root, float height) const {
    const Rect own = object().LocalRect();
    const Rect screen = root.LocalRect();
    // Converts a height in the control's space to the root's, so that scaling between the two does
    // not distort the comparison.
    auto inRoot = [&](float y) { return root.InverseTransformPoint(object().TransformPoint({own.x, y, 0})).y; };
    const float roomBelow = inRoot(own.y) - screen.y;
    const float roomAbove = screen.y + screen.height - inRoot(own.y + own.height);
    const float needed = inRoot(own.y) - inRoot(own.y - height);
    // If 400 is needed and 300 is free below, the list opens upward with 500 free above but stays
    // below with 250.
    return needed > roomBelow && roomAbove > roomBelow;
}

void Dropdown::Hide() {
    if (SceneObject* list = list_.get()) app().Destroy(list);
    if (SceneObject* blocker = blocker_.get()) app().Destroy(blocker);
    list_ = nullptr;
    blocker_ = nullptr;
}

}  // namespace tw
