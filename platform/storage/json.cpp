#include "platform/storage/json.h"

#include <utility>
#include <vector>

namespace tw {

namespace {

// The deepest nesting of lists and objects in the text, outside strings; stops counting once
// past the limit. Malformed text is left to the parser.
int TextNesting(std::string_view text) {
    int depth = 0, deepest = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > deepest && (deepest = depth) > kMaxJsonDepth) return deepest;
        } else if ((c == ']' || c == '}') && depth > 0) {
            --depth;
        }
    }
    return deepest;
}

}  // namespace

std::string ToIndentedJson(const Json& value) { return ToIndentedJson(value, 4); }

std::string ToIndentedJson(const Json& value, int indent) {
    return value.dump(indent, ' ', /*ensure_ascii=*/false, Json::error_handler_t::replace);
}

std::optional<Json> ParseJson(std::string_view text) {
    if (TextNesting(text) > kMaxJsonDepth) return std::nullopt;
    try {
        Json parsed = Json::parse(text, /*cb=*/nullptr, /*allow_exceptions=*/false);
        if (parsed.is_discarded()) return std::nullopt;
        return parsed;
    } catch (const std::exception&) {
        // Parsing itself reports by value; this only catches running out of memory.
        return std::nullopt;
    }
}

bool NestedWithinLimit(const Json& value) {
    std::vector<std::pair<const Json*, int>> open{{&value, 0}};
    while (!open.empty()) {
        const auto [at, depth] = open.back();
        open.pop_back();
        if (!at->is_structured()) continue;
        if (depth + 1 > kMaxJsonDepth) return false;
        for (const Json& child : *at) open.emplace_back(&child, depth + 1);
    }
    return true;
}

}  // namespace tw
