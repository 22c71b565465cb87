#pragma once
// A dropdown: shows the chosen option in its caption; a click opens the list of options
// below it, and picking one (or clicking outside) closes it again.
#include <string>
#include <vector>

#include "platform/render/sprite.h"
#include "platform/ui/selectable.h"
#include "platform/ui/ui_event.h"

namespace tw {

class Image;
class Text;

class Dropdown : public ComponentOf<Dropdown, Selectable>, public IPointerClickHandler {
public:
    static constexpr const char* kTypeName = "Dropdown";

    struct OptionData {
        std::string text;
        SpritePtr image;
    };

    std::vector<OptionData> options;
    Ref<Text> captionText;
    Ref<Image> captionImage;
    float itemHeight = 90;  // reference units of one row of the open list
    float itemFontSize = 40;
    Color listColor{1, 1, 1, 1};
    Color listBorderColor{0.62f, 0.52f, 0.75f, 1};  // the open list's edge, seen on a white panel
    float listBorder = 4;
    Color itemTextColor{0.25f, 0.2f, 0.3f, 1};
    UiEvent<int> onValueChanged;

    static void RegisterOperations(OperationRegistry& r) {
        r.Add("SetValue", &Dropdown::SetValue);
        r.Add("Show", &Dropdown::Show);
        r.Add("Hide", &Dropdown::Hide);
    }
    void Fields(FieldVisitor& f) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnPointerClick(PointerEventData& event) override;

    int value() const { return value_; }
    void SetValue(int index);
    void SetValueWithoutNotify(int index);
    void AddOptions(const std::vector<std::string>& texts);
    void ClearOptions();
    void RefreshShownValue();
    void Show();
    void Hide();
    bool IsExpanded() const { return static_cast<bool>(list_); }

private:
    void Set(int index, bool notify);
    bool OpensUpward(const SceneObject& root, float height) const;

    int value_ = 0;
    // An open list belongs to the original; the copy starts closed.
    Fresh<Ref<SceneObject>> list_;
    Fresh<Ref<SceneObject>> blocker_;
};

}  // namespace tw
