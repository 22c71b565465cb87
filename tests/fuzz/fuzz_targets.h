#pragma once
// The readers of outside input, each as a fuzz target: it must not crash, hang or trip a
// sanitizer on any bytes, and what it accepts must survive a round trip. libfuzzer_entry.cc
// makes one of them a libFuzzer program (see CMakeLists.txt here); the fuzz tests feed the
// corpora to all of them on every test run.
#include <cstddef>
#include <cstdint>

namespace tw::fuzz {

using Target = int (*)(const std::uint8_t* data, std::size_t size);

int SaveFile(const std::uint8_t* data, std::size_t size);
int Preferences(const std::uint8_t* data, std::size_t size);
int PackIndex(const std::uint8_t* data, std::size_t size);
int PngHeader(const std::uint8_t* data, std::size_t size);
int ScriptLine(const std::uint8_t* data, std::size_t size);

// Stops the run the way libFuzzer reports a crash.
inline void Check(bool condition) {
    if (!condition) __builtin_trap();
}

}  // namespace tw::fuzz
