#pragma once
// Puts the canvas of its object on a named sorting layer and order when first active.
#include <string>

#include "platform/core/runtime.h"

namespace tw {

class ChangePresetLayer : public ComponentOf<ChangePresetLayer> {
public:
    static constexpr const char* kTypeName = "ChangePresetLayer";
    void Awake() override;
    void Fields(FieldVisitor& f) override {
        TW_FIELDS(f, layerName, layerOrder);
    }

    std::string layerName = "Default";
    int layerOrder = 0;
};

}  // namespace tw
