/*
 * Turns a map of typed settings into JSON and back, keeping as much as it can from a partly bad
 * document. EncodePreferences wraps each value in an object that names its type. Reading goes
 * through layers: ReadPreferencesText checks and parses the bytes, DecodePreferences walks the
 * members, and DecodeEntry checks one entry with the help of the number readers. A bad entry costs
 * only itself and leaves a message, while a document that cannot be parsed or is not an object
 * leaves the values null and sets the damage text.
 */
#include "platform/prefs/preferences_format.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>

#include "platform/storage/utf8.h"

namespace tw {

namespace {

// Writes a float with the fewest digits that read back as the same float (0.1, not
// 0.10000000149011612), so the file stays readable.
Json FloatToJson(float value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    char digits[32];
    // to_chars writes no terminator, so one byte is held back for the zero that strtod needs.
    const auto result = std::to_chars(digits, digits + sizeof digits - 1, value);
    *result.ptr = '\0';
    // Reading the digits as a double gives JSON a number that prints just as short: 0.1f becomes
    // "0.1" and then the double 0.1.
    const double shortest = std::strtod(digits, nullptr);
    // strtod follows the locale's decimal point, so the result is checked; the widened float is
    // the exact fallback.
    return static_cast<float>(shortest) == value ? shortest : static_cast<double>(value);
}

std::optional<float> FloatFromJson(const Json& value) {
    if (value.is_number()) {
        const auto number = value.get<double>();
        // The range is tested before the cast, because converting a double beyond float's range is
        // undefined; 1e39 is refused here.
        if (std::fabs(number) > std::numeric_limits<float>::max()) return std::nullopt;
        return static_cast<float>(number);
    }
    if (!value.is_string()) return std::nullopt;
    const auto& text = value.get_ref<const std::string&>();
    if (text == "NaN") return std::numeric_limits<float>::quiet_NaN();
    if (text == "Infinity") return std::numeric_limits<float>::infinity();
    if (text == "-Infinity") return -std::numeric_limits<float>::infinity();
    return std::nullopt;
}

std::optional<int> IntFromJson(const Json& value) {
    // Unsigned numbers go first because is_number_integer also accepts them, and
    // 18446744073709551615 read as int64 would turn into -1 and pass the range test.
    if (value.is_number_unsigned()) {
        const auto number = value.get<std::uint64_t>();
        if (number > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) return std::nullopt;
        return static_cast<int>(number);
    }
    // A number written with a fraction, even 3.0, is not an integer to the parser and is refused.
    if (!value.is_number_integer()) return std::nullopt;
    const auto number = value.get<std::int64_t>();
    if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max()) {
        return std::nullopt;
    }
    return static_cast<int>(number);
}

}  // namespace

Json EncodePreferences(const PreferenceValues& values) {
    Json document = Json::object();
    for (const auto& [key, value] : values) {
        Json entry = Json::object();
        if (const int* number = std::get_if<int>(&value)) {
            entry["type"] = "int";
            entry["value"] = *number;
        } else if (const float* real = std::get_if<float>(&value)) {
            entry["type"] = "float";
            entry["value"] = FloatToJson(*real);
        } else {
            entry["type"] = "string";
            entry["value"] = std::get<std::string>(value);
        }
        document[key] = std::move(entry);
    }
    return document;
}

namespace {

// Empty when the entry fits; otherwise what is wrong with it.
std::string DecodeEntry(const Json& entry, PreferenceValues::mapped_type& out) {
    // The checks run in this order because at() throws on a missing member. Further members are
    // ignored.
    if (!entry.is_object() || !entry.contains("type") || !entry.contains("value"))
        return "is not {\"type\", \"value\"}";
    const Json& type = entry.at("type");
    const Json& value = entry.at("value");
    if (type == "int") {
        const auto number = IntFromJson(value);
        if (!number) return "is not a 32-bit whole number";
        out = *number;
    } else if (type == "float") {
        const auto real = FloatFromJson(value);
        if (!real) return "is not a float in range";
        out = *real;
    } else if (type == "string") {
        if (!value.is_string()) return "is not a text";
        out = value.get<std::string>();
    } else {
        // The type can be any JSON value, so it is dumped, not read as a string. The replace
        // handler keeps dump from throwing on bytes that are not UTF-8.
        return "has the unknown type " + type.dump(-1, ' ', false, Json::error_handler_t::replace).substr(0, 40);
    }
    return {};
}

}  // namespace

std::optional<DecodedPreferences> DecodePreferences(const Json& document) {
    if (!document.is_object()) return std::nullopt;
    DecodedPreferences decoded;
    for (const auto& [key, entry] : document.items()) {
        PreferenceValues::mapped_type value;
        if (std::string problem = DecodeEntry(entry, value); !problem.empty()) {
            decoded.dropped.push_back("\"" + key + "\" " + problem);
            continue;
        }
        // Reached only when DecodeEntry reported no problem, so the default int 0 of a failed
        // entry is not stored.
        decoded.values[key] = std::move(value);
    }
    return decoded;
}

PreferencesReading ReadPreferencesText(std::string_view text) {
    PreferencesReading reading;
    std::optional<Json> document;
    // The repaired copy is made only for text that needs it, and the problem is noted only if that
    // copy parses.
    if (IsValidUtf8(text)) {
        document = ParseJson(text);
    } else if ((document = ParseJson(RepairedUtf8(text)))) {
        reading.problems.push_back("it holds bytes that are not UTF-8, read as U+FFFD");
    }
    if (!document) {
        reading.damage = "it is not valid JSON";
        return reading;
    }
    auto decoded = DecodePreferences(*document);
    if (!decoded) {
        reading.damage = "it is not a JSON object";
        return reading;
    }
    // An object without a usable entry gives an empty map, not null, so it stays distinct from a
    // damaged file.
    reading.values = std::move(decoded->values);
    // A full line reads: the entry "lives" is not a 32-bit whole number; it is dropped.
    for (const auto& dropped : decoded->dropped) reading.problems.push_back("the entry " + dropped + "; it is dropped");
    return reading;
}

}  // namespace tw
