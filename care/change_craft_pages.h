#pragma once
// A tab of the recipe book: shows its page and hides the other two; its mark shows while its
// page is open.
#include "platform/core/runtime.h"

namespace tw {

class ChangeCraftPages : public ComponentOf<ChangeCraftPages> {
public:
    static constexpr const char* kTypeName = "ChangeCraftPages";
    static void RegisterOperations(OperationRegistry& r) { r.Add("ChangePages", &ChangeCraftPages::ChangePages); }
    void Fields(FieldVisitor& f) override {
        TW_FIELDS(f, pageToHide, pageToHide2, pageToShow, mark);
    }
    void Update() override {
        if (mark) mark->SetActive(pageToShow && pageToShow->activeSelf());
    }

    void ChangePages() {
        if (pageToHide) pageToHide->SetActive(false);
        if (pageToHide2) pageToHide2->SetActive(false);
        if (pageToShow) pageToShow->SetActive(true);
    }

    Ref<SceneObject> pageToHide, pageToHide2, pageToShow;
    Ref<SceneObject> mark;
};

}  // namespace tw
