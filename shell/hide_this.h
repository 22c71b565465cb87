#pragma once
// A notice's OK button: hides the object it sits on.
#include "platform/core/runtime.h"

namespace tw {

class HideThis : public ComponentOf<HideThis> {
public:
    static constexpr const char* kTypeName = "HideThis";
    static void RegisterOperations(OperationRegistry& r) { r.Add("HideNow", &HideThis::HideNow); }
    void HideNow() { object().SetActive(false); }
};

}  // namespace tw
