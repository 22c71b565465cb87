#pragma once
// A line of help shown in an empty category list, gone as soon as the list has icons.
#include "platform/core/runtime.h"

namespace tw {

class EmptyListHint : public ComponentOf<EmptyListHint> {
public:
    static constexpr const char* kTypeName = "EmptyListHint";

    void LateUpdate() override {
        if (!list || !hint) return;
        bool empty = true;
        for (SceneObject* child : list->children())
            if (child->activeSelf() && !child->destroyRequested()) empty = false;
        if (hint->activeSelf() != empty) hint->SetActive(empty);
    }
    void Fields(FieldVisitor& f) override {
        TW_FIELDS(f, list, hint);
    }
    Ref<SceneObject> list;
    Ref<SceneObject> hint;
};

}  // namespace tw
