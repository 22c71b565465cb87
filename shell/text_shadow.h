#pragma once
// A soft copy of a label drawn just under it, keeping the label's words when they change
// (a language switch rewrites only the label).
#include "platform/core/runtime.h"

namespace tw {

class Text;

class TextShadow : public ComponentOf<TextShadow> {
public:
    static constexpr const char* kTypeName = "TextShadow";
    void LateUpdate() override;
    void Fields(FieldVisitor& f) override { TW_FIELDS(f, source); }

    Ref<Text> source;
};

}  // namespace tw
