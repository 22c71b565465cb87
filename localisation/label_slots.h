#pragma once
// The text labels of a text screen, one slot per name (a slot is named like the key whose
// text it shows). A slot left empty in the scene is skipped.
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/ref.h"

namespace tw {

class FieldVisitor;
class Text;

class LabelSlots {
public:
    explicit LabelSlots(std::span<const std::string_view> names);

    // The slot of that name; null when there is none.
    Ref<Text>* Find(std::string_view name);
    void Fields(FieldVisitor& f);

    std::span<const std::string_view> names() const { return names_; }
    Ref<Text>& at(std::size_t i) { return labels_[i]; }

private:
    std::vector<std::string_view> names_;
    std::vector<Ref<Text>> labels_;
};

}  // namespace tw
