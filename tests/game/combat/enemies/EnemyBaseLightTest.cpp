// A light target's hits: an invincible one takes every hit and loses none, a switched-off one comes
// back with all its hits, and with charm 143 a boss satellite starts a fifth of its hits short,
// rounded down. Its kinds: missiles receive every hit, a part of a multi-part enemy shrinks one hit
// late and grows back along its scale pair, and the dark mist swells, drifts and hurts on touch.
#include "game/combat/enemies/EnemyBase_Light.h"

#include <cmath>
#include <functional>

#include <gtest/gtest.h>

#include "engine/core/Template.h"
#include "engine/math/Vector3.h"
#include "game/combat/bosses/Boss_4_Envi.h"
#include "game/combat/enemies/EnemyHomingMissile.h"
#include "game/combat/enemies/NavMissile.h"
#include "game/combat/player/NormalBullet.h"
#include "game/core/GameSetting.h"
#include "tests/game/combat/player/BulletFixture.h"

namespace game {
namespace {

using ObjectType = EnemyBase_Light::ObjectType;

class EnemyBaseLightTest : public BulletFixture {
protected:
    // A light target made the way content makes it, so that its kind is set before it wakes; extra
    // adds the components it links to first.
    static EnemyBase_Light& MadeTarget(ObjectType type, engine::Vector2 position, int lifeMax,
                                       std::function<void(engine::GameObject&)> extra = {}) {
        engine::Template target{"MadeTarget", [type, lifeMax, extra](engine::GameObject& root) {
                                    root.SetTag("Enemy");
                                    root.SetLayer(engine::LayerMask::kEnemyLayer);
                                    root.AddComponent<engine::CircleCollider2D>()->SetRadius(0.2f);
                                    if (extra) {
                                        extra(root);
                                    }
                                    EnemyBase_Light& light = *root.AddComponent<EnemyBase_Light>();
                                    light.objecttype = type;
                                    light.Life_Max = lifeMax;
                                }};
        return *engine::Instantiate(target, engine::Vector3(position), 0.0f)->GetComponent<EnemyBase_Light>();
    }

    // 60 of these frames make one second, the unit behind the frame counts in the tests below.
    void Step(int frames) { Frames(frames, kFrameSeconds); }
    static engine::Vector2 HeroineAt() { return heroine().transform().position(); }

    // The caller sets the bomb off itself through BulletTypeEffect. A light target counts hits,
    // not damage: the 30 points here cost it one hit.
    BulletBase& Bomb(float size) {
        BulletBase& bomb =
            Fire({0, 0}, 0, [](BulletBase& shot) { shot.bullettype = BulletBase::BulletType::Bomb; });
        bomb.BombSize = size;
        bomb.BombDamagePoint = 30;
        return bomb;
    }
};

TEST_F(EnemyBaseLightTest, CharmOneFortyThreeTakesAFifthOfABossBitsHitsRoundedDown) {
    struct Case {
        int lifeMax;
        int life;
    };
    HoldCharms({143});
    for (const Case check : {Case{10, 8}, Case{5, 4}, Case{4, 4}}) {
        SCOPED_TRACE(check.lifeMax);
        EnemyBase_Light& bit = LightTarget({50, 50}, check.lifeMax, 0.0f);
        // Life is worked out at enabling, so switching the target off and on counts it again with
        // the charm held. The charm takes lifeMax / 5 in whole numbers: 10 - 2 = 8, 5 - 1 = 4, and
        // 4 loses 0.
        bit.gameObject().SetActive(false);
        bit.gameObject().SetActive(true);
        EXPECT_EQ(bit.Life, check.life);
    }
}

TEST_F(EnemyBaseLightTest, AnInvincibleTargetNeverLosesAHitAndAnEnabledOneHasThemAllBack) {
    Arm(GunsStatus::GunType::Red);
    // A delay of 0 lets several shots count in the same frame. Three hits on a target with two
    // would switch it off if even two of them counted.
    EnemyBase_Light& shielded = LightTarget({50, 50}, 2, 0.0f);
    shielded.isInvinsible = true;
    EnemyBase_Light& plain = LightTarget({60, 60}, 2, 0.0f);
    plain.objecttype = EnemyBase_Light::ObjectType::Missile;
    HoldCharms({143});

    for (int shot = 0; shot < 3; ++shot) {
        Fire({0, 0}, 0).ColliderHit(shielded.gameObject(), {0, 0.5f}, 0);
    }
    Fire({0, 0}, 0).ColliderHit(plain.gameObject(), {0, 0.5f}, 0);
    Fire({0, 0}, 0).ColliderHit(plain.gameObject(), {0, 0.5f}, 0);

    EXPECT_EQ(shielded.Life, 2);
    EXPECT_TRUE(shielded.gameObject().activeSelf());
    // The refill below means something only if the second hit really switched the target off. A
    // fifth of 2 rounds down to 0, so the held charm leaves the full count at 2.
    ASSERT_FALSE(plain.gameObject().activeSelf());
    plain.gameObject().SetActive(true);
    EXPECT_EQ(plain.Life, 2);
}

TEST_F(EnemyBaseLightTest, ACountedHitMakesTheTargetDeafToHitsForItsDelay) {
    Arm(GunsStatus::GunType::Red);
    EnemyBase_Light& target = LightTarget({50, 50}, 3, 0.2f);

    Fire({0, 0}, 0).ColliderHit(target.gameObject(), {50, 50}, 0);
    // Six frames are 0.1 s of the 0.2 s delay, so the bomb on the target's spot costs nothing.
    // Seven more make 13 frames, 0.217 s, just past the delay, and the next bomb takes Life from 2
    // to 1.
    Step(6);
    Bomb(0.5f).normalbullet->BulletTypeEffect({50, 50});
    EXPECT_EQ(target.Life, 2);

    Step(7);
    Bomb(0.5f).normalbullet->BulletTypeEffect({50, 50});
    EXPECT_EQ(target.Life, 1);
}

TEST_F(EnemyBaseLightTest, MissilesReceiveEveryHitEvenWhenTheTargetIsInvincible) {
    Arm(GunsStatus::GunType::Red);
    EnemyHomingMissile* homing = nullptr;
    EnemyBase_Light& homingTarget =
        MadeTarget(ObjectType::Missile, {50, 50}, 2, [&homing](engine::GameObject& root) {
            homing = root.AddComponent<EnemyHomingMissile>();
            homing->HomingWaitTime = -1.0f;
        });
    NavMissile* nav = nullptr;
    EnemyBase_Light* navTarget = nullptr;
    engine::Template navBody{"NavBody", [&nav, &navTarget](engine::GameObject& root) {
                                 nav = root.AddComponent<NavMissile>();
                                 nav->Life = 5;
                                 // The light target sits on a child while NavMissile sits on the
                                 // root, so hits have to travel up from the hit box to its parent.
                                 engine::GameObject& hitBox = *engine::GameObject::Create("HitBox", &root);
                                 navTarget = hitBox.AddComponent<EnemyBase_Light>();
                                 navTarget->objecttype = ObjectType::NavMissile;
                                 navTarget->Life_Max = 2;
                             }};
    engine::Instantiate(navBody);
    homingTarget.isInvinsible = true;
    navTarget->isInvinsible = true;

    for (int shot = 0; shot < 3; ++shot) {
        // The missile takes the hit although its light target is invincible: three calls bring
        // nav's Life from 5 to 2, while both targets keep their own 2.
        homingTarget.OnDamage();
        navTarget->OnDamage();
    }

    EXPECT_EQ(homing->Life, 0);
    EXPECT_EQ(nav->Life, 2);
    EXPECT_EQ(homingTarget.Life, 2);
    EXPECT_EQ(navTarget->Life, 2);
}

TEST_F(EnemyBaseLightTest, APartShrinksOneHitLateAndVanishesAtItsLastHit) {
    // The scale is set in the builder, before the light target wakes, because BaseScaleSize is
    // taken from it.
    EnemyBase_Light& part = MadeTarget(ObjectType::MetaEnemyParts, {50, 50}, 3, [](engine::GameObject& root) {
        root.transform().SetLocalScale({0.6f, 0.6f, 1.0f});
    });
    EXPECT_FLOAT_EQ(part.BaseScaleSize, 0.6f);
    EXPECT_EQ(part.RootObj.get(), &part.gameObject());

    // The size follows the life before the hit: 0.6 x 3/3 = 0.6, then 0.6 x 2/3 = 0.4. The last
    // hit does not go on to 0.2 but sets both size and scale to zero at once.
    part.OnDamage();
    EXPECT_FLOAT_EQ(part.TargetSize, 0.6f);
    part.OnDamage();
    EXPECT_FLOAT_EQ(part.TargetSize, 0.4f);
    part.OnDamage();

    EXPECT_FALSE(part.gameObject().activeSelf());
    EXPECT_EQ(part.TargetSize, 0.0f);
    EXPECT_EQ(part.transform().localScale(), engine::Vector3::Zero());
}

TEST_F(EnemyBaseLightTest, AReenabledPartGrowsBackAlongItsScalePairAtATenthPerSecond) {
    EnemyBase_Light& part = MadeTarget(ObjectType::MetaEnemyParts, {50, 50}, 2);
    // After Elase and a new enabling, hits and target size are back at once, while the visible
    // scale starts from zero.
    part.Elase();
    part.gameObject().SetActive(true);
    EXPECT_EQ(part.Life, 2);
    EXPECT_EQ(part.TargetSize, 1.0f);

    Step(60);

    // One second of 0.1 along the diagonal from (0, 0) toward (1, 1): 0.1 / sqrt(2) on each axis.
    const engine::Vector3 scale = part.transform().localScale();
    EXPECT_NEAR(scale.x, 0.0707107f, 1e-5f);
    EXPECT_NEAR(scale.y, 0.0707107f, 1e-5f);
    EXPECT_EQ(scale.z, 0.0f);
}

TEST_F(EnemyBaseLightTest, ADarkMistTakesTheBossLifeAndGrowsToFullSizeInAboutOnePointFourOneSeconds) {
    Boss_4_Envi::DarkMistLife = 4;
    // DarkMistLife is static and overrides the 1 passed here as lifeMax. A distance of 30 keeps
    // the mist clear of the heroine while it grows.
    EnemyBase_Light& mist = MadeTarget(ObjectType::DarkMist, HeroineAt() + engine::Vector2{30, 0}, 1);
    EXPECT_EQ(mist.Life, 4);
    EXPECT_EQ(EnemyBase_Light::DarkMistCount, 1);
    EXPECT_EQ(mist.transform().localScale(), engine::Vector3::Zero());

    // The way from (0, 0) to (1, 1) is 1.4142 long and covered at 1 per second: 84 frames are 1.4
    // s and fall just short, 85 are 1.4167 s and land exactly on full size.
    Step(84);
    EXPECT_LT(mist.transform().localScale().x, 1.0f);
    Step(1);
    EXPECT_EQ(mist.transform().localScale(), (engine::Vector3{1.0f, 1.0f, 0.0f}));

    mist.gameObject().SetActive(false);
    EXPECT_EQ(EnemyBase_Light::DarkMistCount, 0);
}

TEST_F(EnemyBaseLightTest, ADarkMistDriftsTowardTheHeroineFasterAtHigherDifficulty) {
    struct Case {
        int level;
        float perSecond;
    };
    // Both speeds fit 0.05 plus 0.005 per level: 0.055 at level 1 and 0.09 at level 8.
    for (const Case check : {Case{1, 0.055f}, Case{8, 0.09f}}) {
        SCOPED_TRACE(check.level);
        GameSetting::Required().CausalityLv = check.level;
        EXPECT_FLOAT_EQ(EnemyBase_Light::GetDarkMistMoveSpeed(), check.perSecond);
        // An offset of (3, 4) puts the mist 5 away. If the way travelled and the shrinking of the
        // gap both equal the speed, the drift was straight toward the heroine.
        const engine::Vector2 start = HeroineAt() + engine::Vector2{3, 4};
        EnemyBase_Light& mist = MadeTarget(ObjectType::DarkMist, start, 1);

        Step(60);

        const engine::Vector2 now = mist.transform().position();
        EXPECT_NEAR(engine::Distance(start, now), check.perSecond, 1e-4f);
        EXPECT_NEAR(engine::Distance(HeroineAt(), now), 5.0f - check.perSecond, 1e-4f);
        mist.gameObject().SetActive(false);
    }
}

TEST_F(EnemyBaseLightTest, ADarkMistOnTheHeroineHurtsOnlyAfterItsFirstTwoSeconds) {
    Boss_4_Envi::DarkMistLife = 3;
    // The heroine must not be invincible herself, or the touch could not count.
    heroine().InvinsibleTimeCount = -1.0f;
    const int before = record().PlayerDamageCount;
    MadeTarget(ObjectType::DarkMist, HeroineAt() + engine::Vector2{0.05f, 0}, 1);

    // 119 frames are 1.983 s and 121 are 2.017 s, so the checks lie on either side of two seconds
    // without resting on the exact frame.
    Step(119);
    EXPECT_EQ(record().PlayerDamageCount, before);
    Step(2);
    EXPECT_EQ(record().PlayerDamageCount, before + 1);
}

TEST_F(EnemyBaseLightTest, ADarkMistBeyondReachOfTheHeroineNeverHurts) {
    heroine().InvinsibleTimeCount = -1.0f;
    const int before = record().PlayerDamageCount;
    MadeTarget(ObjectType::DarkMist, HeroineAt() + engine::Vector2{0.5f, 0}, 1);

    // Three seconds go past the harmless first two. Even at level 8's 0.09 per second the mist
    // drifts only 0.27 closer and stays at least 0.23 away.
    Step(180);

    EXPECT_EQ(record().PlayerDamageCount, before);
}

}  // namespace
}  // namespace game
