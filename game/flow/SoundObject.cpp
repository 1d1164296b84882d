// Starting a sound on a voice and the voice's per-frame clock.
#include "game/flow/SoundObject.h"

#include <string>

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/flow/SoundPool.h"

namespace game {

namespace {

// Starts by path, by list entry and by clip each look up a clip and meet in StartClip, which sets
// up the source, cuts other voices of the same clip and plays. Update then counts the time and
// deactivates the voice when the clip's length is over. A failed lookup is logged and passed on as
// a null clip, so the voice is taken for a moment and freed by its next Update.
constexpr float kFadeOutStepPerFrame = 0.01f;  // volume units per frame, so 100 frames from full volume

}  // namespace

void SoundObject::Awake() {
    Audio = GetComponent<engine::AudioSource>();
    RootObject = gameObject().parent();
}

void SoundObject::OnEnable() {
    FrameCount = 0.0f;
    // A reused voice would otherwise carry on the fade of its previous sound.
    On_FeadOut = false;
}

const engine::AudioClip* SoundObject::clip() const {
    return Audio ? Audio->clip().get() : nullptr;
}

void SoundObject::AudioStart(std::string_view AudioPath, float SetAddVolume, float SetPitch, bool SingleSE) {
    std::string path = std::string(SoundPool::kSoundFolder) + "/" + std::string(AudioPath);
    std::shared_ptr<const engine::AudioClip> loaded = engine::Resources::Load<engine::AudioClip>(path);
    if (loaded == nullptr) {
        engine::Log::Warning([&] { return "SEパスが正しくない : " + std::string(AudioPath); });
    }
    StartClip(std::move(loaded), SetAddVolume, SetPitch, SingleSE);
}

void SoundObject::AudioStartID(int AudioID, float SetAddVolume, float SetPitch, bool SingleSE) {
    std::shared_ptr<const engine::AudioClip> entry =
        SoundPool::Instance ? SoundPool::Instance->ClipOfID(AudioID) : nullptr;
    if (entry == nullptr) {
        engine::Log::Warning("SEのIDがおかしい");
    }
    StartClip(std::move(entry), SetAddVolume, SetPitch, SingleSE);
}

void SoundObject::AudioStartClip(const std::shared_ptr<const engine::AudioClip>& SetClip, float SetAddVolume,
                                 float SetPitch, bool SingleSE) {
    if (SetClip == nullptr) {
        engine::Log::Warning("SEのClipがない");
    }
    StartClip(SetClip, SetAddVolume, SetPitch, SingleSE);
}

void SoundObject::StartClip(std::shared_ptr<const engine::AudioClip> clip, float addVolume, float pitch,
                            bool single) {
    if (!Audio) {
        return;
    }
    PlayTime = 0.0f;
    Audio->SetClip(std::move(clip));
    Audio->SetVolume(addVolume + 1.0f);
    Audio->SetPitch(pitch);
    // Needs the new clip already set, since voices are matched by the clip they hold, and comes
    // before Play so the older voice is silenced first.
    CutVoicesOfSameClip(single);
    Audio->Play();
}

void SoundObject::CutVoicesOfSameClip(bool single) {
    const engine::AudioClip* own = clip();
    SoundPool* player = RootObject ? RootObject->GetComponent<SoundPool>() : nullptr;
    if (own == nullptr || player == nullptr) {
        return;
    }
    player->ForEachVoice([&](SoundObject& other) {
        if (&other != this && other.clip() == own && (single || other.FrameCount == 0.0f)) {
            other.gameObject().SetActive(false);
        }
    });
}

void SoundObject::Update() {
    FrameCount += 1.0f;
    PlayTime += engine::Time::unscaledDeltaTime();
    if (clip() == nullptr) {
        ReturnToPool();
    } else if (PlayTime >= clip()->length()) {
        // A resting voice without a clip no longer matches its old sound in searches by clip.
        Audio->SetClip(nullptr);
        ReturnToPool();
    }
    // Fading only lowers the volume. A voice started at offset -0.5 reaches 0 after 50 frames but
    // stays taken until its clip's length has passed.
    if (On_FeadOut && Audio) {
        Audio->SetVolume(Audio->volume() - kFadeOutStepPerFrame);
    }
}

}  // namespace game
