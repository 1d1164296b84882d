// The shooter kind in a bare room with the attack pools: its telegraph, patterns, timing, muzzles,
// difficulty scaling, the navigation-missile hold, the reset, and each projectile kind reaching its
// pool. Projectiles are read from the pooled objects they took; lasers stand where they were aimed,
// so their rotations show the firing angles.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "game/combat/enemies/AttackLineEffect.h"
#include "game/combat/enemies/EnemyBase.h"
#include "game/combat/enemies/EnemyBullet.h"
#include "game/combat/enemies/EnemyHomingMissile.h"
#include "game/combat/enemies/EnemyLaser.h"
#include "game/combat/enemies/Enemy_ShotType.h"
#include "game/combat/enemies/NavMissile.h"
#include "game/combat/enemies/WaveBombBullet.h"
#include "game/core/ItemResourceStorage.h"
#include "game/core/MainManager.h"
#include "game/flow/EffectManager.h"
#include "game/flow/SoundObject.h"
#include "game/flow/SoundPool.h"
#include "tests/game/combat/enemies/AttackFixture.h"

namespace game {
namespace {

using Kind = Enemy_ShotType::BulletType;
using Mode = Enemy_ShotType::ShotMode;

// A frame time whose sums are exact in single precision, so timers land on their lines.
constexpr double kStep = 1.0 / 64.0;

// Where the heroine stands for an aim of 45 degrees from a shooter at the origin.
constexpr engine::Vector2 kUpLeft{-2.0f, 2.0f};
constexpr engine::Vector2 kAbove{0.0f, 2.0f};
constexpr engine::Vector2 kLeft{-2.0f, 0.0f};

// Each expected direction matched by one actual angle, in any order and any turn of 360.
void ExpectSameAngles(std::vector<float> actual, const std::vector<float>& expected) {
    ASSERT_EQ(actual.size(), expected.size());
    for (const float direction : expected) {
        auto match = std::find_if(actual.begin(), actual.end(), [direction](float angle) {
            return std::abs(engine::Mathf::DeltaAngle(angle, direction)) < 1e-3f;
        });
        if (match == actual.end()) {
            ADD_FAILURE() << "no projectile or line at " << direction;
            continue;
        }
        actual.erase(match);
    }
}

class EnemyShotTypeTest : public AttackFixture {
protected:
    using Adjust = std::function<void(EnemyBase&, Enemy_ShotType&)>;

    static constexpr engine::Vector2 kPivotOffset{0.0f, 0.25f};

    void TearDown() override {
        NavMissile::ActiveCount = 0;
        AttackFixture::TearDown();
    }

    // A shooter laid out as templates lay it out, its aim pivot kPivotOffset above its root; `adjust`
    // sets template values before it wakes. Muzzles are placed relative to the root.
    static Enemy_ShotType& Shooter(const Adjust& adjust = {}, engine::Vector2 position = {0, 0},
                                   const std::vector<engine::Vector2>& muzzles = {}) {
        engine::GameObject& root = *engine::GameObject::Create("Shooter");
        root.SetActive(false);
        root.transform().SetPosition(position);
        engine::GameObject::Create(EnemyBase::PartNames::RadObj, &root)
            ->transform()
            .SetLocalPosition({kPivotOffset.x, kPivotOffset.y, 0.0f});
        engine::GameObject::Create(EnemyBase::PartNames::SpriteRoot, &root);
        for (size_t index = 0; index < muzzles.size(); ++index) {
            engine::GameObject::Create(Enemy_ShotType::kShotPointName + std::to_string(index), &root)
                ->transform()
                .SetLocalPosition({muzzles[index].x, muzzles[index].y, 0.0f});
        }
        EnemyBase& core = *root.AddComponent<EnemyBase>();
        Enemy_ShotType& shot = *root.AddComponent<Enemy_ShotType>();
        if (adjust) {
            adjust(core, shot);
        }
        root.SetActive(true);
        return shot;
    }

    // A shooter of `kind` and `mode` whose telegraph takes no time.
    static Enemy_ShotType& QuickShooter(Kind kind, Mode mode, const Adjust& more = {}) {
        return Shooter([&](EnemyBase& core, Enemy_ShotType& shot) {
            shot.bullettype = kind;
            shot.shotmode = mode;
            shot.AttackWaitTime = 0.0f;
            shot.Laser_ShotTime = 30.0f;  // lasers stay where they were aimed for the whole test
            if (more) {
                more(core, shot);
            }
        });
    }

    static EnemyBase& Core(Enemy_ShotType& shot) { return *shot.enemybase; }
    // Switched off at once, so that it fires nothing more before it is gone at the end of the frame.
    static void Discard(Enemy_ShotType& shot) {
        shot.gameObject().SetActive(false);
        engine::Destroy(&shot.gameObject());
    }
    static void Attack(Enemy_ShotType& shot) { shot.gameObject().SendMessage("Enemy_Attack"); }

    template <class T>
    static std::vector<const engine::GameObject*> ActiveObjectsOf(const engine::GameObject& parent) {
        std::vector<const engine::GameObject*> found;
        for (const engine::GameObject* child : parent.children()) {
            if (child->activeSelf() && child->GetComponent<T>() != nullptr) {
                found.push_back(child);
            }
        }
        return found;
    }
    template <class T>
    static std::vector<float> PooledRotations() {
        std::vector<float> rotations;
        for (const engine::GameObject* object : ActiveObjectsOf<T>(pool().gameObject())) {
            rotations.push_back(object->transform().rotation());
        }
        return rotations;
    }
    static int ActiveBullets() {
        return static_cast<int>(ActiveObjectsOf<EnemyBullet>(bullets().gameObject()).size());
    }

    static std::shared_ptr<const engine::AudioClip> NamedClip(const char* name) {
        return engine::AudioClip::Silent(name, 48000, 1, 48000);
    }
    // Sound ids 10 and 23 as clips named after them.
    static void TelegraphClips() {
        SoundPool& sounds = SoundPool::Required();
        sounds.SE_List.resize(24);
        sounds.SE_List[10] = NamedClip("Sigh10");
        sounds.SE_List[23] = NamedClip("Sigh23");
    }
    // Pitches of the playing voices of the clip named `name`.
    static std::vector<float> PlayingPitches(const std::string& name) {
        std::vector<float> pitches;
        SoundPool::Required().ForEachVoice([&](SoundObject& voice) {
            if (voice.gameObject().activeSelf() && voice.clip() != nullptr && voice.clip()->name() == name) {
                pitches.push_back(voice.Audio->pitch());
            }
        });
        return pitches;
    }
};

TEST_F(EnemyShotTypeTest, AnAttackHoldsTheCoreTurnsTheSpriteAndFlashesAtThePivot) {
    EffectManager& effects = *engine::GameObject::Create("EffectManager")->AddComponent<EffectManager>();
    PlaceHeroine(kUpLeft + kPivotOffset);
    for (const bool turns : {true, false}) {
        SCOPED_TRACE(turns);
        Enemy_ShotType& shot = Shooter([turns](EnemyBase& core, Enemy_ShotType& kind) {
            core.Element = 1;
            kind.isRotate = turns;
        });
        const int flashesBefore = effects.ElementSighEffects[1]->particleCount();
        Attack(shot);
        EXPECT_TRUE(shot.onAttackSigh);
        EXPECT_TRUE(Core(shot).isAttacking);
        EXPECT_TRUE(Core(shot).FixedRotate);
        EXPECT_NEAR(shot.ShotRad, 45.0f, 1e-3f);
        EXPECT_NEAR(Core(shot).SpriteRoot->transform().rotation(), turns ? 45.0f : 0.0f, 1e-3f);
        EXPECT_EQ(effects.ElementSighEffects[1]->particleCount(), flashesBefore + 1);
        EXPECT_EQ(engine::Vector2(effects.ElementSighEffects[1]->transform().position()), kPivotOffset);
        Discard(shot);
    }
}

TEST_F(EnemyShotTypeTest, WarningLinesFromThePivotFollowThePattern) {
    struct Case {
        const char* name;
        Mode mode;
        float wayRad;
        int burstCount;
        std::vector<float> angles;
    };
    const Case cases[] = {
        {"basic", Mode::BasicShot, 0, 1, {45}},
        {"spread", Mode::SpreadShot, 0, 3, {45}},
        {"cross ignores the aim", Mode::CrossShot, 0, 1, {0, 90, 180, 270}},
        {"fan of 30 by 4", Mode::nRad, 30, 4, {15, 30, 45, 60, 75}},
        // 12 / 2.5 = 4.8 summed in single precision passes +12 on the fifth step: that line is dropped.
        {"fan of 12 by 5", Mode::nRad, 12, 5, {33, 37.8f, 42.6f, 47.4f, 52.2f}},
        {"fan of no width", Mode::nRad, 0, 4, {45}},
    };
    PlaceHeroine(kUpLeft + kPivotOffset);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        pool().AllPooling();
        Enemy_ShotType& shot = Shooter([&c](EnemyBase& core, Enemy_ShotType& kind) {
            core.Element = 4;
            kind.shotmode = c.mode;
            kind.WayRad = c.wayRad;
            kind.BurstCount = c.burstCount;
        });
        Attack(shot);
        ExpectSameAngles(PooledRotations<AttackLineEffect>(), c.angles);
        for (const engine::GameObject* line : ActiveObjectsOf<AttackLineEffect>(pool().gameObject())) {
            EXPECT_EQ(engine::Vector2(line->transform().position()), kPivotOffset);
            EXPECT_TRUE(line->GetComponent<AttackLineEffect>()->isLineActive);
            EXPECT_EQ(line->GetComponent<AttackLineEffect>()->Element, 4);
        }
        Discard(shot);
    }
}

TEST_F(EnemyShotTypeTest, TheTelegraphSoundIsTheBulletsOrTheBlastsByKind) {
    struct Case {
        Kind kind;
        const char* clip;
    };
    const Case cases[] = {{Kind::NormalBullet, "Sigh10"},
                          {Kind::Laser, "Sigh10"},
                          {Kind::WaveBombBullet, "Sigh23"},
                          {Kind::Missile, "Sigh23"},
                          {Kind::NavMissile, "Sigh23"}};
    TelegraphClips();
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        SoundPool::Required().StopAllSE();
        Run(1, kStep);
        Enemy_ShotType& shot = Shooter([&c](EnemyBase&, Enemy_ShotType& kind) {
            kind.bullettype = c.kind;
            kind.SighSE_Pitch = 1.25f;
        });
        Attack(shot);
        EXPECT_EQ(PlayingPitches(c.clip), std::vector<float>{1.25f});
        EXPECT_TRUE(PlayingPitches(std::string(c.clip) == "Sigh10" ? "Sigh23" : "Sigh10").empty());
        Discard(shot);
    }
}

TEST_F(EnemyShotTypeTest, BurstsFireAlongThePatternsDirections) {
    struct Case {
        const char* name;
        Mode mode;
        float wayRad;
        int burstCount;
        std::vector<float> angles;
        float shotRadAfter;
    };
    const Case cases[] = {
        {"basic", Mode::BasicShot, 0, 1, {45}, 45},
        {"fan of 30 by 4", Mode::nRad, 30, 4, {15, 30, 45, 60, 75}, 45},
        {"fan of 12 by 5", Mode::nRad, 12, 5, {33, 37.8f, 42.6f, 47.4f, 52.2f}, 45},
        {"cross, which also sets the aim to 0", Mode::CrossShot, 0, 1, {0, 90, 180, 270}, 0},
    };
    PlaceHeroine(kUpLeft + kPivotOffset);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        pool().AllPooling();
        Enemy_ShotType& shot = QuickShooter(Kind::Laser, c.mode, [&c](EnemyBase&, Enemy_ShotType& kind) {
            kind.WayRad = c.wayRad;
            kind.BurstCount = c.burstCount;
        });
        Attack(shot);
        Run(1, kStep);
        ExpectSameAngles(PooledRotations<EnemyLaser>(), c.angles);
        EXPECT_NEAR(shot.ShotRad, c.shotRadAfter, 1e-3f);
        EXPECT_TRUE(Core(shot).isAttacking);
        EXPECT_FALSE(Core(shot).FixedRotate);  // released by the shot, so the core may turn the sprite
        Discard(shot);
    }
}

TEST_F(EnemyShotTypeTest, ASpreadFiresItsCountWithinItsRange) {
    PlaceHeroine(kUpLeft + kPivotOffset);
    Enemy_ShotType& shot = QuickShooter(Kind::Laser, Mode::SpreadShot, [](EnemyBase&, Enemy_ShotType& kind) {
        kind.BurstCount = 40;
        kind.RandomRad = 10.0f;
        kind.MaxShotCount = 1;
    });
    Attack(shot);
    Run(1, kStep);
    const std::vector<float> angles = PooledRotations<EnemyLaser>();
    ASSERT_EQ(angles.size(), 40u);
    for (const float angle : angles) {
        EXPECT_GE(angle, 35.0f - 1e-3f);
        EXPECT_LE(angle, 55.0f + 1e-3f);
    }
    EXPECT_GT(
        *std::max_element(angles.begin(), angles.end()) - *std::min_element(angles.begin(), angles.end()),
        5.0f);
}

// Telegraph 16 frames, bursts 9 frames apart (the delay is counted down for 8 frames first), a set
// pause of 16 frames, then the held delay of the last burst before the next set, and an after-pause
// of 32 frames counted from the last burst's frame.
TEST_F(EnemyShotTypeTest, BurstsSetsAndTheAfterPauseKeepTheirFrames) {
    Enemy_ShotType& shot = QuickShooter(Kind::Laser, Mode::BasicShot);
    shot.AttackWaitTime = 0.25f;
    shot.ShotDelay = 0.125f;
    shot.MaxShotCount = 3;
    shot.SetMaxShotCount = 2;
    shot.SetShotTime = 0.25f;
    shot.AttackAfterTime = 0.5f;
    auto burstFrames = [&](int frames, int& endedAt) {
        std::vector<int> bursts;
        size_t fired = PooledRotations<EnemyLaser>().size();
        for (int frame = 1; frame <= frames; ++frame) {
            Run(1, kStep);
            if (PooledRotations<EnemyLaser>().size() > fired) {
                bursts.push_back(frame);
                fired = PooledRotations<EnemyLaser>().size();
            }
            if (endedAt == 0 && !shot.onAttackSigh) {
                endedAt = frame;
                EXPECT_FALSE(Core(shot).isAttacking);
            }
        }
        return bursts;
    };
    Attack(shot);
    int endedAt = 0;
    EXPECT_EQ(burstFrames(120, endedAt), (std::vector<int>{16, 25, 34, 58, 67, 76}));
    EXPECT_EQ(endedAt, 107);
    // The delay set by the last burst was never counted down, so the next attack's first burst waits it.
    Attack(shot);
    int secondEnd = 0;
    EXPECT_EQ(burstFrames(40, secondEnd), (std::vector<int>{24, 33}));
}

TEST_F(EnemyShotTypeTest, AResetDropsTheBurstsLeftUntilTheNextAttackRestartsThem) {
    Enemy_ShotType& shot = QuickShooter(Kind::Laser, Mode::BasicShot, [](EnemyBase&, Enemy_ShotType& kind) {
        kind.MaxShotCount = 3;
        kind.ShotDelay = 0.125f;
    });
    Attack(shot);
    Run(2, kStep);
    ASSERT_EQ(PooledRotations<EnemyLaser>().size(), 1u);
    shot.gameObject().SendMessage("Enemy_AttackReset");
    EXPECT_EQ(shot.ShotCount, 2);
    EXPECT_FALSE(shot.onAttackSigh);
    EXPECT_FALSE(Core(shot).isAttacking);
    EXPECT_FALSE(Core(shot).FixedRotate);
    Run(64, kStep);
    EXPECT_EQ(PooledRotations<EnemyLaser>().size(), 1u);
    Attack(shot);
    EXPECT_EQ(shot.ShotCount, 3);
    Run(64, kStep);
    EXPECT_EQ(PooledRotations<EnemyLaser>().size(), 4u);
}

TEST_F(EnemyShotTypeTest, ProjectilesLeaveTheMuzzlesInTurnStartingFromTheSecond) {
    struct Case {
        const char* name;
        std::vector<engine::Vector2> muzzles;  // relative to the shooter at (1, 0)
        std::vector<engine::Vector2> starts;
    };
    const Case cases[] = {
        {"none: the pivot", {}, {{1.0f, 0.25f}, {1.0f, 0.25f}, {1.0f, 0.25f}}},
        {"two", {{-0.2f, 0.5f}, {0.2f, 0.5f}}, {{1.2f, 0.5f}, {0.8f, 0.5f}, {1.2f, 0.5f}, {1.2f, 0.5f}}},
        {"three",
         {{-0.5f, 0}, {0, 0.5f}, {0.5f, 0}},
         {{1.0f, 0.5f}, {1.5f, 0.0f}, {0.5f, 0.0f}, {1.0f, 0.5f}}},
    };
    PlaceHeroine({0.0f, 5.0f});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        pool().AllPooling();
        Enemy_ShotType& shot = Shooter(
            [](EnemyBase&, Enemy_ShotType& kind) {
                kind.bullettype = Kind::Missile;
                kind.AttackWaitTime = 0.0f;
                kind.ShotDelay = 0.0f;
                kind.MaxShotCount = 3;
                kind.AttackAfterTime = 0.0f;
            },
            {1.0f, 0.0f}, c.muzzles);
        std::set<const engine::GameObject*> seen;
        std::vector<engine::Vector2> starts;
        auto collect = [&] {
            for (const engine::GameObject* missile :
                 ActiveObjectsOf<EnemyHomingMissile>(pool().gameObject())) {
                if (seen.insert(missile).second) {
                    starts.emplace_back(missile->transform().position());
                }
            }
        };
        Attack(shot);
        for (int frame = 0; frame < 6; ++frame) {
            Run(1, kStep);
            collect();
        }
        ASSERT_FALSE(shot.onAttackSigh);
        Attack(shot);  // a new attack starts from the second muzzle again
        Run(1, kStep);
        collect();
        ASSERT_GE(starts.size(), c.starts.size());
        for (size_t index = 0; index < c.starts.size(); ++index) {
            EXPECT_NEAR(starts[index].x, c.starts[index].x, 1e-5f) << index;
            EXPECT_NEAR(starts[index].y, c.starts[index].y, 1e-5f) << index;
        }
        Discard(shot);
    }
}

// The heroine is above when the attack starts and to the left when the burst fires.
TEST_F(EnemyShotTypeTest, TheAimTurnsTowardTheHeroineByItsShareAfterEveryBurst) {
    struct Case {
        float share;
        float turned;
    };
    // Normalised interpolation of the two turns, not an even pace: a quarter share turns 21.598 degrees.
    const Case cases[] = {{0.0f, 0.0f}, {0.25f, 21.598161f}, {0.5f, 45.0f}, {1.0f, 90.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.share);
        pool().AllPooling();
        PlaceHeroine(kAbove + kPivotOffset);
        Enemy_ShotType& shot =
            QuickShooter(Kind::Laser, Mode::BasicShot, [&c](EnemyBase&, Enemy_ShotType& kind) {
                kind.isShotRotate = true;
                kind.isShotRotateRad = c.share;
                kind.MaxShotCount = 2;
                kind.ShotDelay = 0.0f;
            });
        Attack(shot);
        PlaceHeroine(kLeft + kPivotOffset);
        Run(1, kStep);
        EXPECT_NEAR(engine::Mathf::DeltaAngle(shot.ShotRad, c.turned), 0.0f, 1e-3f);
        EXPECT_NEAR(engine::Mathf::DeltaAngle(Core(shot).SpriteRoot->transform().rotation(), c.turned), 0.0f,
                    1e-3f);
        Run(1, kStep);
        ExpectSameAngles(PooledRotations<EnemyLaser>(), {0.0f, c.turned});
        Discard(shot);
    }
}

TEST_F(EnemyShotTypeTest, ANewSetAimsAgainOnlyWhenItReAims) {
    for (const bool reAims : {false, true}) {
        SCOPED_TRACE(reAims);
        pool().AllPooling();
        PlaceHeroine(kAbove + kPivotOffset);
        Enemy_ShotType& shot =
            QuickShooter(Kind::Laser, Mode::BasicShot, [reAims](EnemyBase&, Enemy_ShotType& kind) {
                kind.SetMaxShotCount = 2;
                kind.SetShotTime = 0.125f;
                kind.isSetReAim = reAims;
            });
        Attack(shot);
        Run(1, kStep);
        PlaceHeroine(kLeft + kPivotOffset);
        Run(32, kStep);
        ExpectSameAngles(PooledRotations<EnemyLaser>(), {0.0f, reAims ? 90.0f : 0.0f});
        Discard(shot);
    }
}

// Wait x c1 and after-pause x c4 of the level's row, always from the template's values.
TEST_F(EnemyShotTypeTest, TheDifficultyScalesTheTimersOnceFromTheTemplate) {
    struct Case {
        int level;
        Kind kind;
        float wait;
        float after;
    };
    const Case cases[] = {
        {1, Kind::NormalBullet, 1.05f, 1.0f},
        {8, Kind::NormalBullet, 0.6f, 0.6f},
        {8, Kind::Missile, 0.6f, 0.6f},
        {8, Kind::Laser, 0.6f, 1.0f},  // a laser's after-pause is not scaled
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        SCOPED_TRACE(static_cast<int>(c.kind));
        GameSetting::Instance->CausalityLv = c.level;
        Enemy_ShotType& shot = Shooter([&c](EnemyBase&, Enemy_ShotType& kind) { kind.bullettype = c.kind; });
        EXPECT_FLOAT_EQ(shot.AttackWaitTime, c.wait);
        EXPECT_FLOAT_EQ(shot.AttackAfterTime, c.after);
        shot.gameObject().SetActive(false);
        shot.gameObject().SetActive(true);
        EXPECT_FLOAT_EQ(shot.AttackWaitTime, c.wait);
        EXPECT_FLOAT_EQ(shot.AttackAfterTime, c.after);
        Discard(shot);
    }
}

TEST_F(EnemyShotTypeTest, ANavigationMissileShooterWaitsWhileMoreThanTwoFly) {
    struct Case {
        int flying;
        bool starts;
    };
    for (const Case& c : {Case{2, true}, Case{3, false}}) {
        SCOPED_TRACE(c.flying);
        pool().AllPooling();
        NavMissile::ActiveCount = c.flying;
        Enemy_ShotType& shot = QuickShooter(Kind::NavMissile, Mode::BasicShot);
        Attack(shot);
        EXPECT_EQ(shot.onAttackSigh, c.starts);
        EXPECT_EQ(Core(shot).isAttacking, c.starts);
        EXPECT_EQ(ActiveInPool<AttackLineEffect>() > 0, c.starts);
        Discard(shot);
    }
    // Begun with room to spare, then held mid-telegraph until one is gone.
    pool().AllPooling();
    NavMissile::ActiveCount = 0;
    Enemy_ShotType& shot = QuickShooter(Kind::NavMissile, Mode::BasicShot);
    shot.AttackWaitTime = 0.25f;
    Attack(shot);
    Run(8, kStep);
    NavMissile::ActiveCount = 3;
    Run(64, kStep);
    EXPECT_EQ(ActiveInPool<NavMissile>(), 0);
    EXPECT_FLOAT_EQ(shot.AttackWaitTimeCount, 0.125f);
    NavMissile::ActiveCount = 2;
    Run(7, kStep);
    EXPECT_EQ(ActiveInPool<NavMissile>(), 0);
    Run(1, kStep);
    EXPECT_EQ(ActiveInPool<NavMissile>(), 1);
}

// Bullets come from the enemy bullet pool, every other kind from its slot through the factory; every
// kind but the laser plays the shot sound with its burst.
TEST_F(EnemyShotTypeTest, EachProjectileKindReachesItsPool) {
    struct Case {
        Kind kind;
        std::function<int()> active;
        bool shotSound;
    };
    const Case cases[] = {
        {Kind::NormalBullet, [] { return ActiveBullets(); }, true},
        {Kind::WaveBombBullet, [] { return ActiveInPool<WaveBombBullet>(); }, true},
        {Kind::Laser, [] { return ActiveInPool<EnemyLaser>(); }, false},
        {Kind::Missile, [] { return ActiveInPool<EnemyHomingMissile>(); }, true},
        {Kind::NavMissile, [] { return ActiveInPool<NavMissile>(); }, true},
    };
    PlaceHeroine({0.0f, 4.0f});
    const std::shared_ptr<const engine::AudioClip> shotSound = NamedClip("Shot");
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        SoundPool::Required().StopAllSE();
        Run(1, kStep);
        const int before = c.active();
        Enemy_ShotType& shot = QuickShooter(c.kind, Mode::BasicShot, [&](EnemyBase&, Enemy_ShotType& kind) {
            kind.AttackSE = shotSound;
            kind.SE_Pitch = 0.75f;
            kind.Speed = 0.5f;
        });
        Attack(shot);
        Run(1, kStep);
        EXPECT_EQ(c.active(), before + 1);
        EXPECT_EQ(PlayingPitches("Shot"), c.shotSound ? std::vector<float>{0.75f} : std::vector<float>{});
        Discard(shot);
    }
}

// A placeholder shooter from the catalogue, switched on in a room whose wall lies behind the heroine:
// its core notices her, sends the attack, and after the telegraph the fan of five lasers stands.
TEST_F(EnemyShotTypeTest, ACatalogueShooterFiresWhenItsCoreAttacks) {
    constexpr int kFanShooter = 7;  // lasers in a fan of 30 degrees by 4
    MainManager::Required().isPlayerControllEnabled = true;
    Wall({3.5f, 0.0f}, {1.0f, 4.0f});
    PlaceHeroine({2.0f, 0.0f});
    engine::GameObject& enemy = *engine::Instantiate(
        ItemResourceStorage::Required().ObjList_Enemy_S[kFanShooter], {0.0f, 0.0f, 0.0f}, 0.0f);
    EnemyBase& core = *enemy.GetComponent<EnemyBase>();
    const Enemy_ShotType& shot = *enemy.GetComponent<Enemy_ShotType>();
    ASSERT_EQ(shot.bullettype, Kind::Laser);
    ASSERT_EQ(shot.shotmode, Mode::nRad);
    core.OnActive = true;
    int mostLasers = 0;
    for (int frame = 0; frame < 6 * 60 && mostLasers < 5; ++frame) {
        Run(1);
        mostLasers = std::max(mostLasers, ActiveInPool<EnemyLaser>());
    }
    EXPECT_EQ(mostLasers, 5);
}

// The placeholder lists show every projectile kind and every pattern among their shooters, and some
// shooters fire from two muzzles.
TEST_F(EnemyShotTypeTest, TheCataloguesShootersHoldEveryKindAndPattern) {
    engine::GameObject& shelf = *engine::GameObject::Create("Shelf");
    shelf.SetActive(false);  // nothing built on it wakes
    const ItemResourceStorage& catalogue = ItemResourceStorage::Required();
    for (const std::vector<engine::Template>* list :
         {&catalogue.ObjList_Enemy_S, &catalogue.ObjList_Enemy_L}) {
        std::set<Kind> kinds;
        std::set<Mode> modes;
        int twoMuzzles = 0;
        for (const engine::Template& entry : *list) {
            const engine::GameObject& enemy = *engine::Instantiate(entry, &shelf);
            const Enemy_ShotType* shot = enemy.GetComponent<Enemy_ShotType>();
            if (shot == nullptr) {
                continue;
            }
            kinds.insert(shot->bullettype);
            modes.insert(shot->shotmode);
            const engine::Transform& tree = enemy.transform();
            if (tree.Find("BaseObj/ShotPoint_0") != nullptr && tree.Find("BaseObj/ShotPoint_1") != nullptr) {
                ++twoMuzzles;
            }
        }
        EXPECT_EQ(kinds.size(), 5u);
        EXPECT_EQ(modes.size(), 4u);
        EXPECT_GT(twoMuzzles, 0);
    }
}

}  // namespace
}  // namespace game
