#pragma once
// Shows which category is open: its button in the category bars stands out a little.
#include <vector>

#include "platform/core/runtime.h"

namespace tw {

class SetOutfit;
struct onCategoryChangeEvent;

class OpenCategoryMark : public ComponentOf<OpenCategoryMark> {
public:
    static constexpr const char* kTypeName = "OpenCategoryMark";
    static constexpr float kOpenScale = 1.15f;

    void Start() override;
    void Fields(FieldVisitor& f) override;
    // Marks the button named `category` in every bar, and unmarks the others.
    void Mark(const std::string& category);

    Ref<SetOutfit> setOutfit;
    std::vector<Ref<SceneObject>> bars;
};

}  // namespace tw
