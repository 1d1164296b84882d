// The title scene's visual set: particles that pulse with the music's spectrum, 2D lights that follow
// the particles of a second system, the heroine's hand light and the companion's objects chosen by the
// story's progress, and the age-rating button. EffectValue is what the music box animates its frame by.
#pragma once

#include <array>
#include <cstddef>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Messages.h"
#include "engine/core/Ref.h"
#include "engine/core/Singleton.h"
#include "engine/math/Color.h"
#include "engine/render/Light2D.h"
#include "engine/render/ParticleSystem.h"

namespace game {

class TitleObjectManager : public engine::Behaviour, public engine::Singleton<TitleObjectManager> {
public:
    static constexpr size_t RESOLUTION = 1024;  // spectrum bands read
    static constexpr size_t kExaminedBands = RESOLUTION / 2;
    // The companion's title objects are hidden while story flag 10 is set and 11 is not, and until
    // tutorial 10 has been seen.
    static constexpr int kCompanionAwayFlag = 10;
    static constexpr int kCompanionBackFlag = 11;
    static constexpr int kCompanionTutorial = 10;
    static constexpr engine::Color kAloneHandLight{0.1f, 1.0f, 0.2f, 1.0f};
    static constexpr engine::Color kTogetherHandLight{1.0f, 0.34f, 1.0f, 1.0f};

    // The level x 100 of the last band examined; starts at 0 in every new runtime.
    static inline float EffectValue = 0.0f;

    // Some windows hide ObjectRoot while they are open over the title; a scenario command shows
    // ZorizaObjRoot.
    engine::Ref<engine::GameObject> ObjectRoot;
    engine::Ref<engine::GameObject> ZorizaObjRoot;
    engine::Ref<engine::ParticleSystem> SelkaHandLight;
    // 0 emits the sound-driven particles; the particles of 1 carry the lights.
    std::array<engine::Ref<engine::ParticleSystem>, 2> BackParticle;
    // One light object and its source per particle that BackParticle 1 can keep alive at once.
    std::vector<engine::Ref<engine::GameObject>> LightObj;
    std::vector<engine::Ref<engine::Light2D>> Light2Ds;
    float ParticleEmitVal = 2.0f;  // a band above this level x 100 emits a particle
    float ParticleSize = 5.0f;     // start size per unit of level

    SELKA_FIELDS(ParticleEmitVal, ParticleSize)

    void OnClickCadpa();

    engine::MessageResult ReceiveMessage(std::string_view method, engine::MessageArg argument) override;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void ShowCompanionByStory();
    void SoundParticle_Update();
    void ParticleLight_Update();

    std::array<float, RESOLUTION> spectrum{};
};

}  // namespace game
