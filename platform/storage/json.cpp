#include "platform/storage/json.h"

namespace tw {

std::string ToIndentedJson(const Json& value) { return ToIndentedJson(value, 4); }

std::string ToIndentedJson(const Json& value, int indent) {
    return value.dump(indent, ' ', /*ensure_ascii=*/false, Json::error_handler_t::replace);
}

std::optional<Json> ParseJson(std::string_view text) {
    try {
        Json parsed = Json::parse(text, /*cb=*/nullptr, /*allow_exceptions=*/false);
        if (parsed.is_discarded()) return std::nullopt;
        return parsed;
    } catch (const std::exception&) {
        // Parsing itself reports by value; this only catches running out of memory.
        return std::nullopt;
    }
}

}  // namespace tw
