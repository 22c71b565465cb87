#pragma once
// The minigame's three sounds, the audio sources of its own object, silent when the player
// has switched sound off.
#include <vector>

#include "platform/core/runtime.h"

namespace tw {

class AudioSource;

class SFXManager : public ComponentOf<SFXManager> {
public:
    static constexpr const char* kTypeName = "SFXManager";
    enum class Clip { Select = 0, Swap = 1, Clear = 2 };

    static void RegisterOperations(OperationRegistry& r);
    void Awake() override;
    void Fields(FieldVisitor& f) override;
    void PlaySFX(Clip clip);
    void PlaySFXNumber(int clip) { PlaySFX(static_cast<Clip>(clip)); }

    std::vector<Ref<AudioSource>> sfx;
};

}  // namespace tw
