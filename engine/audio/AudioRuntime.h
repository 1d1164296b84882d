// Binds the audio system to the frame loop and lets Resources read OGG and WAV clips, and registers the
// placeholder clips the content lists (PlaceholderClips.h): after Update each frame the back-end advances,
// so headless the audio clock stays on the virtual clock. Create one with the runtime, before any source is
// enabled, and after the content root is chosen.
#pragma once

#include <memory>
#include <string>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Runtime.h"

namespace engine {

class AudioRuntime {
public:
    explicit AudioRuntime(Runtime& runtime, AudioFormat format = {});
    ~AudioRuntime();
    AudioRuntime(const AudioRuntime&) = delete;
    AudioRuntime& operator=(const AudioRuntime&) = delete;

    AudioSystem& system() { return audio; }
    // Leaves headless mixing for the desktop's output device; false, with the reason, when none opens.
    bool OpenDevice(std::string& error);

private:
    Runtime& runtime;
    AudioSystem audio;
    std::unique_ptr<AudioBackend> backend;
    int hookId;
};

}  // namespace engine
