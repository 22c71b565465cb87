#pragma once
// The two halves of the scene editor's interface that step aside while an object is dragged,
// published for the delete area and the placed objects, which have no reference to them.
#include "platform/core/runtime.h"

namespace tw {

struct GlobalObjectsShared {
    Ref<SceneObject> firstUiHalfToBeHidden;
    Ref<SceneObject> secondUiHalfToBeHidden;

    void Show(bool shown) const {
        for (const Ref<SceneObject>* half : {&firstUiHalfToBeHidden, &secondUiHalfToBeHidden})
            if (*half) (*half)->SetActive(shown);
    }
};

class GlobalObjects : public ComponentOf<GlobalObjects> {
public:
    static constexpr const char* kTypeName = "GlobalObjects";

    void Awake() override {
        GlobalObjectsShared& shared = app().State<GlobalObjectsShared>();
        shared.firstUiHalfToBeHidden = firstUiHalfToBeHiddenToAdd;
        shared.secondUiHalfToBeHidden = secondUiHalfToBeHiddenToAdd;
    }
    void Fields(FieldVisitor& f) override {
        TW_FIELDS(f, firstUiHalfToBeHiddenToAdd, secondUiHalfToBeHiddenToAdd);
        // The shared halves belong to the Application; shown, never remapped.
        f.Computed("firstUiHalfToBeHidden",
                   [this] { return InspectRef(app().State<GlobalObjectsShared>().firstUiHalfToBeHidden); });
        f.Computed("secondUiHalfToBeHidden",
                   [this] { return InspectRef(app().State<GlobalObjectsShared>().secondUiHalfToBeHidden); });
    }

    Ref<SceneObject> firstUiHalfToBeHiddenToAdd;
    Ref<SceneObject> secondUiHalfToBeHiddenToAdd;
};

}  // namespace tw
