#pragma once
// The question window "ConfirmationWindow" under `ui` (`ConfirmationWindow`, asked through
// `AskFirst`): the question, "Delete" and "Cancel". Build it after the windows it asks over.
namespace tw {

class ConfirmationWindow;
class SceneObject;

ConfirmationWindow& BuildConfirmationWindow(SceneObject& ui);

}  // namespace tw
