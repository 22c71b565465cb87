#pragma once
// Keeps the audio sources of its object silent while the game's sound switch is off.
#include "platform/core/runtime.h"

namespace tw {

class MuteGameSound;

class MuteObjectSound : public ComponentOf<MuteObjectSound> {
public:
    static constexpr const char* kTypeName = "MuteObjectSound";

    void Start() override;
    void Fields(FieldVisitor& f) override { TW_FIELDS(f, muteGameSound); }

    Ref<MuteGameSound> muteGameSound;

private:
    void SetMuted(bool muted);
};

}  // namespace tw
