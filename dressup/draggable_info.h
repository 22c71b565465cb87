#pragma once
// What kind of prop a placed object is ("Food", "DraggableShape", ...): the prop-colour window
// tints only shapes, and the scene store saves the kind with the object.
#include <string>

#include "platform/core/runtime.h"

namespace tw {

class DraggableInfo : public ComponentOf<DraggableInfo> {
public:
    static constexpr const char* kTypeName = "DraggableInfo";
    void Fields(FieldVisitor& f) override { TW_FIELDS(f, type); }

    std::string type;
};

}  // namespace tw
