// The sound-effect player: every sound effect of the game plays on a voice pooled under the player's
// object. Voices are made only when every voice is busy and never destroyed by play, so the pool grows
// to the most sounds that ever played at once; every clip of the sound folder stays loaded meanwhile.
#pragma once

#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/assets/ResourceField.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Singleton.h"
#include "engine/core/Template.h"
#include "game/flow/SoundObject.h"

namespace game {

class SoundPool : public engine::Behaviour, public engine::Singleton<SoundPool> {
public:
    static constexpr std::string_view kVoiceTemplatePath = "Sounds/SoundObject";
    static constexpr std::string_view kSoundFolder = "Sounds/SE";
    static constexpr std::string_view kMissingVoiceLog = "ObjectPool参照時にnullだったオブジェクト:";

    // Entry k is the clip of sound id k; an entry may be empty.
    std::vector<std::shared_ptr<const engine::AudioClip>> SE_List;
    SELKA_FIELDS(SE_List)

    std::vector<std::shared_ptr<const engine::AudioClip>> PreLoadSEList;
    // Voices of the id and clip pool in creation order, with their voice components at the same index.
    std::vector<engine::Ref<engine::GameObject>> ObjList;
    std::vector<engine::Ref<SoundObject>> SoundObjectList;
    // Voices of the path pool, under their template's identity.
    std::map<const engine::Template*, std::vector<engine::Ref<engine::GameObject>>> pooledGameObjects;
    engine::Ref<engine::GameObject> SetCamera;

    // Volumes are offsets from full volume (0 full, -0.5 half); the pitch is the playback speed.
    void PlaySoundID(int SetID, float SetVolume = 0.0f, float SetPitch = 1.0f, bool SingleSE = false);
    void PlaySoundClip(const std::shared_ptr<const engine::AudioClip>& SetClip, float SetVolume = 0.0f,
                       float SetPitch = 1.0f, bool SingleSE = false);
    // Plays "Sounds/SE/" + AudioPath on the path pool; returns the voice's object (null without a template).
    engine::GameObject* PlaySound(std::string_view AudioPath, float SetVolume = 0.0f, float SetPitch = 1.0f,
                                  bool SingleSE = false);
    // The interface sounds: 0 tap, 1 close (sound 1 at pitch 1.25), 2 refusal; any other plays nothing.
    void PreSetSoundPlay(int SetID);
    void SoundParamSet(SoundObject& SetSOS, int SetID, float SetVolume, float SetPitch, bool SingleSE);
    void SoundParamSetClip(SoundObject& SetSOS, const std::shared_ptr<const engine::AudioClip>& SetClip,
                           float SetVolume, float SetPitch, bool SingleSE);

    // Returning a voice only deactivates it; it stays where it is, under the player.
    void ReleaseGameObject(engine::GameObject* go);
    void StopAllSE();
    void StopSE(std::string_view SEname);
    void FeadOutSE(std::string_view SEname);
    // Destroys every voice; the destroyed entries of ObjList are dropped one per later start.
    void ResetPool();

    // Entry SetID of SE_List, or null for an empty entry or an id outside the list.
    std::shared_ptr<const engine::AudioClip> ClipOfID(int SetID) const;

    // Every live voice of both pools, active or not: the player's children. Walked through the pools'
    // own lists, since a start checks every voice and a component search per child costs more than
    // the rest of the start.
    template <class Visit>
    void ForEachVoice(Visit visit) const;

protected:
    void Awake() override;

private:
    // A voice of the id and clip pool, active and placed at the main camera; null without a template.
    SoundObject* TakeVoice();
    SoundObject* CreateVoice(engine::Vector3 position);
    // Every active voice whose clip is named SEname.
    template <class Action>
    void ForEachActiveVoiceNamed(std::string_view SEname, Action action);

    std::shared_ptr<const engine::Template> voiceTemplate;
};

template <class Visit>
void SoundPool::ForEachVoice(Visit visit) const {
    for (const engine::Ref<SoundObject>& voice : SoundObjectList) {
        if (SoundObject* live = voice.get()) {
            visit(*live);
        }
    }
    for (const auto& [source, voices] : pooledGameObjects) {
        for (const engine::Ref<engine::GameObject>& voice : voices) {
            if (SoundObject* live = voice ? voice->GetComponent<SoundObject>() : nullptr) {
                visit(*live);
            }
        }
    }
}

}  // namespace game
