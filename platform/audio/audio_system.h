#pragma once
// The application's sound output. Headless runs (and machines without a sound device) get
// the null device, which records every play.
#include <memory>

#include "platform/audio/audio_output.h"
#include "platform/core/frame_system.h"

namespace tw {

class Application;

class AudioSystem : public FrameSystem {
public:
    explicit AudioSystem(std::unique_ptr<AudioOutput> output) : output_(std::move(output)) {}
    AudioOutput& output() { return *output_; }
    // The null device's record, or null when sound goes to a real device.
    NullAudioOutput* recorder() { return dynamic_cast<NullAudioOutput*>(output_.get()); }

private:
    std::unique_ptr<AudioOutput> output_;
};

// The audio system of `app`; a null device is installed on first use when there is none.
AudioSystem& Audio(Application& app);

}  // namespace tw
