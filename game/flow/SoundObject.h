// One voice of the sound player: plays one clip on its own audio source and returns itself to the pool
// (deactivates) once the clip's nominal length has passed in unscaled time, whatever the pitch.
#pragma once

#include <memory>
#include <string_view>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace game {

class SoundObject : public engine::Behaviour {
public:
    engine::Ref<engine::AudioSource> Audio;
    engine::Ref<engine::GameObject> RootObject;  // the sound player's object: its children are all voices
    float PlayTime = 0.0f;                       // unscaled seconds since the current sound started
    float FrameCount = 0.0f;                     // frames since the voice was last enabled
    bool On_FeadOut = false;

    // Volume offsets add to full volume: 0 plays at 1, -0.5 at half.
    void AudioStart(std::string_view AudioPath, float SetAddVolume, float SetPitch, bool SingleSE);
    void AudioStartID(int AudioID, float SetAddVolume, float SetPitch, bool SingleSE);
    void AudioStartClip(const std::shared_ptr<const engine::AudioClip>& SetClip, float SetAddVolume,
                        float SetPitch, bool SingleSE);
    void FeadOutSE() { On_FeadOut = true; }

    // Null while no clip is set.
    const engine::AudioClip* clip() const;

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    void StartClip(std::shared_ptr<const engine::AudioClip> clip, float addVolume, float pitch, bool single);
    // Another voice of the same clip is cut when this start asks to be the only one, or when it was
    // started in this same frame, so two starts in one frame never stack.
    void CutVoicesOfSameClip(bool single);
    void ReturnToPool() { gameObject().SetActive(false); }
};

}  // namespace game
