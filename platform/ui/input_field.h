#pragma once
// A text input: pressing it takes the keyboard focus; typed UTF-8 text (and an IME's
// composition, shown until committed) goes into `text` and its label. Return submits and
// ends editing, as does pressing elsewhere. The placeholder shows while the text is empty.
#include <string>

#include "platform/ui/selectable.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_event.h"

namespace tw {

class InputField : public ComponentOf<InputField, Selectable>,
                   public IPointerClickHandler,
                   public ISelectHandler,
                   public IDeselectHandler,
                   public ITextInputHandler {
public:
    static constexpr const char* kTypeName = "InputField";

    Ref<Text> textComponent;
    Ref<Graphic> placeholder;
    int characterLimit = 0;  // code points; 0: none
    bool multiLine = false;
    UiEvent<std::string> onValueChanged;
    UiEvent<std::string> onEndEdit;
    UiEvent<std::string> onSubmit;

    static void RegisterOperations(OperationRegistry& r) {
        r.Add("SetText", &InputField::SetText);
        r.Add("ActivateInputField", &InputField::ActivateInputField);
        r.Add("DeactivateInputField", &InputField::DeactivateInputField);
    }
    void Fields(FieldVisitor& f) override;
    void OnEnable() override;
    void OnPointerClick(PointerEventData& event) override;
    void OnSelect() override;
    void OnDeselect() override;
    void OnTextInput(const std::string& utf8) override;
    void OnTextComposition(const std::string& utf8) override;
    void OnBackspace() override;
    void OnSubmitKey() override;

    const std::string& text() const { return text_; }
    void SetText(std::string value);
    bool isFocused() const { return focused_; }
    void ActivateInputField();
    void DeactivateInputField();

private:
    void Changed();
    void ShowText();

    std::string text_;
    std::string composition_;
    bool focused_ = false;
};

}  // namespace tw
