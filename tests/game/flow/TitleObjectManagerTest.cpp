// The title visuals: the companion and hand light by the story flags, sound-driven particles that follow
// the spectrum of the playing music, lights on the particles of the second system, and the age-rating
// button's command to the host.
#include "game/flow/TitleObjectManager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/HeadlessAudioBackend.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/platform/HostBridge.h"
#include "game/core/UnlockManager.h"
#include "game/flow/BGMPool.h"
#include "game/flow/MainScene_Camera.h"
#include "game/shell/QVCoreUtils.h"
#include "tests/engine/audio/AudioTestKit.h"
#include "tests/game/core/RecordsFixture.h"

namespace game {
namespace {

using engine::Color;
using engine::GameObject;
using engine::ParticleSystem;

// Runs the title set in a booted game with a headless mixer and checks what it shows, emits and
// sends. SetUp starts the audio and boots the game, and MakeTitle builds a set whose parts are
// still until a test or the set itself makes them emit. Sound tests put a tone on a music source,
// let RunFrames mix and step in turn, then read the particles and the static EffectValue. The
// title pointer refers to the set made last, so MakeTitle has to come before any use of it.
constexpr int kRate = 48000;
// Half the sample rate is the highest frequency a spectrum can hold, so 24000 Hz divided by the
// number of bands gives the width of one.
constexpr double kBandHertz = kRate / 2.0 / TitleObjectManager::RESOLUTION;  // 23.4375 Hz

// A sine of amplitude 0.5 centred on one band: every 2048-sample window holds whole periods of it.
std::shared_ptr<const engine::AudioClip> ToneOnBand(int band) {
    // Band 100 gives 2343.75 Hz, which is exactly 100 periods in 2048 samples.
    const double hertz = band * kBandHertz;
    return engine::AudioClip::FromGenerator("Tone", kRate, 1, kRate, [hertz](int64_t frame, int) {
        return 0.5f * static_cast<float>(
                          std::sin(2.0 * std::numbers::pi * hertz * static_cast<double>(frame) / kRate));
    });
}

// With emission off and no speed or radius, particles come from explicit emits alone and stay
// where they were put, so the tests can expect exact counts and positions.
ParticleSystem* MakeStillSystem(const char* name, GameObject* parent) {
    auto* system = GameObject::Create(name, parent)->AddComponent<ParticleSystem>();
    system->Stop();
    system->emission.enabled = false;
    system->main.startSpeed = 0.0f;
    system->shape.radius = 0.0f;
    return system;
}

class TitleObjectManagerTest : public RecordsFixture {
protected:
    // The audio runs before the boot, so that the boot's music player is heard.
    void SetUp() override {
        audio = std::make_unique<engine::AudioSystem>(engine::AudioFormat{kRate, 1});
        backend = std::make_unique<engine::HeadlessAudioBackend>(*audio);
        // Comes before the boot, so that the clip can already be found when the boot's music
        // player wants it.
        RegisterTitleLoop();
        Boot();
        music = &BGMPool::Required();
        music->BGMManagedPool = false;  // no fades: the tests set the volumes
    }
    // The sources leave the mixer when the world goes, so the world goes first.
    void TearDown() override {
        // The runtime belongs to a base fixture, and base members are destroyed after those of
        // this class; without the reset the mixer would go before the world.
        runtime.reset();
        // The bridge is global, so a test's recorder would otherwise stay installed for the next
        // test.
        engine::HostBridge::Install(nullptr);
    }

    static void RegisterTitleLoop() {
        engine::Resources::Register<engine::AudioClip>(
            "Assets/BundleFile/BGM/" + std::string(BGMPool::kTitleLoopName) + ".ogg",
            engine::AudioClip::Silent(std::string(BGMPool::kTitleLoopName), 1, 1, kRate));
    }

    // The title set, its companion root and hand light, and two lights for the second system.
    void MakeTitle() {
        // The fields are filled while the object is being built, so they are all in place before
        // the first step.
        const engine::Template build{
            "TitleObjects", [this](GameObject& root) {
                title = root.AddComponent<TitleObjectManager>();
                title->ZorizaObjRoot = GameObject::Create("Zoriza", &root);
                title->SelkaHandLight = MakeStillSystem("HandLight", &root);
                // The order matters: entry 0 is the system driven by sound, entry 1 the one whose
                // particles carry lights.
                title->BackParticle = {MakeStillSystem("Sound", &root), MakeStillSystem("Lights", &root)};
                // LightObj and Light2Ds are filled in step, so one index gives a light's object
                // and its component.
                for (int light = 0; light < 2; ++light) {
                    GameObject* object = GameObject::Create("Light", &root);
                    title->LightObj.emplace_back(object);
                    title->Light2Ds.emplace_back(object->AddComponent<engine::Light2D>());
                }
            }};
        engine::Instantiate(build);
    }

    static void Play(engine::AudioSource& source, int band) {
        source.SetClip(ToneOnBand(band));
        source.SetLoop(true);
        // Full volume lets the tone's amplitude of 0.5 reach the spectrum unchanged, as the
        // expected levels assume.
        source.SetVolume(1.0f);
        source.Play();
    }
    engine::AudioSource& Intro() const { return *music->IntroBGMSourceList[0]; }
    engine::AudioSource& Loop() const { return *music->BGMSourceList[0]; }

    // A frame of the game after the mix of the frames before it, so the spectrum read is of sound played.
    void RunFrames(int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            backend->OnFrame(engine::testing::kFrameSeconds);
            runtime->Step();
        }
    }
    const std::vector<engine::Particle>& SoundParticles() const {
        return title->BackParticle[0]->particles();
    }

    std::unique_ptr<engine::AudioSystem> audio;
    std::unique_ptr<engine::HeadlessAudioBackend> backend;
    BGMPool* music = nullptr;
    TitleObjectManager* title = nullptr;
};

TEST_F(TitleObjectManagerTest, TheCompanionAndHandLightFollowTheStoryAndTheCompanionTutorial) {
    struct Case {
        int away;
        int back;
        int tutorialSeen;
        bool shown;
        Color handLight;
    };
    const Color green{0.1f, 1.0f, 0.2f, 1.0f};
    const Color pink{1.0f, 0.34f, 1.0f, 1.0f};
    // Away without back hides the companion and turns the light green. An unseen tutorial hides
    // the companion as well but leaves the light's colour alone, as the last two cases show.
    const Case cases[] = {
        {1, 0, 1, false, green}, {1, 1, 1, true, pink},  {0, 0, 1, true, pink},
        {1, 0, 0, false, green}, {0, 0, 0, false, pink},
    };
    UnlockManager& unlocks = UnlockManager::Required();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.away << c.back << c.tutorialSeen);
        // The flags are written before the set is made, and each case makes a new set, because the
        // look is settled when the set starts.
        unlocks.StoryFragList[10] = c.away;
        unlocks.StoryFragList[11] = c.back;
        unlocks.TutorialFragList[10] = c.tutorialSeen;
        MakeTitle();
        runtime->Step();
        EXPECT_EQ(title->ZorizaObjRoot->activeSelf(), c.shown);
        EXPECT_EQ(title->SelkaHandLight->main.startColor, c.handLight);
        engine::Destroy(&title->gameObject());
        runtime->Step();
    }
}

TEST_F(TitleObjectManagerTest, TheTitleEndsTheTimeBreakAndTimeWarpLooks) {
    GameObject* lens = GameObject::Create("Main Camera");
    lens->AddComponent<engine::Camera>();
    auto* camera = lens->AddComponent<MainScene_Camera>();
    camera->TimeBreakParticle = MakeStillSystem("TimeBreak", lens);
    camera->TimeWarpParticle = MakeStillSystem("TimeWarp", lens);
    // MakeStillSystem leaves emission off, so it is switched on here; otherwise the last check
    // would hold even if the title did nothing.
    camera->TimeWarpParticle->emission.enabled = true;
    MakeTitle();
    runtime->Step();
    EXPECT_FALSE(camera->TimeBreakParticle->gameObject().activeSelf());
    EXPECT_FALSE(camera->TimeWarpParticle->emission.enabled);
}

TEST_F(TitleObjectManagerTest, SoundParticlesFollowTheBandsOfTheLowerHalfOfTheSpectrum) {
    // The window spreads a centred tone of 0.5 over its band (0.5), the bands beside it (0.340), two
    // away (0.098) and three away (0.008); only levels above 0.02 emit.
    struct Case {
        int band;
        size_t particles;
        float effectValue;  // band 511's level x 100
    };
    // Band 100 emits for bands 98 to 102, five in all. Band 511 is the last one read, so a tone
    // there emits for 509 to 511, and one on 512 reaches in with 510 and 511 only. Band 600 is too
    // far off to leave anything.
    const Case cases[] = {{100, 5, 0.0f}, {511, 3, 50.0f}, {512, 2, 34.03f}, {600, 0, 0.0f}};
    MakeTitle();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.band);
        Play(Loop(), c.band);
        // The 2048-sample window lasts about 43 ms, so right after a start it still holds some of
        // what played before. These frames fill it with the new tone; clearing then leaves the
        // particles of one frame to count.
        RunFrames(3);
        title->BackParticle[0]->Clear();
        RunFrames(1);
        ASSERT_EQ(SoundParticles().size(), c.particles);
        EXPECT_NEAR(TitleObjectManager::EffectValue, c.effectValue, 0.05f);
        for (const engine::Particle& particle : SoundParticles()) {
            EXPECT_LE(std::abs(particle.position.x), 1.8f);
            EXPECT_LE(std::abs(particle.position.y), 4.0f);
            EXPECT_EQ(particle.position.z, 0.0f);
        }
    }
}

TEST_F(TitleObjectManagerTest, AParticleIsSizedByItsBandsLevel) {
    MakeTitle();
    Play(Loop(), 100);
    RunFrames(4);
    title->BackParticle[0]->Clear();
    RunFrames(1);
    ASSERT_EQ(SoundParticles().size(), 5u);
    // Bands 98 to 102 in order, each level x 5.
    const float sizes[] = {0.4923f, 1.7014f, 2.5f, 1.7014f, 0.4923f};
    for (size_t index = 0; index < 5; ++index) {
        EXPECT_NEAR(SoundParticles()[index].size, sizes[index], 0.005f) << index;
    }
}

TEST_F(TitleObjectManagerTest, TheIntroIsHeardBeforeTheLoopAndSilenceEmitsNothing) {
    MakeTitle();
    // The two tones differ in their count, 3 for band 511 and 5 for band 100, so the number of
    // particles tells which source was read.
    Play(Intro(), 511);
    Play(Loop(), 100);
    RunFrames(4);
    title->BackParticle[0]->Clear();
    RunFrames(1);
    EXPECT_EQ(SoundParticles().size(), 3u) << "the intro's tone, not the loop's";

    Intro().Stop();
    Loop().Stop();
    // The intro's tone left about 50 here, so a 7 that is still there after five frames shows that
    // nothing wrote the value.
    TitleObjectManager::EffectValue = 7.0f;
    title->BackParticle[0]->Clear();
    RunFrames(5);
    EXPECT_TRUE(SoundParticles().empty());
    EXPECT_EQ(TitleObjectManager::EffectValue, 7.0f) << "without music the last value stays";
}

TEST_F(TitleObjectManagerTest, LightsFollowTheParticlesOfTheSecondSystem) {
    MakeTitle();
    ParticleSystem& lit = *title->BackParticle[1];
    // With the alpha of 0.5 set below, the radius comes to 0.4 x 0.5 x 5 = 1. The long lifetime
    // keeps the particles alive through the step.
    lit.main.startSize = 0.4f;
    lit.main.startLifetime = 10.0f;
    lit.main.startColor = Color(1.0f, 1.0f, 1.0f, 0.5f);
    // Three particles meet two lights: the lights take the first two in the order of emission, and
    // the third goes without. Moving the system between emits must not drag the earlier particles
    // along.
    for (float x : {1.0f, 2.0f, 3.0f}) {
        lit.transform().SetPosition({x, -1.0f, 0.0f});
        lit.Emit(1);
    }
    runtime->Step();
    for (size_t index = 0; index < 2; ++index) {
        SCOPED_TRACE(index);
        EXPECT_FLOAT_EQ(title->Light2Ds[index]->radius, 1.0f) << "size x alpha x 5";
        EXPECT_EQ(title->LightObj[index]->transform().position(),
                  engine::Vector3(static_cast<float>(index) + 1.0f, -1.0f, 0.0f));
    }
}

// Copies each call into a list and gives back a default answer. The list belongs to the test
// because Install takes over the bridge, which leaves the test no pointer to ask.
class RecordingBridge final : public engine::HostBridge {
public:
    explicit RecordingBridge(std::vector<engine::HostCall>& calls) : calls(calls) {}
    engine::HostAnswer Call(const engine::HostCall& call, engine::HostValueKind) override {
        calls.push_back(call);
        return {};
    }

private:
    std::vector<engine::HostCall>& calls;
};

TEST_F(TitleObjectManagerTest, TheAgeRatingButtonSendsItsCommandToTheHost) {
    std::vector<engine::HostCall> calls;
    engine::HostBridge::Install(std::make_unique<RecordingBridge>(calls));
    MakeTitle();
    title->gameObject().SendMessage("OnClickCadpa");
    // The recorder was in place before the set was made, so a count of one also shows that
    // building the set sends nothing.
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].className, QVCoreUtils::JAVA_CLASS);
    EXPECT_EQ(calls[0].method, "broadcastCommand");
    EXPECT_EQ(calls[0].arguments,
              (std::vector<engine::HostArgument>{engine::CurrentActivity{}, 1001, std::string()}));
    // The command goes to the class itself, not to a shared instance of it.
    EXPECT_FALSE(calls[0].onSharedInstance);
}

}  // namespace
}  // namespace game
