#pragma once
// The game's sound switch: one state for every sound, stored under "isSoundMute" (1 muted,
// 0 on) and announced with each change.
#include "platform/core/runtime.h"
#include "platform/render/sprite.h"

namespace tw {

struct SoundChangeEvent {
    bool changedTo = true;  // true when sound is now on
};

class MuteGameSound : public ComponentOf<MuteGameSound> {
public:
    static constexpr const char* kTypeName = "MuteGameSound";
    static constexpr const char* kPreferenceKey = "isSoundMute";

    static void RegisterOperations(OperationRegistry& r);
    void Start() override;
    void Fields(FieldVisitor& f) override;

    // The switch button's action.
    void MuteSound();
    // Shows the state on the button just pressed: its first child while sound is on.
    void TryChangeIcon();

    bool isSoundMute = false;
    SpritePtr soundOff;
    SpritePtr soundOn;
    Event<SoundChangeEvent> onSoundChange;
};

// Whether the stored switch says muted; objects that start without a reachable switch use it.
bool StoredSoundMuted(Application& app);

}  // namespace tw
