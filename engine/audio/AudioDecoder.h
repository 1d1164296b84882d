// Decoding of sound files (OGG Vorbis, WAV and the other formats libsndfile reads) into clips.
// A load either yields a complete clip or a reason; a partly read file is never returned as a clip.
#pragma once

#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"

namespace engine {

struct AudioClipLoad {
    std::shared_ptr<const AudioClip> clip;  // null exactly when error is set
    std::string error;

    bool ok() const { return clip != nullptr; }
};

// The clip is named after the file's name without folder and extension ("11_Fanfare_Intro").
AudioClipLoad LoadAudioClip(const std::string& path);

}  // namespace engine
