// The destruction sequence, frame by frame at 1/8 s a frame: the order of its steps, its sounds, the
// particle cloud's slowing, shrinking and spin, the flare, the wait for the cloud, and its own end.
#include "game/combat/enemies/PoliCrusterEffect.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "engine/assets/TemplateLoader.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "game/flow/SoundObject.h"
#include "game/flow/SoundPool.h"
#include "tests/game/combat/player/HeroineFixture.h"

namespace game {
namespace {

// An eighth is exact in binary, so the summed frame times carry no rounding and each step can be
// pinned to a frame number.
constexpr double kFrame = 0.125;
constexpr int kSoundIds[] = {6, 10, 13, 17, 18, 19};
// 0.5 from its shrunk size, along (-3, 0, -4) / 5: each frame of 0.1 takes 0.06 off x and 0.08 off z.
constexpr engine::Vector3 kCloudStart{0.32f, 0.02f, 1.4f};

// One sounding voice as the checks see it. Equality compares pitch and volume exactly, without a
// tolerance.
struct Voice {
    std::string sound;
    float pitch;
    float volume;
    bool operator==(const Voice&) const = default;
    // Order by name, then pitch, then volume: two voices of SE_13 at 1.2 and 1.8 get a fixed
    // order. Names compare as text, so SE_6 comes after SE_19.
    bool operator<(const Voice& other) const {
        return std::tie(sound, pitch, volume) < std::tie(other.sound, other.pitch, other.volume);
    }
};

class PoliCrusterEffectTest : public HeroineFixture {
protected:
    void SetUp() override {
        HeroineFixture::SetUp();
        SoundPool& sounds = SoundPool::Required();
        // The highest id used is 19, so 20 slots make every id in kSoundIds a valid index. The
        // clips put there are ten minutes long, so a sound started in frame 1 still counts as
        // playing at the flash in frame 28.
        sounds.SE_List.resize(20);
        for (int id : kSoundIds) {
            sounds.SE_List[static_cast<size_t>(id)] =
                engine::AudioClip::Silent("SE_" + std::to_string(id), 48000 * 600, 1, 48000);
        }
    }

    // At (1, 2) turned 30 degrees, with a dark flare and, when asked, the cloud at kCloudStart.
    PoliCrusterEffect& Sequence(bool withCloud) {
        engine::GameObject& root = *engine::GameObject::Create("PoliCruster");
        // Switched off while it is put together and on again as the last step, so the children,
        // the cloud's scale and the follow-up template are all in place before the effect is
        // active.
        root.SetActive(false);
        root.transform().SetPosition(engine::Vector2{1.0f, 2.0f});
        root.transform().SetLocalRotation(30.0f);
        if (withCloud) {
            engine::GameObject& cloud = *engine::GameObject::Create("Particle1", &root);
            cloud.transform().SetLocalScale(kCloudStart);
            cloud.AddComponent<engine::ParticleSystem>();
        }
        engine::GameObject::Create("Lens1", &root)->AddComponent<engine::Light2D>()->intensity = 0.0f;
        PoliCrusterEffect& effect = *root.AddComponent<PoliCrusterEffect>();
        effect.BossElaseEffect = aftermath;
        root.SetActive(true);
        return effect;
    }

    // Null until the effect has created its follow-up; the object is found by the name its
    // template carries.
    static engine::GameObject* Aftermath() { return engine::GameObject::Find("Aftermath"); }

    // Skips voices that are switched off or have no clip, and sorts the rest so that the order of
    // the pool's voices does not matter.
    static std::vector<Voice> Playing() {
        std::vector<Voice> voices;
        SoundPool::Required().ForEachVoice([&](const SoundObject& voice) {
            if (voice.gameObject().activeSelf() && voice.clip() != nullptr) {
                voices.push_back({voice.clip()->name(), voice.Audio->pitch(), voice.Audio->volume()});
            }
        });
        std::sort(voices.begin(), voices.end());
        return voices;
    }

    std::shared_ptr<const engine::Template> aftermath =
        std::make_shared<const engine::Template>(engine::Template{"Aftermath", [](engine::GameObject&) {}});
};

TEST_F(PoliCrusterEffectTest, TheStepsFollowEachOtherAndTheEffectEndsByItself) {
    // Held by a Ref because the effect destroys itself during the loop: the Ref then tests false,
    // where a plain reference would dangle.
    engine::Ref<PoliCrusterEffect> effect = &Sequence(true);
    std::vector<std::string> steps;
    bool speedDown = false;
    bool smalling = false;
    int lens = 0;
    bool spawned = false;
    for (int frame = 1; frame <= 45 && effect; ++frame) {
        Frames(1, kFrame);
        const std::string at = std::to_string(frame) + " ";
        if (!effect) {
            steps.push_back(at + "destroyed");
            break;
        }
        // Each state is compared with its value after the previous frame, so a step is logged
        // once, with the frame in which it changed.
        if (effect->SpeedDown != speedDown) {
            speedDown = effect->SpeedDown;
            steps.push_back(at + "speed down");
        }
        if (effect->Smalling != smalling) {
            smalling = effect->Smalling;
            steps.push_back(at + "smalling");
        }
        if (effect->Lens1Effect != lens) {
            lens = effect->Lens1Effect;
            steps.push_back(at + "lens " + std::to_string(lens));
        }
        if (!spawned && Aftermath() != nullptr) {
            spawned = true;
            steps.push_back(at + "follow-up");
        }
    }
    // The gaps show the timing: 18 frames (2.25 s) from slowing to shrinking, five frames of
    // shrinking before the flare, and 8 frames (1 s) from the follow-up to the end.
    EXPECT_EQ(steps, (std::vector<std::string>{"5 speed down", "23 smalling", "28 lens 1", "29 lens 2",
                                               "31 follow-up", "39 destroyed"}));
    ASSERT_NE(Aftermath(), nullptr);
    // Checked after the effect is gone, so the follow-up must outlive it. It takes the effect's
    // position but not its 30 degree turn.
    EXPECT_EQ(engine::Vector2(Aftermath()->transform().position()), (engine::Vector2{1.0f, 2.0f}));
    EXPECT_FLOAT_EQ(Aftermath()->transform().rotation(), 0.0f);
}

TEST_F(PoliCrusterEffectTest, ItsSoundsPlayAtTheStartAtTheShrinkAndAtTheFlash) {
    Sequence(true);
    Frames(1, kFrame);
    // Compared without sorting, so the entries must already stand in Voice's order.
    const std::vector<Voice> start = {
        {"SE_10", 1.5f, 1.0f}, {"SE_13", 1.2f, 1.0f}, {"SE_18", 1.0f, 1.0f}, {"SE_19", 1.4f, 1.0f}};
    EXPECT_EQ(Playing(), start);
    // Up to frame 22, the last before the shrink; the next single frame is 23, and five more reach
    // the flash in 28.
    Frames(21, kFrame);
    EXPECT_EQ(Playing(), start);
    Frames(1, kFrame);
    std::vector<Voice> shrink = start;
    shrink.push_back({"SE_17", 4.0f, 0.8f});
    std::sort(shrink.begin(), shrink.end());
    EXPECT_EQ(Playing(), shrink);
    Frames(5, kFrame);
    std::vector<Voice> flash = shrink;
    flash.push_back({"SE_13", 1.8f, 1.0f});
    flash.push_back({"SE_6", 1.7f, 1.0f});
    std::sort(flash.begin(), flash.end());
    EXPECT_EQ(Playing(), flash);
}

TEST_F(PoliCrusterEffectTest, TheCloudSlowsToAStopThenShrinksSpinningFasterWhileTheFlareFlashes) {
    // A plain reference is enough here: the last row is frame 30, and the effect ends itself only
    // in frame 39.
    const PoliCrusterEffect& effect = Sequence(true);
    const engine::ParticleSystem& cloud = *effect.Particle1;
    const engine::Transform& place = cloud.transform();
    // The speed stays within 0 and 1: from 0.625 in frame 6 it passes 0.25 and stops at 0 in frame
    // 8 instead of -0.125; from 0.75 in frame 24 it stops at 1 instead of 1.5. The turns add up:
    // 1/8, then 2/8, make -0.375 by frame 25, and seven of them make -28/8 = -3.5 by frame 30, so
    // the spin goes on after the shrinking is over.
    struct Expected {
        int frame;
        float speed, x, z, rotation, brightness;
    };
    // Once shrinking the speed climbs by 6 after falling by 3 a second; the turn grows by 1/8 a frame.
    const Expected table[] = {
        {5, 1.0f, 0.32f, 1.4f, 0.0f, 0.0f},        {6, 0.625f, 0.32f, 1.4f, 0.0f, 0.0f},
        {8, 0.0f, 0.32f, 1.4f, 0.0f, 0.0f},        {23, 0.0f, 0.32f, 1.4f, 0.0f, 0.0f},
        {24, 0.75f, 0.26f, 1.32f, -0.125f, 0.0f},  {25, 1.0f, 0.2f, 1.24f, -0.375f, 0.0f},
        {27, 1.0f, 0.08f, 1.08f, -1.25f, 0.0f},    {28, 1.0f, 0.02f, 1.0f, -1.875f, 0.0f},
        {29, 1.0f, 0.02f, 1.0f, -2.625f, 0.1875f}, {30, 1.0f, 0.02f, 1.0f, -3.5f, 0.0f},
    };
    int frame = 0;
    for (const Expected& row : table) {
        // Rows hold absolute frame numbers, so only the difference is stepped; the table must stay
        // in ascending order.
        Frames(row.frame - frame, kFrame);
        frame = row.frame;
        SCOPED_TRACE(frame);
        EXPECT_NEAR(cloud.main.simulationSpeed, row.speed, 1e-5f);
        EXPECT_NEAR(place.localScale().x, row.x, 1e-5f);
        EXPECT_NEAR(place.localScale().y, 0.02f, 1e-5f);
        EXPECT_NEAR(place.localScale().z, row.z, 1e-5f);
        EXPECT_NEAR(place.localRotation(), row.rotation, 1e-4f);
        EXPECT_NEAR(effect.Lens1->intensity, row.brightness, 1e-5f);
    }
}

TEST_F(PoliCrusterEffectTest, TheFlashWaitsForTheCloudHoweverLongItStaysWide) {
    const PoliCrusterEffect& effect = Sequence(true);
    engine::Transform& cloud = effect.Particle1->transform();
    for (int frame = 0; frame < 80; ++frame) {
        // Set back before every frame, so each shrink step starts again from full size and the
        // cloud never gets small enough. The 80 frames are 10 s, far beyond frame 28, where the
        // flare starts when the cloud is left alone.
        cloud.SetLocalScale(engine::Vector3::One());
        Frames(1, kFrame);
    }
    EXPECT_TRUE(effect.Smalling);
    EXPECT_EQ(effect.Lens1Effect, PoliCrusterEffect::kLensSteady);
    EXPECT_FLOAT_EQ(effect.Lens1->intensity, 0.0f);
    EXPECT_EQ(Aftermath(), nullptr);
    Frames(14, kFrame);  // 1 to 0.04 takes 13.6 frames along the diagonal
    EXPECT_NE(effect.Lens1Effect, PoliCrusterEffect::kLensSteady);
}

TEST_F(PoliCrusterEffectTest, WithoutACloudTheSequenceStillRunsToItsEnd) {
    // With a cloud the end comes in frame 39, so 45 frames leave a margin of six. The effect must
    // neither wait for a cloud that is missing nor skip the follow-up.
    engine::Ref<PoliCrusterEffect> effect = &Sequence(false);
    Frames(45, kFrame);
    EXPECT_FALSE(effect);
    EXPECT_NE(Aftermath(), nullptr);
}

TEST_F(PoliCrusterEffectTest, TheContentTemplateHasACloudAndADarkFlare) {
    const auto source = engine::LoadTemplate("Templates/Attacks/PoliCrusterEffect");
    ASSERT_NE(source, nullptr);
    // No frame is stepped after this, so both links must be set by instantiation alone, and the
    // intensity read below is the one the effect starts with.
    const PoliCrusterEffect& effect = *engine::Instantiate(*source)->GetComponent<PoliCrusterEffect>();
    ASSERT_TRUE(effect.Particle1);
    ASSERT_TRUE(effect.Lens1);
    EXPECT_FLOAT_EQ(effect.Lens1->intensity, 0.0f);
}

}  // namespace
}  // namespace game
