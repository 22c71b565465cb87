#pragma once
// What became of a full-screen capture: it is written after the frame is drawn, so the one
// who asked looks here later.
#include <filesystem>

namespace tw {

struct CaptureOutcome {
    std::filesystem::path path;  // where the PNG goes
    bool done = false;           // the frame was drawn and the write tried
    bool written = false;        // the file is complete
};

}  // namespace tw
