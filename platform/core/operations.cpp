/*
 * Looks up operations by full name, turns text arguments into typed values and runs an operation
 * on a component. Text goes through ParseArgs, which needs the Operation that Find returned; the
 * values then go to Invoke, which finds the name itself and checks them with ArgsFit before the
 * call. Failures come back as false or nullopt, with a reason written only when the caller passed
 * an error string.
 */
#include "platform/core/operations.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

#include "platform/core/component.h"

namespace tw {

bool OperationRegistry::BeginType(std::string_view typeName) {
    // Set even for a type seen before, since Add and AddInvoker build their full names from it.
    currentType_ = std::string(typeName);
    return types_.insert(currentType_).second;
}

// The pointer stays valid while other operations are added, because map nodes do not move.
const OperationRegistry::Operation* OperationRegistry::Find(std::string_view fullName) const {
    auto it = operations_.find(fullName);
    return it == operations_.end() ? nullptr : &it->second;
}

namespace {

std::string_view TypeLabel(OpArgType t) {
    switch (t) {
        case OpArgType::Int:
            return "int";
        case OpArgType::Float:
            return "float";
        case OpArgType::Bool:
            return "bool";
        case OpArgType::String:
            return "string";
    }
    return "?";
}

// Writes into `out` rather than returning an optional variant: g++ 12 warns falsely on that.
bool ParseOne(OpArgType type, const std::string& text, OpValue& out) {
    switch (type) {
        case OpArgType::Int: {
            int v = 0;
            auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
            // Requires the whole text to be used: "12x" stops at the x and fails, as do empty text
            // and numbers beyond int.
            if (ec != std::errc() || p != text.data() + text.size()) return false;
            out = v;
            return true;
        }
        case OpArgType::Float: {
            // Without this, strtof would stop at the start of empty text, which is also its end,
            // and it would pass as 0.
            if (text.empty()) return false;
            char* end = nullptr;
            const float v = std::strtof(text.c_str(), &end);
            // Overflow such as "1e999" gives infinity, so it is refused along with "inf" and
            // "nan".
            if (end != text.c_str() + text.size() || !std::isfinite(v)) return false;
            out = v;
            return true;
        }
        case OpArgType::Bool:
            if (text == "true" || text == "True" || text == "1")
                out = true;
            else if (text == "false" || text == "False" || text == "0")
                out = false;
            else
                return false;
            return true;
        case OpArgType::String:
            out = text;
            return true;
    }
    return false;
}

// No conversion between kinds: an int 3 does not match Float, because the member invokers read
// values with std::get, which throws on another alternative.
bool Matches(OpArgType type, const OpValue& v) {
    switch (type) {
        case OpArgType::Int:
            return std::holds_alternative<int>(v);
        case OpArgType::Float:
            return std::holds_alternative<float>(v);
        case OpArgType::Bool:
            return std::holds_alternative<bool>(v);
        case OpArgType::String:
            return std::holds_alternative<std::string>(v);
    }
    return false;
}

}  // namespace

std::optional<std::vector<OpValue>> OperationRegistry::ParseArgs(const Operation& op,
                                                                 const std::vector<std::string>& text,
                                                                 std::string* error) {
    if (text.size() != op.args.size()) {
        if (error)
            *error = op.name + " takes " + std::to_string(op.args.size()) + " argument(s), got " +
                     std::to_string(text.size());
        return std::nullopt;
    }
    std::vector<OpValue> values(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (!ParseOne(op.args[i], text[i], values[i])) {
            if (error)
                *error = op.name + ": argument " + std::to_string(i + 1) + " \"" + text[i] + "\" is not a " +
                         std::string(TypeLabel(op.args[i]));
            return std::nullopt;
        }
    }
    return values;
}

bool OperationRegistry::BelongsTo(const Operation& op, const Component& target) {
    // The cast behind accepts also takes classes derived from the operation's type; the name
    // comparison below needs the exact type name.
    if (op.accepts) return op.accepts(target);
    const std::string_view name = op.name;
    // "Wardrobe.WearPiece" gives "Wardrobe".
    return name.substr(0, name.find('.')) == target.TypeName();
}

bool OperationRegistry::ArgsFit(const Operation& op, const std::vector<OpValue>& args, std::string* error) {
    if (args.size() != op.args.size()) {
        if (error) *error = op.name + ": wrong number of arguments";
        return false;
    }
    for (std::size_t i = 0; i < args.size(); ++i)
        if (!Matches(op.args[i], args[i])) {
            if (error) *error = op.name + ": argument " + std::to_string(i + 1) + " has the wrong type";
            return false;
        }
    return true;
}

bool OperationRegistry::ArgsFit(const Operation& op, const std::vector<OpArgType>& types, std::string* error) {
    // Compares count, order and types at once, so an Int is not taken for a Float.
    if (types != op.args) {
        if (error) *error = op.name + " does not take the event's values";
        return false;
    }
    return true;
}

bool OperationRegistry::Invoke(Component& target, std::string_view fullName, const std::vector<OpValue>& args,
                               std::string* error, OpValue* result) const {
    const Operation* op = Find(fullName);
    if (!op) {
        if (error) *error = "unknown operation " + std::string(fullName);
        return false;
    }
    // Must come before the call, as invokers index into args.
    if (!ArgsFit(*op, args, error)) return false;
    OpValue answer = op->invoke(target, args);
    // Holds std::monostate after an operation without a result; left untouched on failure.
    if (result) *result = std::move(answer);
    return true;
}

}  // namespace tw
