#pragma once
// What the browser build's standard library lacks, filled in here and only here.
//
// The browser build (Emscripten's clang 14 with libc++ 14) has coroutines only as
// <experimental/coroutine> and no floating-point std::from_chars / std::to_chars, and no <source_location>. The web build
// includes this header in every file (-include), so the game's code is written once, against
// C++20 as g++ and libstdc++ give it; on the desktop it only includes <coroutine>.
#if __has_include(<coroutine>)
#include <coroutine>
#else
#include <experimental/coroutine>
namespace std {
using std::experimental::coroutine_handle;
using std::experimental::coroutine_traits;
using std::experimental::noop_coroutine;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
}  // namespace std
#endif

#if __has_include(<source_location>)
#include <source_location>
#else
#include <cstdint>
// Where a call was written, from the compiler's builtins (all the game asks of it).
namespace std {
struct source_location {
    static constexpr source_location current(const char* file = __builtin_FILE(), const char* function = __builtin_FUNCTION(),
                                             uint_least32_t line = __builtin_LINE()) noexcept {
        source_location where;
        where.file_ = file;
        where.function_ = function;
        where.line_ = line;
        return where;
    }
    constexpr const char* file_name() const noexcept { return file_; }
    constexpr const char* function_name() const noexcept { return function_; }
    constexpr uint_least32_t line() const noexcept { return line_; }
    constexpr uint_least32_t column() const noexcept { return 0; }

private:
    const char* file_ = "";
    const char* function_ = "";
    uint_least32_t line_ = 0;
};
}  // namespace std
#endif

#if defined(_LIBCPP_VERSION) && _LIBCPP_VERSION < 180000
#include <thread>
// A thread joined when it goes (all the game asks of std::jthread; no stop tokens).
namespace std {
class jthread : public thread {
public:
    using thread::thread;
    jthread(jthread&&) noexcept = default;
    jthread& operator=(jthread&&) noexcept = default;
    ~jthread() {
        if (joinable()) join();
    }
};
}  // namespace std
#endif

#if defined(_LIBCPP_VERSION) && _LIBCPP_VERSION < 170000
#include <cctype>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>
#include <system_error>

namespace tw::compat {

// strtod reads more than from_chars may (leading spaces, "0x", "inf" spelt any way, a '+');
// those are refused so both libraries accept the same texts.
template <class Float>
std::from_chars_result FromChars(const char* first, const char* last, Float& value, std::chars_format format) {
    const char* p = first;
    if (p != last && *p == '-') ++p;
    if (p == last || !(std::isdigit(static_cast<unsigned char>(*p)) || *p == '.' || *p == 'i' || *p == 'I' ||
                       *p == 'n' || *p == 'N'))
        return {first, std::errc::invalid_argument};
    if (last - p > 1 && p[0] == '0' && (p[1] == 'x' || p[1] == 'X')) {
        value = 0;
        return {p + 1, std::errc{}};  // from_chars reads "0x1" as 0 followed by "x1"
    }
    std::string text(first, last);  // strtod needs the end marked
    if (format == std::chars_format::fixed) {
        const auto e = text.find_first_of("eE");
        if (e != std::string::npos) text.resize(e);
    }
    char* end = nullptr;
    errno = 0;
    const double parsed = std::strtod(text.c_str(), &end);
    if (end == text.c_str()) return {first, std::errc::invalid_argument};
    const char* stop = first + (end - text.c_str());
    if (errno == ERANGE || std::fabs(parsed) > static_cast<double>(std::numeric_limits<Float>::max())) {
        if (std::isfinite(parsed) && std::fabs(parsed) > 0) return {stop, std::errc::result_out_of_range};
    }
    value = static_cast<Float>(parsed);
    return {stop, std::errc{}};
}

template <class Float>
std::to_chars_result ToChars(char* first, char* last, Float value, const char* format, int precision) {
    char buffer[512];
    const int n = std::snprintf(buffer, sizeof buffer, format, precision, static_cast<double>(value));
    if (n < 0 || n > last - first) return {last, std::errc::value_too_large};
    std::memcpy(first, buffer, static_cast<std::size_t>(n));
    return {first + n, std::errc{}};
}

// The shortest text that reads back as the same value, as std::to_chars gives it.
template <class Float>
std::to_chars_result ToCharsShortest(char* first, char* last, Float value) {
    char buffer[64];
    for (int precision = 1; precision <= 17; ++precision) {
        std::snprintf(buffer, sizeof buffer, "%.*g", precision, static_cast<double>(value));
        if (static_cast<Float>(std::strtod(buffer, nullptr)) == value || !std::isfinite(value)) break;
    }
    const auto n = static_cast<std::ptrdiff_t>(std::strlen(buffer));
    if (n > last - first) return {last, std::errc::value_too_large};
    std::memcpy(first, buffer, static_cast<std::size_t>(n));
    return {first + n, std::errc{}};
}

}  // namespace tw::compat

namespace std {
inline from_chars_result from_chars(const char* first, const char* last, double& value,
                                    chars_format format = chars_format::general) {
    return tw::compat::FromChars(first, last, value, format);
}
inline from_chars_result from_chars(const char* first, const char* last, float& value,
                                    chars_format format = chars_format::general) {
    return tw::compat::FromChars(first, last, value, format);
}
inline to_chars_result to_chars(char* first, char* last, double value) {
    return tw::compat::ToCharsShortest(first, last, value);
}
inline to_chars_result to_chars(char* first, char* last, float value) {
    return tw::compat::ToCharsShortest(first, last, value);
}
inline to_chars_result to_chars(char* first, char* last, double value, chars_format format, int precision) {
    const char* conversion = format == chars_format::fixed ? "%.*f" : format == chars_format::scientific ? "%.*e" : "%.*g";
    return tw::compat::ToChars(first, last, value, conversion, precision);
}
}  // namespace std
#endif
