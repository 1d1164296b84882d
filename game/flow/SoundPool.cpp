// Choosing voices for the sound player's starts. Voices are heard from the main camera's place.
#include "game/flow/SoundPool.h"

#include <array>
#include <string>

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"

namespace game {

namespace {

// Gives each sound start a voice, a child object made from one template, and reuses voices that
// are inactive. Starts by ID or clip take theirs from ObjList and SoundObjectList through
// TakeVoice, while starts by path use the lists in pooledGameObjects, so the two routes don't
// share voices. Deactivating a voice is what frees it, whether its own clock or a stop call here
// does so. Awake has to load the template before a new voice can be made.
struct SoundPreset {
    int soundId;
    float pitch;
};

// By preset number: tap, close, refusal.
constexpr std::array<SoundPreset, 3> kInterfacePresets = {{{0, 1.0f}, {1, 1.25f}, {2, 1.0f}}};

// The main camera's place, or where the voice already is when no camera is up.
engine::Vector3 ListeningPosition(const engine::GameObject& voice) {
    const engine::Camera* camera = engine::Camera::main();
    return camera != nullptr ? camera->transform().position() : voice.transform().position();
}

// An entry stays in the list after its object is destroyed, so an empty reference and a destroyed
// object both count as gone.
bool IsGone(const engine::Ref<engine::GameObject>& entry) {
    return !entry || entry->isDestroyed();
}

}  // namespace

void SoundPool::Awake() {
    if (!RegisterInstance(*this)) {
        return;
    }
    engine::DontDestroyOnLoad(&gameObject());
    voiceTemplate = engine::Resources::Load<engine::Template>(std::string(kVoiceTemplatePath));
    // Play goes on without the template: CreateVoice and PlaySound then return null and no new
    // voice is made.
    if (voiceTemplate == nullptr) {
        engine::Log::Error("SoundPool: no voice template at " + std::string(kVoiceTemplatePath));
    }
    PreLoadSEList = engine::Resources::LoadAll<engine::AudioClip>(std::string(kSoundFolder));
}

std::shared_ptr<const engine::AudioClip> SoundPool::ClipOfID(int SetID) const {
    // An ID outside the list gives null, which AudioStartID logs before the voice frees itself.
    if (SetID < 0 || SetID >= static_cast<int>(SE_List.size())) {
        return nullptr;
    }
    return SE_List[static_cast<size_t>(SetID)];
}

SoundObject* SoundPool::CreateVoice(engine::Vector3 position) {
    if (voiceTemplate == nullptr) {
        return nullptr;
    }
    engine::GameObject* voice = engine::Instantiate(*voiceTemplate, position, 0.0f, &gameObject());
    auto* sound = voice->GetComponent<SoundObject>();
    // Both lists grow together, so one index means the same voice in each. TakeVoice relies on
    // this when it erases and returns entries.
    ObjList.emplace_back(voice);
    SoundObjectList.emplace_back(sound);
    return sound;
}

SoundObject* SoundPool::TakeVoice() {
    for (size_t index = 0; index < ObjList.size(); ++index) {
        // The entry is erased at the same index in both lists, and the new voice goes to the end.
        // Returning at once means the loop never continues over shifted indices, even if a free
        // voice lies further on.
        if (IsGone(ObjList[index])) {
            ObjList.erase(ObjList.begin() + static_cast<std::ptrdiff_t>(index));
            SoundObjectList.erase(SoundObjectList.begin() + static_cast<std::ptrdiff_t>(index));
            SoundObject* replacement = CreateVoice(ListeningPosition(gameObject()));
            if (replacement != nullptr) {
                engine::Log::Warning([&] { return std::string(kMissingVoiceLog) + replacement->name(); });
            }
            return replacement;
        }
        engine::GameObject& voice = *ObjList[index];
        if (!voice.activeSelf()) {
            voice.transform().SetPosition(ListeningPosition(voice));
            voice.transform().SetRotation(0.0f);
            // Enabling resets the voice's FrameCount to 0, which marks its sound as started in
            // this frame for the duplicate check.
            voice.SetActive(true);
            return SoundObjectList[index].get();
        }
    }
    // With every voice busy the pool grows by one; there is no upper limit here.
    return CreateVoice(ListeningPosition(gameObject()));
}

void SoundPool::PlaySoundID(int SetID, float SetVolume, float SetPitch, bool SingleSE) {
    if (SoundObject* voice = TakeVoice()) {
        voice->AudioStartID(SetID, SetVolume, SetPitch, SingleSE);
    }
}

void SoundPool::PlaySoundClip(const std::shared_ptr<const engine::AudioClip>& SetClip, float SetVolume,
                              float SetPitch, bool SingleSE) {
    if (SoundObject* voice = TakeVoice()) {
        voice->AudioStartClip(SetClip, SetVolume, SetPitch, SingleSE);
    }
}

engine::GameObject* SoundPool::PlaySound(std::string_view AudioPath, float SetVolume, float SetPitch,
                                         bool SingleSE) {
    if (voiceTemplate == nullptr) {
        return nullptr;
    }
    // The camera is looked up only while none is held, so later sounds by path follow the same
    // one. TakeVoice asks for the main camera each time instead.
    if (!SetCamera) {
        const engine::Camera* camera = engine::Camera::main();
        SetCamera = camera != nullptr ? &camera->gameObject() : nullptr;
    }
    // The first sound by path creates an empty list for the template here, and the search below
    // then falls through to a new voice.
    std::vector<engine::Ref<engine::GameObject>>& voices = pooledGameObjects[voiceTemplate.get()];
    engine::GameObject* chosen = nullptr;
    for (const engine::Ref<engine::GameObject>& entry : voices) {
        if (entry && !entry->activeSelf()) {
            chosen = entry.get();
            chosen->SetActive(true);
            break;
        }
    }
    if (chosen == nullptr) {
        chosen = engine::Instantiate(*voiceTemplate, &gameObject());
        voices.emplace_back(chosen);
    }
    if (SetCamera) {
        chosen->transform().SetPosition(SetCamera->transform().position());
    }
    if (auto* sound = chosen->GetComponent<SoundObject>()) {
        sound->AudioStart(AudioPath, SetVolume, SetPitch, SingleSE);
    }
    return chosen;
}

void SoundPool::PreSetSoundPlay(int SetID) {
    // Unknown presets are ignored without taking a voice. Preset 1 plays entry 1 at pitch 1.25,
    // and the volume offset of 0 means full volume.
    if (SetID < 0 || SetID >= static_cast<int>(kInterfacePresets.size())) {
        return;
    }
    const SoundPreset& preset = kInterfacePresets[static_cast<size_t>(SetID)];
    PlaySoundID(preset.soundId, 0.0f, preset.pitch, false);
}

void SoundPool::SoundParamSet(SoundObject& SetSOS, int SetID, float SetVolume, float SetPitch,
                              bool SingleSE) {
    SetSOS.AudioStartID(SetID, SetVolume, SetPitch, SingleSE);
}

void SoundPool::SoundParamSetClip(SoundObject& SetSOS,
                                  const std::shared_ptr<const engine::AudioClip>& SetClip, float SetVolume,
                                  float SetPitch, bool SingleSE) {
    SetSOS.AudioStartClip(SetClip, SetVolume, SetPitch, SingleSE);
}

void SoundPool::ReleaseGameObject(engine::GameObject* go) {
    // Only deactivates the object, which is the state PlaySound searches for, so the voice can be
    // used again.
    if (go != nullptr) {
        go->SetActive(false);
    }
}

void SoundPool::StopAllSE() {
    ForEachVoice([](SoundObject& sound) { sound.gameObject().SetActive(false); });
}

template <class Action>
void SoundPool::ForEachActiveVoiceNamed(std::string_view SEname, Action action) {
    ForEachVoice([&](SoundObject& sound) {
        // A voice stopped before its clip ran out still holds that clip, so the active check is
        // what keeps it from matching. The name is the clip's own, compared in full.
        if (sound.gameObject().activeSelf() && sound.clip() != nullptr && sound.clip()->name() == SEname) {
            action(sound);
        }
    });
}

void SoundPool::StopSE(std::string_view SEname) {
    ForEachActiveVoiceNamed(SEname, [](SoundObject& sound) { sound.gameObject().SetActive(false); });
}

void SoundPool::FeadOutSE(std::string_view SEname) {
    // The voice keeps running while it fades and is freed when its clip's length has passed,
    // whereas StopSE frees it at once.
    ForEachActiveVoiceNamed(SEname, [](SoundObject& sound) { sound.FeadOutSE(); });
}

void SoundPool::ResetPool() {
    for (engine::GameObject* voice : gameObject().children()) {
        engine::Destroy(voice);
    }
    // Drops the references for sounds by path together with their objects. Entries in ObjList
    // stay, and TakeVoice replaces a gone one when it meets it, one per call.
    pooledGameObjects.clear();
}

}  // namespace game
