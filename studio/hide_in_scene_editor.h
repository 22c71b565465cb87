#pragma once
// Puts away, while the scene editor is open, the controls that act on the dressed character
// (the skin tones, zoom, coat and outfit to the front): the editor shows no dressed character.
#include <vector>

#include "platform/core/runtime.h"

namespace tw {

class HideInSceneEditor : public ComponentOf<HideInSceneEditor> {
public:
    static constexpr const char* kTypeName = "HideInSceneEditor";
    void Start() override;
    void Fields(FieldVisitor& f) override;

    std::vector<Ref<SceneObject>> objects;

private:
    void Follow();
    std::vector<Ref<SceneObject>> putAway_;  // what it hid, shown again when the editor closes
};

}  // namespace tw
