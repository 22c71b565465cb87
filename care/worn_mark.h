#pragma once
// A wardrobe cell's mark: shown while the baby wears that cell's piece (piece 0: the slot
// left empty).
#include <string>

#include "platform/core/runtime.h"

namespace tw {

class WornMark : public ComponentOf<WornMark> {
public:
    static constexpr const char* kTypeName = "WornMark";
    void Fields(FieldVisitor& f) override;
    void OnEnable() override { Update(); }
    void Update() override;

    std::string slot;  // "Hat"
    int number = 0;
    Ref<SceneObject> mark;
};

}  // namespace tw
