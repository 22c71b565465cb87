#pragma once
// A second news screen with a plain "don't show again" button, remembered under
// "dontshowagain".
#include "platform/core/runtime.h"

namespace tw {

class DontShowAgain : public ComponentOf<DontShowAgain> {
public:
    static constexpr const char* kTypeName = "DontShowAgain";
    static constexpr const char* kPreferenceKey = "dontshowagain";

    static void RegisterOperations(OperationRegistry& r) {
        r.Add("DontShowNewsAgain", &DontShowAgain::DontShowNewsAgain);
    }
    void Awake() override;
    void Fields(FieldVisitor& f) override { TW_FIELDS(f, newsScreen); }
    void DontShowNewsAgain();

    Ref<SceneObject> newsScreen;
};

}  // namespace tw
