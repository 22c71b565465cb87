#pragma once
// The frame rate the game asks for.
#include "platform/core/runtime.h"

namespace tw {

// Asks for 30 frames a second when created.
class TargetFrames : public ComponentOf<TargetFrames> {
public:
    static constexpr const char* kTypeName = "TargetFrames";
    static constexpr int kFrameRate = 30;
    void Awake() override;
};

}  // namespace tw
