// An object's own list of sound clips, configured with the object that carries it and played through
// the sound player by entry (the heroine plays entry 0 at her dash, teleport and input events).
#pragma once

#include <memory>
#include <vector>

#include "engine/assets/ResourceField.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"

namespace game {

class SoundHolder : public engine::Behaviour {
public:
    std::vector<std::shared_ptr<const engine::AudioClip>> SoundList;
    SELKA_FIELDS(SoundList)
};

}  // namespace game
