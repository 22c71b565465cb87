#pragma once
// The readers of outside input, each as a fuzz target: it must not crash, hang or trip a
// sanitizer on any bytes, and what it accepts must survive a round trip. Each target sits in
// a fuzz/ folder beside its reader's tests, which replay its corpus on every test run;
// support/fuzz/ builds each as a libFuzzer program when clang is at hand.
#include <cstddef>
#include <cstdint>

namespace tw::fuzz {

using Target = int (*)(const std::uint8_t* data, std::size_t size);

int SaveFile(const std::uint8_t* data, std::size_t size);
int SaveLists(const std::uint8_t* data, std::size_t size);
int Preferences(const std::uint8_t* data, std::size_t size);
int PackIndex(const std::uint8_t* data, std::size_t size);
int PngHeader(const std::uint8_t* data, std::size_t size);
int ScriptLine(const std::uint8_t* data, std::size_t size);
int BabySaveFile(const std::uint8_t* data, std::size_t size);
int StudioTexts(const std::uint8_t* data, std::size_t size);
int LanguageTable(const std::uint8_t* data, std::size_t size);
int PantryTableText(const std::uint8_t* data, std::size_t size);
int ProgressArchiveFile(const std::uint8_t* data, std::size_t size);

// Stops the run the way libFuzzer reports a crash.
inline void Check(bool condition) {
    if (!condition) __builtin_trap();
}

}  // namespace tw::fuzz
