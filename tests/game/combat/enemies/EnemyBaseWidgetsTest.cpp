// The enemy core's parts and widgets: parts found by name anywhere below the core, the life bar's
// width, the notice icon's mode rule and fade, the attack warning from the shared pool, the random
// recast and the boss scripts' difficulty figures on their elite-count lines.
#include "game/combat/enemies/EnemyBase.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "game/combat/enemies/AttackLineEffect.h"
#include "game/core/InGameDataManager.h"
#include "game/flow/ObjectPool.h"
#include "game/flow/SoundObject.h"
#include "game/flow/SoundPool.h"
#include "tests/game/combat/enemies/EnemyFixture.h"

namespace game {
namespace {

using AImode = EnemyBase::AImode;

// Tests hand MakeEnemy a callback that adjusts the core before it is enabled, so the values set
// there are the ones the enable works from. The two helpers add what some tests need beyond that:
// a boss, and a shared pool with a known warning slot.
class EnemyBaseWidgetsTest : public EnemyFixture {
protected:
    // A boss whose enable starts no fight or scene.
    static EnemyBase& Boss() {
        // This has to be set before MakeEnemy, because the enemy is already enabled when that call
        // returns.
        record().BossResumeID = -1;
        return MakeEnemy([](EnemyBase& enemy) {
            enemy.isBoss = true;
            enemy.enemysize = EnemyBase::EnemySize::Boss;
            enemy.ExtraLife = {100};
        });
    }

    // The shared pool with `line` in the warning slot (none: the slot left empty).
    static ObjectPool& PoolWithLine(std::shared_ptr<const engine::Template> line) {
        // The pool is a shared instance, so it is created on the first call and reused after that.
        if (!ObjectPool::instance) {
            engine::GameObject::Create("ObjectPool")->AddComponent<ObjectPool>();
        }
        ObjectPool& pool = *ObjectPool::instance;
        // Clearing first makes the given line the first entry, and a null argument leaves the list
        // empty instead of holding a null.
        pool.PrePoolObj.clear();
        if (line) {
            pool.PrePoolObj.push_back(std::move(line));
        }
        return pool;
    }

    static std::shared_ptr<const engine::Template> LineTemplate() {
        // The root carries just the effect component. Its name, "AttackLine", is what the tests
        // pass to Find.
        return std::make_shared<const engine::Template>(engine::Template{
            "AttackLine", [](engine::GameObject& root) { root.AddComponent<AttackLineEffect>(); }});
    }
};

TEST_F(EnemyBaseWidgetsTest, PartsAreFoundByNameAnywhereBelowTheCore) {
    EnemyBase& enemy = MakeEnemy();
    EXPECT_EQ(enemy.BaseObj.get(), Part(enemy, EnemyBase::PartNames::BaseObj));
    EXPECT_EQ(enemy.RadObj.get(), Part(enemy, EnemyBase::PartNames::RadObj));
    EXPECT_EQ(enemy.SpriteRoot.get(), Part(enemy, EnemyBase::PartNames::SpriteRoot));
    EXPECT_EQ(enemy.UI_Root.get(), Part(enemy, EnemyBase::PartNames::UI_Root));
    EXPECT_EQ(enemy.LifeBar.get(), Part(enemy, EnemyBase::PartNames::LifeBar));
    // The pointer is asserted first because the next line dereferences it, and a missing agent
    // should fail the test rather than crash it.
    ASSERT_NE(enemy.NavAgent.get(), nullptr);
    EXPECT_EQ(&enemy.NavAgent->gameObject(), Part(enemy, EnemyBase::PartNames::NavObj));
    ASSERT_NE(enemy.StatusIcon.get(), nullptr);
    EXPECT_EQ(&enemy.StatusIcon->gameObject(), Part(enemy, EnemyBase::PartNames::StatusIcon));
    // The icons are numbered from 0, so the fourth and last is DebuffIcon_3. The size is asserted
    // before index 3 is read.
    ASSERT_EQ(enemy.DebuffIcons.size(), 4u);
    EXPECT_EQ(enemy.DebuffIcons[3].get(), Part(enemy, "DebuffIcon_3"));
}

TEST_F(EnemyBaseWidgetsTest, ABodyWithoutPartsIsItsOwnBodyAndEnablesWithoutThem) {
    engine::GameObject& body = *engine::GameObject::Create("Body");
    body.transform().SetPosition(engine::Vector2{2, 3});
    EnemyBase& enemy = *body.AddComponent<EnemyBase>();
    EXPECT_EQ(enemy.BaseObj.get(), &body);
    EXPECT_EQ(enemy.BodyPosition(), (engine::Vector2{2, 3}));
    EXPECT_EQ(enemy.MaxLife, 181);
    // These three calls have no expectation of their own: the test holds if they return on a body
    // that has no life bar and no status icon.
    enemy.LifeBarReload();
    enemy.StatusIcon_Set(0);
    enemy.StatusIcon_Update();
}

TEST_F(EnemyBaseWidgetsTest, EnablingHidesTheWidgets) {
    EnemyBase& enemy = MakeEnemy([](EnemyBase& core) {
        // The icon starts opaque, so the zero alpha expected below can come only from the enable
        // and not from the part's initial colour.
        Part(core, EnemyBase::PartNames::StatusIcon)->GetComponent<engine::SpriteRenderer>()->color =
            engine::Color::White();
    });
    EXPECT_FALSE(enemy.LifeBar->activeSelf());
    for (const auto& icon : enemy.DebuffIcons) {
        EXPECT_FALSE(icon->activeSelf());
    }
    // Enabling clears the alpha and leaves the colour channels white.
    EXPECT_EQ(enemy.StatusIcon->color, (engine::Color{1, 1, 1, 0}));
    EXPECT_FALSE(enemy.isDestroy);
}

TEST_F(EnemyBaseWidgetsTest, TheLifeBarShowsTheShareOfLifeLeftAtTheTemplatesWidth) {
    EnemyBase& enemy = MakeEnemy([](EnemyBase& core) {
        // The three axes differ so that each rule shows: x is the full width, y must be kept, and
        // z is set to 1 whatever it was.
        Part(core, EnemyBase::PartNames::LifeBar)->transform().SetLocalScale({2.0f, 0.5f, 3.0f});
    });
    struct Case {
        int life;
        int maxLife;
        float width;
    };
    // The width is 2.0 * life / maxLife, so 50 of 200 gives 0.5. The pair 1 of 3 would give 0 with
    // integer division, and a maximum of 0 must give an empty bar instead of a division by zero.
    const Case cases[] = {
        {50, 200, 0.5f}, {200, 200, 2.0f}, {0, 200, 0.0f}, {1, 3, 2.0f / 3.0f}, {5, 0, 0.0f}};
    for (const Case& check : cases) {
        SCOPED_TRACE(testing::Message() << check.life << " of " << check.maxLife);
        enemy.Life = check.life;
        enemy.MaxLife = check.maxLife;
        enemy.LifeBarReload();
        const engine::Vector3 scale = enemy.LifeBar->transform().localScale();
        EXPECT_NEAR(scale.x, check.width, 1e-6f);
        EXPECT_FLOAT_EQ(scale.y, 0.5f);
        EXPECT_FLOAT_EQ(scale.z, 1.0f);
    }

    // A bar shrunk by damage is not the full width of the next enable.
    enemy.Life = 10;
    // 10 of 40 leaves the bar at x scale 0.5. If the enable took its full width from the current
    // scale, LifeBarDefaultScale would become 0.5 instead of 2.0, and the bar would shrink with
    // each enable.
    enemy.MaxLife = 40;
    enemy.LifeBarReload();
    Reenable(enemy);
    EXPECT_FLOAT_EQ(enemy.LifeBarDefaultScale, 2.0f);
}

TEST_F(EnemyBaseWidgetsTest, ABossHidesItsOwnLifeBar) {
    EnemyBase& boss = Boss();
    // The bar is switched on by hand so that LifeBarReload has something to hide; the enable has
    // already switched it off.
    boss.LifeBar->SetActive(true);
    boss.Life = boss.MaxLife / 2;
    boss.LifeBarReload();
    EXPECT_FALSE(boss.LifeBar->activeSelf());
    // The scale is still updated while the bar is hidden. The wide tolerance allows for the
    // integer halving above: a maximum of 181, for example, gives 90 / 181 = 0.497.
    EXPECT_NEAR(boss.LifeBar->transform().localScale().x, 0.5f, 1e-2f);
}

TEST_F(EnemyBaseWidgetsTest, TheNoticeIconShowsANoticeOnlyWhenUnawareAndALossOnlyWhenAlerted) {
    EnemyBase& enemy = MakeEnemy([](EnemyBase& core) {
        core.StatusIconSprite = {"Noticed", "Lost", "Other"};
    });
    struct Case {
        int id;
        AImode mode;
        bool shown;
    };
    // Id 0 shows in Idle and Search, id 1 in Ditected and Homing, and id 2 has no mode rule, so it
    // shows in both modes tried.
    const Case cases[] = {
        {0, AImode::Idle, true},     {0, AImode::Search, true}, {0, AImode::Ditected, false},
        {0, AImode::Homing, false},  {1, AImode::Idle, false},  {1, AImode::Search, false},
        {1, AImode::Ditected, true}, {1, AImode::Homing, true}, {2, AImode::Idle, true},
        {2, AImode::Homing, true},
    };
    for (const Case& check : cases) {
        SCOPED_TRACE(testing::Message() << "id " << check.id << " mode " << static_cast<int>(check.mode));
        // Each case starts from a blank, transparent icon; otherwise a refused call would still
        // show the sprite of the case before it.
        enemy.StatusIcon->sprite = "";
        enemy.StatusIcon->color = {1, 1, 1, 0};
        enemy.aimode = check.mode;
        enemy.StatusIcon_Set(check.id);
        EXPECT_EQ(enemy.StatusIcon->sprite, check.shown ? enemy.StatusIconSprite[check.id] : "");
        EXPECT_FLOAT_EQ(enemy.StatusIcon->color.a, check.shown ? 1.0f : 0.0f);
    }

    enemy.StatusIcon->sprite = "";
    engine::LogCapture log;
    // Id 3 is one past the end of the three sprites. The call must leave the icon as it is and log
    // the id instead of reading beyond the list.
    enemy.StatusIcon_Set(3);
    EXPECT_EQ(enemy.StatusIcon->sprite, "");
    EXPECT_TRUE(log.Contains("EnemyBase: status icon 3 has no sprite"));
}

TEST_F(EnemyBaseWidgetsTest, AShownIconFadesToAboutAThirdInOneSecond) {
    EnemyBase& enemy = MakeEnemy([](EnemyBase& core) { core.StatusIconSprite = {"Noticed", "Lost"}; });
    // One frame is run first so that the frame time the fade reads is 1/60 s. The loop then calls
    // the update by hand, without moving the clock.
    Frames(1, 1.0 / 60.0);
    enemy.StatusIcon_Set(0);
    for (int frame = 0; frame < 60; ++frame) {
        enemy.StatusIcon_Update();
    }
    // Each update multiplies the alpha by 1 minus the frame time, so it nears zero gradually. A
    // linear fade at the same rate would already have reached 0 here.
    EXPECT_NEAR(enemy.StatusIcon->color.a, 0.36479f, 1e-4f);  // (1 - 1/60)^60
    EXPECT_FLOAT_EQ(enemy.StatusIcon->color.r, 1.0f);
}

TEST_F(EnemyBaseWidgetsTest, TheWarningLineComesFromThePoolWithTheEnemysElement) {
    PoolWithLine(LineTemplate());
    EnemyBase& enemy = MakeEnemy([](EnemyBase& core) { core.Element = 4; });
    // The arguments are the place, the angle in degrees and the flag that ends up in isLineActive.
    // The element is not passed; it comes from the core.
    enemy.AttackLineSet({1.5f, -2.0f}, 135.0f, false);
    engine::GameObject* warning = engine::GameObject::Find("AttackLine");
    ASSERT_NE(warning, nullptr);
    const AttackLineEffect& effect = *warning->GetComponent<AttackLineEffect>();
    EXPECT_EQ(effect.Element, 4);
    EXPECT_FALSE(effect.isLineActive);
    EXPECT_EQ(engine::Vector2(warning->transform().position()), (engine::Vector2{1.5f, -2.0f}));
    EXPECT_FLOAT_EQ(warning->transform().localRotation(), 135.0f);
}

TEST_F(EnemyBaseWidgetsTest, TheWarningSwitchesItselfOffWhenItsHalfSecondIsOver) {
    PoolWithLine(LineTemplate());
    EnemyBase& enemy = MakeEnemy();
    enemy.AttackLineSet({0, 0}, 0.0f, true);
    engine::GameObject* warning = engine::GameObject::Find("AttackLine");
    ASSERT_NE(warning, nullptr);
    EXPECT_TRUE(warning->GetComponent<AttackLineEffect>()->isLineActive);
    // 29 frames are 0.483 s and 31 are 0.517 s. Frame 30 falls on the half second itself, where
    // rounding could decide either way, so it is not checked.
    Frames(29, 1.0 / 60.0);
    EXPECT_TRUE(warning->activeSelf());
    Frames(2, 1.0 / 60.0);
    EXPECT_FALSE(warning->activeSelf());
}

TEST_F(EnemyBaseWidgetsTest, WithoutAWarningTemplateTheLineIsSkippedWithOneLogLine) {
    ObjectPool& pool = PoolWithLine(nullptr);
    // The pool's children are counted before the calls, so an unchanged count afterwards shows
    // that no object was made for the missing template.
    const size_t pooled = pool.gameObject().children().size();
    EnemyBase& enemy = MakeEnemy();
    engine::LogCapture log;
    enemy.AttackLineSet({0, 0}, 0.0f, true);
    // The second call checks that the log line is not repeated for every attack that lacks a
    // warning.
    enemy.AttackLineSet({0, 0}, 0.0f, true);
    EXPECT_EQ(log.Texts().size(), 1u);
    EXPECT_EQ(pool.gameObject().children().size(), pooled);
}

TEST_F(EnemyBaseWidgetsTest, TheTelegraphSoundPlaysAtItsPitchBesideOnesAlreadyPlaying) {
    SoundPool& sounds = SoundPool::Required();
    // AttackSighSE plays entry 10 of the list, so the list needs at least 11 entries.
    sounds.SE_List.resize(11);
    sounds.SE_List[10] = engine::AudioClip::Silent("Telegraph", 48000, 1, 48000);
    EnemyBase& enemy = MakeEnemy();
    enemy.AttackSighSE(1.3f);
    Frames(1, 1.0 / 60.0);
    enemy.AttackSighSE(0.8f);  // a single sound would stop the one already playing
    std::vector<float> pitches;
    sounds.ForEachVoice([&pitches](SoundObject& voice) {
        if (voice.gameObject().activeSelf() && voice.clip() != nullptr &&
            voice.clip()->name() == "Telegraph") {
            pitches.push_back(voice.Audio->pitch());
            EXPECT_FLOAT_EQ(voice.Audio->volume(), 1.0f);
        }
    });
    // The order in which voices are visited is not part of the rule, so the pitches are sorted
    // before the comparison.
    std::sort(pitches.begin(), pitches.end());
    EXPECT_EQ(pitches, (std::vector<float>{0.8f, 1.3f}));
}

TEST_F(EnemyBaseWidgetsTest, TheAttackRecastDrawsWithinItsRandomRange) {
    EnemyBase& enemy = MakeEnemy([](EnemyBase& core) {
        core.AttackRecast = 2.0f;
        core.AttackRecast_Random = 0.5f;
    });
    // Both start outside the possible range of 1.5 to 2.5, so the first draw replaces them.
    float low = 10.0f;
    float high = 0.0f;
    for (int draw = 0; draw < 200; ++draw) {
        const float recast = enemy.GetAttackRecast();
        low = std::min(low, recast);
        high = std::max(high, recast);
    }
    EXPECT_GE(low, 1.5f);
    EXPECT_LE(high, 2.5f);
    // The two inner limits show that the draws really spread: a fixed 2.0 would pass the range
    // checks above but fail here. With 200 even draws, missing an outer fifth has a chance of
    // 0.8^200, practically nil.
    EXPECT_LT(low, 1.7f);
    EXPECT_GT(high, 2.3f);
    enemy.AttackRecast_Random = 0.0f;
    EXPECT_FLOAT_EQ(enemy.GetAttackRecast(), 2.0f);
}

TEST_F(EnemyBaseWidgetsTest, BossScriptFiguresChangeOnTheirEliteCountLines) {
    struct Case {
        bool boss;
        int elites;
        float recast;
        float bulletHell;
    };
    // The two lines lie apart: a boss's recast of 2.0 is cut to 0.2 up to 3 elites, while the
    // bullet hell figure drops from 1.5 to 1.0 already at 3. An ordinary enemy keeps 2.0 and 1.0
    // even with no elites.
    const Case cases[] = {
        {true, 0, 0.2f, 1.5f}, {true, 2, 0.2f, 1.5f},  {true, 3, 0.2f, 1.0f},
        {true, 4, 2.0f, 1.0f}, {false, 0, 2.0f, 1.0f},
    };
    EnemyBase& boss = Boss();
    EnemyBase& ordinary = MakeEnemy();
    for (const Case& check : cases) {
        SCOPED_TRACE(testing::Message() << "boss " << check.boss << " elites " << check.elites);
        // The count is changed after both enemies exist, so the figures must be read from the
        // record at each call and not stored at the enable.
        record().DestroyEliteCount = check.elites;
        const EnemyBase& enemy = check.boss ? boss : ordinary;
        EXPECT_FLOAT_EQ(enemy.DifFixRecast(2.0f), check.recast);
        EXPECT_FLOAT_EQ(enemy.DifFixBulletHell(), check.bulletHell);
        EXPECT_FLOAT_EQ(enemy.DifFixAttackTime(0.75f), 0.75f);
    }
}

}  // namespace
}  // namespace game
