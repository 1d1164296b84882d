// Only the lower half of the spectrum is examined, band by band, so EffectValue ends on band 511.
// Particles simulate in world space, so a particle's position is already where its light goes; where
// more particles live than there are lights, the extra particles go without one.
#include "game/flow/TitleObjectManager.h"

#include <algorithm>
#include <span>

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/core/Random.h"
#include "game/core/UnlockManager.h"
#include "game/flow/BGMPool.h"
#include "game/flow/MainScene_Camera.h"
#include "game/shell/GameConsts.h"
#include "game/shell/QVCoreUtils.h"
#include "game/ui/hub/OptionalParts.h"

namespace game {
namespace {

// EffectValue is static and outlives each manager, so the reset is registered once, during static
// initialisation. The constant exists only for that side effect, hence maybe_unused.
[[maybe_unused]] const bool kEffectValueResetWithRuntime = [] {
    engine::ClearWithEachRuntime<TitleObjectManager::EffectValue>();
    return true;
}();

constexpr float kLevelScale = 100.0f;
constexpr float kEmitHalfWidth = 1.8f;
constexpr float kEmitHalfHeight = 4.0f;
constexpr float kLightSizeFactor = 5.0f;

// The cast turns a negative index into a huge one, so the single comparison rejects both ends. A
// list too short for the flag reads as 0, the same as a flag not set.
int FlagAt(const std::vector<int>& flags, int index) {
    return static_cast<size_t>(index) < flags.size() ? flags[static_cast<size_t>(index)] : 0;
}

// Channel 0's intro while it plays, else its loop while that plays, else none.
engine::AudioSource* PlayingMusic() {
    const BGMPool* music = BGMPool::Instance.get();
    if (music == nullptr) {
        return nullptr;
    }
    // The order of the two lists is the precedence: the intro is asked first. Only entry 0 counts,
    // and it is tested for an empty list and an empty reference before it is used.
    for (const auto* sources : {&music->IntroBGMSourceList, &music->BGMSourceList}) {
        if (!sources->empty() && (*sources)[0] && (*sources)[0]->isPlaying()) {
            return (*sources)[0].get();
        }
    }
    return nullptr;
}

// Size and place are set before Emit because the new particle takes both from the system at that
// moment. The system itself jumps to a new spot for each particle, which leaves the earlier ones
// where they are, since they live in world space.
void EmitAtRandomPlace(engine::ParticleSystem& system, float size) {
    engine::Random& random = engine::Random::Global();
    const float x = random.Range(-kEmitHalfWidth, kEmitHalfWidth);
    const float y = random.Range(-kEmitHalfHeight, kEmitHalfHeight);
    system.main.startSize = size;
    system.transform().SetPosition({x, y, 0.0f});
    system.Emit(1);
}

}  // namespace

void TitleObjectManager::Awake() {
    RegisterInstance(*this);
}

void TitleObjectManager::Start() {
    if (MainScene_Camera* camera = MainScene_Camera::Instance.get()) {
        if (camera->TimeBreakParticle) {
            camera->TimeBreakParticle->gameObject().SetActive(false);
        }
        camera->TimeWarpEffect_End();
    }
    ShowCompanionByStory();
}

void TitleObjectManager::ShowCompanionByStory() {
    const UnlockManager& unlocks = UnlockManager::Required();
    // Both tests are exact: the flag values 1 and 0 mean away, 1 and 1 mean back, and 0 with
    // anything means not yet gone.
    const bool isCompanionAway = FlagAt(unlocks.StoryFragList, kCompanionAwayFlag) == 1 &&
                                 FlagAt(unlocks.StoryFragList, kCompanionBackFlag) == 0;
    SetShown(ZorizaObjRoot, !isCompanionAway);
    if (SelkaHandLight) {
        SelkaHandLight->main.startColor = isCompanionAway ? kAloneHandLight : kTogetherHandLight;
    }
    // This has to come after the story's choice, because it overrides it: with the tutorial unseen
    // the objects are hidden even when the story would show them. The hand light keeps the colour
    // the story gave it.
    if (FlagAt(unlocks.TutorialFragList, kCompanionTutorial) == 0) {
        SetShown(ZorizaObjRoot, false);
    }
}

void TitleObjectManager::Update() {
    SoundParticle_Update();
    ParticleLight_Update();
}

void TitleObjectManager::SoundParticle_Update() {
    engine::AudioSource* music = PlayingMusic();
    // With no music the method leaves before touching EffectValue, which then keeps the value of
    // the last frame that had music.
    if (music == nullptr) {
        return;
    }
    music->GetSpectrumData(std::span<float>(spectrum), 0);
    EffectValue = 0.0f;
    for (size_t band = 0; band < kExaminedBands; ++band) {
        EffectValue = spectrum[band] * kLevelScale;
        // The threshold is compared with the scaled level, but the size comes from the raw one.
        // With the default fields a level of 0.03 scales to 3, passes 2 and emits a particle of
        // size 0.15, while 0.01 scales to 1 and emits nothing. Each band decides for itself, so
        // one frame can emit many particles.
        if (EffectValue > ParticleEmitVal && BackParticle[0]) {
            EmitAtRandomPlace(*BackParticle[0], spectrum[band] * ParticleSize);
        }
    }
}

void TitleObjectManager::ParticleLight_Update() {
    if (!BackParticle[1]) {
        return;
    }
    const std::vector<engine::Particle>& particles = BackParticle[1]->particles();
    // The smallest of the three counts bounds the loop, so one index is valid in the particles and
    // in both light lists.
    const size_t lit = std::min({particles.size(), LightObj.size(), Light2Ds.size()});
    for (size_t index = 0; index < lit; ++index) {
        const engine::Particle& particle = particles[index];
        if (Light2Ds[index]) {
            // Size times alpha makes the light shrink as its particle fades: size 0.2 at alpha 0.5
            // gives a radius of 0.5, and at alpha 0 the radius is 0.
            Light2Ds[index]->radius = particle.size * particle.color.a * kLightSizeFactor;
        }
        if (LightObj[index]) {
            LightObj[index]->transform().SetPosition(particle.position);
        }
    }
}

void TitleObjectManager::OnClickCadpa() {
    engine::Log::Info("ffffff");
    QVCoreUtils::BroadcastCommand(GameConsts::OpenCadpa, "");
}

engine::MessageResult TitleObjectManager::ReceiveMessage(std::string_view method,
                                                         engine::MessageArg argument) {
    static const engine::MessageTable<TitleObjectManager> table{
        {"OnClickCadpa", &TitleObjectManager::OnClickCadpa}};
    return table.Dispatch(*this, method, argument);
}

}  // namespace game
