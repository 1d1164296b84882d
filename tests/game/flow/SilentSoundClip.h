// Test scenes load no sound clips, so a test that watches a sound effect gives its id a silent clip of
// its own, named "SE_<id>", lasting the given number of samples at 48 kHz.
#pragma once

#include <string>

#include "engine/audio/AudioClip.h"
#include "game/flow/SoundPool.h"

namespace game {

inline SoundPool& GiveSilentSound(int id, int samples = 48000) {
    SoundPool& sounds = SoundPool::Required();
    if (sounds.SE_List.size() <= static_cast<size_t>(id)) {
        sounds.SE_List.resize(static_cast<size_t>(id) + 1);
    }
    sounds.SE_List[static_cast<size_t>(id)] =
        engine::AudioClip::Silent("SE_" + std::to_string(id), samples, 1, 48000);
    return sounds;
}

}  // namespace game
