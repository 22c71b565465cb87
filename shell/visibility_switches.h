#pragma once
// One-line buttons that show or hide parts of a screen.
#include <vector>

#include "platform/core/runtime.h"

namespace tw {

// Shows one panel in place of another.
class CloseUIShowUI : public ComponentOf<CloseUIShowUI> {
public:
    static constexpr const char* kTypeName = "CloseUIShowUI";
    static void RegisterOperations(OperationRegistry& r) { r.Add("ShowHide", &CloseUIShowUI::ShowHide); }
    void Fields(FieldVisitor& f) override;
    void ShowHide();

    Ref<SceneObject> uiToShow;
    Ref<SceneObject> uiToHide;
};

// Hides its own object.
class HideThis : public ComponentOf<HideThis> {
public:
    static constexpr const char* kTypeName = "HideThis";
    static void RegisterOperations(OperationRegistry& r) { r.Add("HideNow", &HideThis::HideNow); }
    void HideNow() { object().SetActive(false); }
};

// Shows `objectToHide` exactly when `active` is false: with the default it closes the credits.
class HideCredits : public ComponentOf<HideCredits> {
public:
    static constexpr const char* kTypeName = "HideCredits";
    static void RegisterOperations(OperationRegistry& r) { r.Add("HideAllUi", &HideCredits::HideAllUi); }
    void Fields(FieldVisitor& f) override;
    void HideAllUi();

    Ref<SceneObject> objectToHide;
    bool active = true;
};

// Shows `objectToHide` exactly when `active` is false: with the default it opens the screen.
class LockedScreen : public ComponentOf<LockedScreen> {
public:
    static constexpr const char* kTypeName = "LockedScreen";
    static void RegisterOperations(OperationRegistry& r) { r.Add("ShowAllUi", &LockedScreen::ShowAllUi); }
    void Fields(FieldVisitor& f) override;
    void ShowAllUi();

    Ref<SceneObject> objectToHide;
    bool active = false;
};

// Closes (while `active`) or opens every object of the news tab's list.
class NewsInTheGameCloseTab : public ComponentOf<NewsInTheGameCloseTab> {
public:
    static constexpr const char* kTypeName = "NewsInTheGameCloseTab";
    static void RegisterOperations(OperationRegistry& r) {
        r.Add("ShowHidePreview", &NewsInTheGameCloseTab::ShowHidePreview);
    }
    void Fields(FieldVisitor& f) override;
    void ShowHidePreview();

    std::vector<Ref<SceneObject>> objectToHide;
    bool active = true;
};

// The "no" of a confirmation box.
class CloseConfirmationBox : public ComponentOf<CloseConfirmationBox> {
public:
    static constexpr const char* kTypeName = "CloseConfirmationBox";
    static void RegisterOperations(OperationRegistry& r) {
        r.Add("HideConfirmationBox", &CloseConfirmationBox::HideConfirmationBox);
    }
    void Fields(FieldVisitor& f) override { f("objectToHide", objectToHide); }
    void HideConfirmationBox() {
        if (objectToHide) objectToHide->SetActive(false);
    }

    Ref<SceneObject> objectToHide;
};

}  // namespace tw
