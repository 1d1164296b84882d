// The attack warning line from its pool slot: where the line runs, what it shows for each element and
// line flag, how line and marker shrink, and its half second before it goes back to the pool.
#include "game/combat/enemies/AttackLineEffect.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/LineRenderer.h"
#include "tests/game/combat/enemies/AttackFixture.h"

namespace game {
namespace {

// Takes warning lines from the shared pool and checks the line renderer, the markers and the
// countdown as frames pass. Warning mirrors the two steps of real use: the object is taken at a
// place and turn, then ParamSet chooses colour, line and marker, and only after that are the
// values meaningful. Tests that loop over cases switch each effect off before the next one. Frames
// of 0.125 s are used where the countdown must reach zero exactly, and the default sixtieth of a
// second where shrinking is measured.
class AttackLineEffectTest : public AttackFixture {
protected:
    // Taken and set up as the enemy core does it.
    static AttackLineEffect& Warning(engine::Vector2 at, float rotation, int element, bool lineActive) {
        engine::GameObject* taken =
            pool().GetGameObject(pool().SlotTemplate(ObjectPool::AttackWarningLine), at, rotation);
        AttackLineEffect& effect = *taken->GetComponent<AttackLineEffect>();
        effect.ParamSet(element, lineActive);
        return effect;
    }

    static engine::Vector2 FarEnd(const AttackLineEffect& effect) { return effect.LineRen->GetPosition(1); }
    static engine::Vector2 NearEnd(const AttackLineEffect& effect) { return effect.LineRen->GetPosition(0); }
    static engine::Vector3 MarkerScale(const AttackLineEffect& effect) {
        return effect.LineRoot->transform().localScale();
    }
};

// Allows a small error per axis, since the ends come from a rotated aim and a wall hit and need
// not be exact.
void ExpectNear(engine::Vector2 actual, engine::Vector2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
}

TEST_F(AttackLineEffectTest, TheLineRunsAlongTheAimToTheFirstWallOrTenUnitsOut) {
    struct Case {
        const char* name;
        bool wall;
        engine::Vector2 wallCentre;
        engine::Vector2 farEnd;
    };
    // From (0, 1) turned 90 degrees: the aim is (-1, 0).
    const Case cases[] = {
        {"a wall face 2.5 ahead", true, {-3.0f, 1.0f}, {-2.5f, 1.0f}},
        {"a wall face 10.5 ahead", true, {-11.0f, 1.0f}, {-10.0f, 1.0f}},
        {"a wall behind", true, {3.0f, 1.0f}, {-10.0f, 1.0f}},
        {"no wall", false, {}, {-10.0f, 1.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::GameObject* wall = c.wall ? &Wall(c.wallCentre, {1.0f, 4.0f}) : nullptr;
        const AttackLineEffect& effect = Warning({0.0f, 1.0f}, 90.0f, 1, true);
        ExpectNear(NearEnd(effect), {0.0f, 1.0f});
        ExpectNear(FarEnd(effect), c.farEnd);
        // The wall is destroyed and a frame run before the next case, so that it cannot stop the
        // next line.
        effect.gameObject().SetActive(false);
        engine::Destroy(wall);
        Run(1);
    }
}

TEST_F(AttackLineEffectTest, TheLineFollowsTheEffectAndTheFirstWallWhileItLives) {
    AttackLineEffect& effect = Warning({0.0f, 0.0f}, 0.0f, 0, true);
    ExpectNear(FarEnd(effect), {0.0f, 10.0f});
    // The wall covers x from -1.5 to 2.5 and y from 3 to 5, so from (1, 0) the upward line meets
    // its lower face at (1, 3). The ends are read after a frame, because the effect recomputes
    // them as it updates.
    Wall({0.5f, 4.0f}, {4.0f, 2.0f});
    effect.transform().SetPosition(engine::Vector2{1.0f, 0.0f});
    Run(1);
    ExpectNear(NearEnd(effect), {1.0f, 0.0f});
    ExpectNear(FarEnd(effect), {1.0f, 3.0f});
}

TEST_F(AttackLineEffectTest, WhatTheWarningShowsFollowsItsElementAndLineFlag) {
    struct Case {
        int element;
        bool lineActive;
        engine::Color colour;
        bool square, delta, purple;
    };
    // The line flag alternates from row to row, and the colour is expected even where the line is
    // off. Elements 2 and 3 have no marker of their own, so all three markers must be off there.
    const Case cases[] = {
        {0, true, {1.0f, 0.45f, 0.45f, 1.0f}, true, false, false},
        {1, false, {0.45f, 0.45f, 1.0f, 1.0f}, false, true, false},
        {2, true, {0.3f, 1.0f, 0.4f, 1.0f}, false, false, false},
        {3, false, {1.0f, 0.2f, 1.0f, 1.0f}, false, false, false},
        {4, true, {0.2f, 0.1f, 0.75f, 1.0f}, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.element);
        const AttackLineEffect& effect = Warning({0.0f, 0.0f}, 0.0f, c.element, c.lineActive);
        EXPECT_EQ(effect.LineRen->enabled(), c.lineActive);
        EXPECT_EQ(effect.LineRen->startColor, c.colour);
        EXPECT_EQ(effect.LineRen->endColor, c.colour);
        EXPECT_EQ(effect.SquareLine->activeSelf(), c.square);
        EXPECT_EQ(effect.DeltaLine->activeSelf(), c.delta);
        EXPECT_EQ(effect.PurpleLine->activeSelf(), c.purple);
        effect.gameObject().SetActive(false);
    }
}

TEST_F(AttackLineEffectTest, AWarningThatShowsNothingStillLivesHalfASecondThenGoesBackCollapsed) {
    const AttackLineEffect& effect = Warning({2.0f, 3.0f}, 0.0f, 3, false);
    // The countdown starts at 0.5, and three frames of 0.125 leave 0.125, so the fourth brings it
    // to exactly zero and ends the effect.
    Run(3, 0.125);
    EXPECT_TRUE(effect.gameObject().activeSelf());
    EXPECT_FLOAT_EQ(effect.ElaseTimeCount, 0.125f);
    Run(1, 0.125);
    EXPECT_FALSE(effect.gameObject().activeSelf());
    EXPECT_EQ(effect.gameObject().parent(), &pool().gameObject());
    EXPECT_EQ(ActiveInPool<AttackLineEffect>(), 0);
    // Both ends must fall together on the effect's own position, so that no old line is left
    // stretched out in the pooled object.
    ExpectNear(NearEnd(effect), {2.0f, 3.0f});
    ExpectNear(FarEnd(effect), {2.0f, 3.0f});
}

TEST_F(AttackLineEffectTest, TheWidthsLoseTheirShareEachFrameAndStopAtNothing) {
    struct Case {
        double frame;
        float startWidth, endWidth;
    };
    // Each frame multiplies the widths by 1 minus 5 times the frame time. At 0.25 s that factor
    // would be -0.25 and the start width -0.005, so the last row checks that the result is held at
    // zero.
    const Case cases[] = {
        {1.0 / 60.0, 0.0183333f, 0.0916667f},  // 0.02 and 0.1 times 1 - 5/60
        {0.2, 0.0f, 0.0f},                     // the whole share in one frame
        {0.25, 0.0f, 0.0f},                    // more than the whole share
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.frame);
        const AttackLineEffect& effect = Warning({0.0f, 0.0f}, 0.0f, 0, true);
        EXPECT_FLOAT_EQ(effect.LineRen->startWidth, 0.02f);
        EXPECT_FLOAT_EQ(effect.LineRen->endWidth, 0.1f);
        Run(1, c.frame);
        EXPECT_NEAR(effect.LineRen->startWidth, c.startWidth, 1e-6f);
        EXPECT_NEAR(effect.LineRen->endWidth, c.endWidth, 1e-6f);
        effect.gameObject().SetActive(false);
    }
}

TEST_F(AttackLineEffectTest, TheMarkerGroupShrinksInAStraightLineToNothingBeforeTheEnd) {
    const AttackLineEffect& effect = Warning({0.0f, 0.0f}, 0.0f, 1, true);
    EXPECT_EQ(MarkerScale(effect), (engine::Vector3{1.5f, 1.5f, 0.0f}));
    // The scale loses length at 5 units a second, unlike the widths, which lose a share of what is
    // left. Six frames are 0.1 s, and 0.5 divided by the square root of 2 is 0.35355 per axis,
    // leaving 1.14645.
    Run(6);  // 0.5 of its 2.1213 length: 0.35355 off each axis
    EXPECT_NEAR(MarkerScale(effect).x, 1.14645f, 1e-4f);
    EXPECT_NEAR(MarkerScale(effect).y, 1.14645f, 1e-4f);
    EXPECT_FLOAT_EQ(MarkerScale(effect).z, 0.0f);
    // After 27 frames 2.25 of length is due but only 2.1213 was there, so the scale must stop at
    // exactly zero. The effect itself still has 0.05 s to live.
    Run(21);  // 0.45 s: the whole length is gone after 0.4243 s
    EXPECT_TRUE(effect.gameObject().activeSelf());
    EXPECT_EQ(MarkerScale(effect), engine::Vector3::Zero());
}

TEST_F(AttackLineEffectTest, AWarningTakenAgainStartsAfreshWithOnlyItsNewMarker) {
    AttackLineEffect& first = Warning({0.0f, 0.0f}, 0.0f, 0, true);
    Run(4, 0.125);
    ASSERT_FALSE(first.gameObject().activeSelf());
    const AttackLineEffect& again = Warning({0.0f, 0.0f}, 0.0f, 1, false);
    // The rest of the test means something only if the pool gave back the very same object, which
    // still carried the first warning's square marker, shrunken widths and spent countdown.
    ASSERT_EQ(&again, &first);
    EXPECT_FLOAT_EQ(again.ElaseTimeCount, 0.5f);
    EXPECT_FLOAT_EQ(again.LineRen->startWidth, 0.02f);
    EXPECT_EQ(MarkerScale(again), (engine::Vector3{1.5f, 1.5f, 0.0f}));
    EXPECT_FALSE(again.SquareLine->activeSelf());
    EXPECT_TRUE(again.DeltaLine->activeSelf());
    EXPECT_FALSE(again.LineRen->enabled());
}

TEST_F(AttackLineEffectTest, AnElementWithoutAColourIsRefusedWithALogLineAndShowsNoMarker) {
    // The values just outside the valid elements 0 to 4.
    for (int element : {-1, 5}) {
        SCOPED_TRACE(element);
        // A new capture for each case, opened before the warning is set up, so the single line
        // counted below belongs to this element alone.
        engine::LogCapture log;
        const AttackLineEffect& effect = Warning({0.0f, 0.0f}, 0.0f, element, true);
        EXPECT_EQ(log.Texts().size(), 1u);
        EXPECT_EQ(effect.LineRen->startColor, engine::Color::White());
        EXPECT_FALSE(effect.SquareLine->activeSelf());
        EXPECT_FALSE(effect.DeltaLine->activeSelf());
        EXPECT_FALSE(effect.PurpleLine->activeSelf());
        effect.gameObject().SetActive(false);
    }
}

}  // namespace
}  // namespace game
