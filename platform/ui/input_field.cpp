/*
 * Turns focus, typing and key events into the field's text, its label and its events. Edits that
 * alter text_ end in Changed, which redraws the label and then invokes onValueChanged. The
 * composition is kept apart from text_, so it shows in the label but does not reach the events.
 * Typed text, composition and keys are ignored while the field is not focused.
 */
#include "platform/ui/input_field.h"

#include "platform/core/application.h"
#include "platform/input/event_system.h"
#include "platform/storage/utf8.h"

namespace tw {

void InputField::Fields(FieldVisitor& f) {
    Selectable::Fields(f);
    f("text", text_);
    f("isFocused", focused_);
    TW_FIELDS(f, characterLimit, textComponent, placeholder, onValueChanged, onEndEdit, onSubmit);
    TW_FIELDS(f, multiLine);
    f.Hidden(composition_);
}

void InputField::OnEnable() {
    Selectable::OnEnable();
    ShowText();
}

void InputField::SetText(std::string value) {
    if (characterLimit > 0) value = std::string(FirstCodePoints(value, static_cast<std::size_t>(characterLimit)));
    // Setting the same text raises no event, but still rewrites a label that something else may
    // have changed.
    if (value == text_) {
        ShowText();
        return;
    }
    text_ = std::move(value);
    Changed();
}

void InputField::Changed() {
    ShowText();
    onValueChanged.Invoke(text_);
}

void InputField::ShowText() {
    // The label is written only when the field changes, so a label the game sets itself
    // stays until the next edit.
    if (Text* label = textComponent.get()) label->text = text_ + composition_;
    if (Graphic* p = placeholder.get()) p->SetEnabled(text_.empty() && composition_.empty());
}

void InputField::OnPointerClick(PointerEventData&) {
    if (IsInteractable()) ActivateInputField();
}

void InputField::ActivateInputField() {
    if (!IsInteractable()) return;
    app().State<EventSystem>().SetSelectedGameObject(&object());
    focused_ = true;
}

void InputField::DeactivateInputField() {
    if (!focused_) return;
    // Cleared before the event, so that a second call, from a handler or a deselection, returns at
    // once and onEndEdit is invoked once per editing session.
    focused_ = false;
    composition_.clear();
    ShowText();
    onEndEdit.Invoke(text_);
}

void InputField::OnSelect() {
    if (IsInteractable()) focused_ = true;
}

void InputField::OnDeselect() { DeactivateInputField(); }

void InputField::OnTextInput(const std::string& utf8) {
    if (!focused_ || !IsInteractable()) return;
    composition_.clear();
    std::string typed;
    // Broken bytes are written as U+FFFD; line breaks only in a multi-line field.
    for (char32_t c : DecodeUtf8(utf8))
        if ((c >= 0x20 && c != 0x7F) || (multiLine && c == U'\n')) AppendUtf8(typed, c);
    if (typed.empty()) return;
    std::string next = text_ + typed;
    // The limit cuts from the end: with a limit of 5, "abcd" plus "xyz" becomes "abcdx". A full
    // field is left unchanged and raises no event.
    if (characterLimit > 0) next = std::string(FirstCodePoints(next, static_cast<std::size_t>(characterLimit)));
    if (next == text_) return;
    text_ = std::move(next);
    Changed();
}

void InputField::OnTextComposition(const std::string& utf8) {
    if (!focused_) return;
    composition_ = utf8;
    ShowText();
}

void InputField::OnBackspace() {
    if (!focused_ || !IsInteractable() || text_.empty()) return;
    // Remove the last code point, never half of one.
    const std::size_t count = CountCodePoints(text_);
    // "aé" is three bytes but two code points, so one backspace leaves "a".
    text_ = std::string(FirstCodePoints(text_, count - 1));
    Changed();
}

void InputField::OnSubmitKey() {
    if (!focused_) return;
    if (multiLine) {
        OnTextInput("\n");
        return;
    }
    onSubmit.Invoke(text_);
    app().State<EventSystem>().SetSelectedGameObject(nullptr);
    // Ends editing even if clearing the selection did not; if it did, this call does nothing.
    DeactivateInputField();
}

}  // namespace tw
