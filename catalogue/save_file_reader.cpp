#include "catalogue/save_file_reader.h"

#include "catalogue/list_text.h"

namespace tw {

namespace {

bool ListTextsWellFormed(const Save& save, std::string* problem) {
    for (const auto& field : SaveFields()) {
        const auto* member = std::get_if<std::string Save::*>(&field.member);
        if (member == nullptr) continue;
        const std::string& text = save.**member;
        bool wellFormed = true;
        if (field.name == "backgroundDatas") ReadBackgroundListText(text, &wellFormed);
        else ReadOutfitListText(text, &wellFormed);  // props have the same three-part form
        if (!wellFormed) {
            if (problem) *problem = "member \"" + std::string(field.name) + "\" holds a number that is not an integer";
            return false;
        }
    }
    return true;
}

}  // namespace

std::optional<Save> ParseSaveFile(std::string_view text, std::string* problem) {
    auto save = SaveFromText(text, problem);
    if (save && !ListTextsWellFormed(*save, problem)) return std::nullopt;
    return save;
}

}  // namespace tw
