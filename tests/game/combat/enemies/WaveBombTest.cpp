// Ground waves started in pairs by the factory: where they stop on a floor, at a step down and in a
// corner, when they hurt the heroine, their step sounds, and their end when the owner goes.
#include "game/combat/enemies/WaveBomb.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Transform.h"
#include "game/flow/SoundObject.h"
#include "game/flow/SoundPool.h"
#include "tests/game/combat/enemies/WaveTrapFixture.h"

namespace game {
namespace {

// A 0.09 s delay runs out at the fifth 0.02 s physics step: one move every 0.1 s.
constexpr float kDelay = 0.09f;
constexpr int kAttack = 15;
constexpr int kLifePerHit = 15;        // 15 points, times 1.05 for the first area, rounded down
constexpr float kStartHeight = 0.01f;  // where a landing bullet starts waves: just off the surface

class WaveBombTest : public WaveTrapFixture {
protected:
    void StartWaves(engine::GameObject& owner, engine::Vector2 at, bool sound = false) {
        factory().WaveExplosion(&owner, at, 0.0f, kAttack, 0, kDelay, sound);
    }

    // The x of every running wave, left to right.
    static std::vector<float> WaveXs() {
        std::vector<float> xs;
        for (const WaveBomb* wave : Running<WaveBomb>()) {
            xs.push_back(wave->transform().position().x);
        }
        std::sort(xs.begin(), xs.end());
        return xs;
    }

    static void ExpectWavesAt(std::vector<float> expected) {
        const std::vector<float> xs = WaveXs();
        ASSERT_EQ(xs.size(), expected.size());
        for (size_t index = 0; index < xs.size(); ++index) {
            EXPECT_NEAR(xs[index], expected[index], 1e-4f) << "wave " << index;
        }
    }
};

// The floor runs from -1 to 1.5: the right wave's 13th step (1.56) and the left wave's 9th (-1.08)
// have no floor under them. Each lingers 1.5 s after it stops, so the left one leaves first.
TEST_F(WaveBombTest, WavesStepToTheFloorsEndsThenLingerBeforeReturning) {
    Floor(-1.0f, 1.5f);
    StartWaves(Owner(), {0.0f, kStartHeight});
    RunSeconds(0.55);
    ExpectWavesAt({-0.6f, 0.6f});
    RunSeconds(0.95);
    ExpectWavesAt({-1.08f, 1.56f});
    RunSeconds(1.1);
    ExpectWavesAt({1.56f});
    RunSeconds(0.4);
    EXPECT_EQ(ActiveInPool<WaveBomb>(), 0);
}

// Ground counts while it lies within 0.04 below a step: from 0.01 above the upper floor that reaches
// 0.03 below it, so a step down of 0.028 carries the wave on to the lower floor's end at 2 (2.04 has
// none) and one of 0.032 stops it at its first step over the drop (0.6).
TEST_F(WaveBombTest, AStepDownStopsTheWaveOnlyBeyondTheGroundProbe) {
    struct Case {
        float drop;
        float rightStop;
    };
    for (const Case& row : {Case{0.028f, 2.04f}, Case{0.032f, 0.6f}}) {
        SCOPED_TRACE(row.drop);
        engine::GameObject& upper = Floor(-1.0f, 0.54f);
        engine::GameObject& lower = Floor(0.54f, 2.0f, -row.drop);
        engine::GameObject& owner = Owner();
        StartWaves(owner, {0.0f, kStartHeight});
        RunSeconds(2.0);
        EXPECT_NEAR(WaveXs().back(), row.rightStop, 1e-4f);
        engine::Destroy(&owner);
        engine::Destroy(&upper);
        engine::Destroy(&lower);
        Run(2);
    }
}

// A wall just right of the start blocks the right wave's first move; the heroine standing at the start
// is hurt by the first step only, whatever her invincibility does afterwards.
TEST_F(WaveBombTest, AWaveStartedInACornerStopsAtOnceAndHurtsOnlyAtItsStart) {
    Floor(-2.0f, 2.0f);
    Wall({0.35f, 0.5f}, {0.5f, 1.0f});
    PlaceHeroine({0.0f, 0.02f});
    StartWaves(Owner(), {0.0f, kStartHeight});
    EXPECT_EQ(LifeLost(), kLifePerHit);
    Vulnerable();
    RunSeconds(0.55);
    ExpectWavesAt({-0.6f, 0.0f});
    EXPECT_EQ(LifeLost(), kLifePerHit);
}

// The heroine at 0.6 is under the fifth step (t = 0.5 s) only: the steps beside it are 0.12 away, more
// than the hit box's half width plus hers. Between steps the wave does not hit, even where it stands.
TEST_F(WaveBombTest, AWaveHurtsTheHeroineAtTheStepThatReachesHer) {
    Floor(-2.0f, 2.0f);
    PlaceHeroine({0.6f, 0.02f});
    StartWaves(Owner(), {0.0f, kStartHeight});
    RunSeconds(0.45);
    EXPECT_EQ(LifeLost(), 0);
    RunSeconds(0.1);
    EXPECT_EQ(LifeLost(), kLifePerHit);
    Vulnerable();
    RunSeconds(0.03);
    EXPECT_EQ(LifeLost(), kLifePerHit);
}

// Each wave sounds at its first ten steps only, each 0.03 quieter than the one before from -0.2; a
// voice's volume is full volume plus the added one. The voices of one clip cut each other, so the
// newest step sound is the one voice of the clip that plays.
TEST_F(WaveBombTest, OnlyTheFirstTenStepsSoundEachALittleQuieter) {
    constexpr int kStepSound = 16;
    SoundPool& sounds = *SoundPool::Instance;
    sounds.SE_List.clear();
    for (int id = 0; id <= kStepSound; ++id) {
        sounds.SE_List.push_back(engine::AudioClip::Silent("SE_" + std::to_string(id), 480000, 1, 48000));
    }
    const engine::AudioClip* stepClip = sounds.SE_List[kStepSound].get();
    Floor(-0.5f, 5.0f);
    Wall({-0.1f, 0.5f}, {0.1f, 1.0f});  // the left wave stops at once: one wave sounds on
    StartWaves(Owner(), {0.0f, kStartHeight}, true);
    std::vector<float> heard;
    for (int frame = 0; frame < 180; ++frame) {
        sounds.ForEachVoice([&](SoundObject& voice) {
            const auto* source = voice.gameObject().GetComponent<engine::AudioSource>();
            if (voice.gameObject().activeSelf() && voice.clip() == stepClip &&
                (heard.empty() || std::abs(heard.back() - source->volume()) > 1e-4f)) {
                heard.push_back(source->volume());
            }
        });
        Run(1);
    }
    const std::vector<float> expected = {0.8f, 0.77f, 0.74f, 0.71f, 0.68f, 0.65f, 0.62f, 0.59f, 0.56f, 0.53f};
    ASSERT_EQ(heard.size(), expected.size());
    for (size_t index = 0; index < expected.size(); ++index) {
        EXPECT_NEAR(heard[index], expected[index], 1e-4f) << "step sound " << index;
    }
}

// Waves end with their owner, whether it is destroyed or only switched off.
TEST_F(WaveBombTest, WavesReturnToThePoolOnceTheirOwnerIsGoneOrSwitchedOff) {
    Floor(-2.0f, 2.0f);
    for (bool destroyed : {true, false}) {
        SCOPED_TRACE(destroyed);
        engine::GameObject& owner = Owner();
        StartWaves(owner, {0.0f, kStartHeight});
        Run(1);
        ASSERT_EQ(ActiveInPool<WaveBomb>(), 2);
        if (destroyed) {
            engine::Destroy(&owner);
        } else {
            owner.SetActive(false);
        }
        Run(3);
        EXPECT_EQ(ActiveInPool<WaveBomb>(), 0);
    }
}

}  // namespace
}  // namespace game
