#pragma once
// Which preset a character placed in a scene came from: the scene store saves it by number.
#include <string>

#include "platform/core/runtime.h"

namespace tw {

class PresetInformation : public ComponentOf<PresetInformation> {
public:
    static constexpr const char* kTypeName = "PresetInformation";
    void Fields(FieldVisitor& f) override {
        TW_FIELDS(f, presetID, presetType);
    }

    int presetID = 0;
    std::string presetType;  // "doll" or "pet"
};

}  // namespace tw
