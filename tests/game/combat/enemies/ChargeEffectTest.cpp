// The heroine's full-charge indicator: it shows with one sound at full charge of a red charge gun,
// vanishes at its first frame otherwise, and steps through its frames at its own pace.
#include "game/combat/enemies/ChargeEffect.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "game/combat/player/GunsStatus.h"
#include "game/flow/SoundObject.h"
#include "game/flow/SoundPool.h"
#include "tests/game/combat/player/HeroineFixture.h"

namespace game {
namespace {

using ShotType = GunsStatus::ShotType;

// Each test puts a red gun of a chosen type and charge into her first slot, steps the scene, and
// then reads the indicator's fields and the sound voices. The base set-up has to run first,
// because it makes the heroine and the sound pool that the rest of this set-up writes to.
class ChargeEffectTest : public HeroineFixture {
protected:
    void SetUp() override {
        HeroineFixture::SetUp();
        SoundPool& sounds = SoundPool::Required();
        // The list must be long enough to hold the full-charge index before the next line writes
        // to it.
        sounds.SE_List.resize(10);
        sounds.SE_List[ChargeEffect::kFullChargeSound] = chargeSound;
    }

    // A red gun held in her first slot that keeps whatever charge a test gives it.
    static GunsStatus& RedGun(ShotType type, float charge) {
        engine::GameObject& holder = *engine::GameObject::Create("TestRedGun");
        // The holder stays switched off while the gun is filled in, so the gun first becomes
        // active with its type and charge already set.
        holder.SetActive(false);
        GunsStatus& gun = *holder.AddComponent<GunsStatus>();
        // With its own update off, the gun cannot count the charge up or down between the test's
        // frames.
        gun.isUpdateEnabled = false;
        gun.shottype = type;
        // A full charge takes 1, so the charge count reads as a fraction: 0.99 is just short and
        // 1.0 is full.
        gun.ChargeTime = 1.0f;
        gun.ChargeTimeCount = charge;
        holder.SetActive(true);
        heroine().GunsStatus[0] = &gun;
        return gun;
    }

    static ChargeEffect& Indicator() {
        return *heroine().gameObject().FindInDescendants("ChargeEffect")->GetComponent<ChargeEffect>();
    }
    static bool Shown() { return Indicator().Ren->enabled(); }

    int ChargeSoundsPlaying() const {
        int count = 0;
        SoundPool::Required().ForEachVoice([&](const SoundObject& voice) {
            // A voice counts when it is active and holds this very clip object, so other sounds in
            // the scene do not disturb the count.
            count += voice.gameObject().activeSelf() && voice.clip() == chargeSound.get() ? 1 : 0;
        });
        return count;
    }

    // 48000 x 600 samples at 48000 Hz last 600 seconds. No test runs that long, so a voice once
    // started is still counted at the end.
    std::shared_ptr<const engine::AudioClip> chargeSound =
        engine::AudioClip::Silent("FullCharge", 48000 * 600, 1, 48000);
};

TEST_F(ChargeEffectTest, TheIndicatorShowsWithOneSoundOnceTheChargeIsFull) {
    GunsStatus& gun = RedGun(ShotType::Charge, 0.99f);
    Frames(3, 1.0 / 60.0);
    EXPECT_FALSE(Shown());
    EXPECT_EQ(ChargeSoundsPlaying(), 0);
    gun.ChargeTimeCount = 1.0f;
    Frames(1, 1.0 / 60.0);
    EXPECT_TRUE(Shown());
    EXPECT_EQ(ChargeSoundsPlaying(), 1);
    // A further second at full charge must not add a voice: the sound belongs to the moment of
    // appearing, not to being shown.
    Frames(60, 1.0 / 60.0);
    EXPECT_TRUE(Shown());
    EXPECT_EQ(ChargeSoundsPlaying(), 1);
}

TEST_F(ChargeEffectTest, TheIndicatorVanishesAtItsFirstFrameWhenTheFullChargeEnds) {
    struct Case {
        const char* name;
        void (*end)(GunsStatus& gun);
    };
    const Case cases[] = {
        {"the charge drops", [](GunsStatus& gun) { gun.ChargeTimeCount = 0.5f; }},
        {"the gun is no charge gun", [](GunsStatus& gun) { gun.shottype = ShotType::Snipe; }},
        {"no red gun is held", [](GunsStatus&) { heroine().GunsStatus[0] = nullptr; }},
    };
    // Each round puts a fresh gun in the slot. The previous round has left the indicator hidden at
    // frame 0, so the rounds start alike.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GunsStatus& gun = RedGun(ShotType::Charge, 1.0f);
        Frames(7, 1.0 / 60.0);  // 0.05 s a frame: past its first frame
        ASSERT_TRUE(Shown());
        ASSERT_GT(Indicator().AnimNum, 0);
        c.end(gun);
        Frames(1, 1.0 / 60.0);
        EXPECT_FALSE(Shown());
        EXPECT_EQ(Indicator().AnimNum, 0);
        EXPECT_FLOAT_EQ(Indicator().AnimCount, 0.0f);
    }
}

TEST_F(ChargeEffectTest, ShownAgainItStartsAtItsFirstFrameWithASecondSound) {
    GunsStatus& gun = RedGun(ShotType::Charge, 1.0f);
    Frames(7, 1.0 / 60.0);
    // One frame without full charge is enough to hide the indicator, which makes the next full
    // charge a new appearance.
    gun.ChargeTimeCount = 0.0f;
    Frames(1, 1.0 / 60.0);
    gun.ChargeTimeCount = 1.0f;
    Frames(1, 1.0 / 60.0);
    EXPECT_TRUE(Shown());
    EXPECT_EQ(Indicator().Ren->sprite, Indicator().Sprites.front());
    // The first voice is still playing its long clip, so the second appearance brings the count to
    // two.
    EXPECT_EQ(ChargeSoundsPlaying(), 2);
}

TEST_F(ChargeEffectTest, TheFramesStepOncePerAnimSpeedAndWrapAfterTheLast) {
    ChargeEffect& indicator = Indicator();
    indicator.Sprites = {"Frame_A", "Frame_B", "Frame_C"};
    // Both 0.125 and the 0.0625 frame are exact in binary, so a step falls on every second frame.
    // The frame that shows the indicator already counts: 0.0625 leaves Frame_A, 0.125 gives
    // Frame_B, and so Frame_A appears once at the start and twice after the wrap.
    indicator.AnimSpeed = 0.125f;
    RedGun(ShotType::Charge, 1.0f);
    std::vector<std::string> shown;
    for (int frame = 0; frame < 8; ++frame) {
        Frames(1, 0.0625);
        shown.push_back(indicator.Ren->sprite);
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"Frame_A", "Frame_B", "Frame_B", "Frame_C", "Frame_C",
                                               "Frame_A", "Frame_A", "Frame_B"}));
}

}  // namespace
}  // namespace game
