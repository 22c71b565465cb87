/*
 * Lets balloons share one text screen: the button that opens it claims the "OK" click, and
 * confirming writes the field's text into that button's parent balloon. SetText then hides and
 * empties the screen for its next use. Awake looks the screen up through UIObjects; while there is
 * none, EnableInputscreen does nothing.
 */
#include "studio/open_input.h"

#include "gamefiles/scene_paths.h"
#include "platform/core/application.h"
#include "platform/ui/button.h"
#include "platform/ui/input_field.h"
#include "platform/ui/text.h"
#include "shell/ui_objects.h"

namespace tw {

namespace {

Button* OkButton(const Ref<SceneObject>& screen) {
    SceneObject* ok = screen ? screen->Find("OK") : nullptr;
    return ok ? ok->GetComponent<Button>() : nullptr;
}

InputField* Field(const Ref<SceneObject>& screen) {
    SceneObject* field = screen ? screen->Find("InputField") : nullptr;
    return field ? field->GetComponent<InputField>() : nullptr;
}

}  // namespace

void OpenInput::RegisterOperations(OperationRegistry& registry) {
    registry.Add("EnableInputscreen", &OpenInput::EnableInputscreen);
    registry.Add("SetText", &OpenInput::SetText);
}

void OpenInput::Awake() {
    if (SceneObject* events = app().Find(ScenePaths::kEventHandler))
        if (auto* objects = events->GetComponent<UIObjects>()) inputScreen = objects->inputTextScreen;
}

void OpenInput::EnableInputscreen() {
    if (!inputScreen) return;
    inputScreen->SetActive(true);
    Button* ok = OkButton(inputScreen);
    if (!ok) return;
    // Drops the claim of a balloon that opened the screen without confirming; otherwise one "OK"
    // would write the same text into both.
    ok->onClick.RemoveAllListeners();
    ok->onClick.AddListener(*this, [this] {
        // Read at the click, not at opening, so the finished text is taken. A missing field counts
        // as empty text, which blanks the caption.
        InputField* field = Field(inputScreen);
        SetText(field ? field->text() : std::string());
    });
    if (InputField* field = Field(inputScreen)) field->ActivateInputField();
}

void OpenInput::SetText(std::string text) {
    if (inputScreen) {
        inputScreen->SetActive(false);
        if (SceneObject* visible = inputScreen->Find(kVisibleText))
            if (auto* label = visible->GetComponent<Text>()) label->text.clear();
    }
    if (SceneObject* balloon = object().parent())
        if (SceneObject* label = balloon->Find("Text"))
            if (auto* caption = label->GetComponent<Text>()) caption->text = std::move(text);
    if (Button* ok = OkButton(inputScreen)) ok->onClick.RemoveAllListeners();
    // The next balloon starts with an empty field instead of this one's text.
    if (InputField* field = Field(inputScreen)) field->SetText("");
}

}  // namespace tw
