// The warning ring from the attack factory: its colour and fade, the frame it goes back to the pool,
// following its object, the outer circles' spin and the inner circle's shrink.
#include "game/combat/enemies/EXEffect.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Transform.h"
#include "tests/game/combat/enemies/AttackFixture.h"

namespace game {
namespace {

constexpr double kFrame = 0.02;  // each frame fades the ring by 2 % of what is left

// Rings are taken through the attack factory and then stepped in frames of 0.02 s, with their
// public fields read between steps. The helpers look at active children of the pool, since a ring
// that has gone back stays there switched off.
class EXEffectTest : public AttackFixture {
protected:
    static std::vector<EXEffect*> ActiveRings() {
        std::vector<EXEffect*> rings;
        for (engine::GameObject* child : pool().gameObject().children()) {
            if (child->activeSelf() && child->GetComponent<EXEffect>() != nullptr) {
                rings.push_back(child->GetComponent<EXEffect>());
            }
        }
        return rings;
    }

    // The ring the factory takes for this call.
    static EXEffect& Emit(engine::Vector2 at, int element, float size, engine::GameObject* homing = nullptr,
                          bool isHoming = false) {
        // The new ring is found by comparing the active rings before and after the call. This also
        // works when the pool hands out a used ring again, because that ring was inactive in the
        // first list.
        const std::vector<EXEffect*> before = ActiveRings();
        factory().EXEffectEmit(at, element, size, homing, isHoming);
        for (EXEffect* ring : ActiveRings()) {
            if (std::find(before.begin(), before.end(), ring) == before.end()) {
                return *ring;
            }
        }
        ADD_FAILURE() << "no ring was taken";
        return *before.front();
    }

    static engine::Vector2 Position(const EXEffect& ring) { return ring.transform().position(); }
};

TEST_F(EXEffectTest, TheRingShowsItsElementColourAndFadesOutOfIt) {
    const EXEffect& ring = Emit({1.0f, 2.0f}, 3, 0.5f);
    EXPECT_EQ(Position(ring), (engine::Vector2{1.0f, 2.0f}));
    EXPECT_EQ(ring.transform().localScale(), (engine::Vector3{0.5f, 0.5f, 0.5f}));
    const engine::Color magenta{1.0f, 0.2f, 1.0f, 1.0f};
    for (const auto& sprite : {ring.Ren1, ring.Ren2, ring.InRen}) {
        EXPECT_EQ(sprite->color, magenta);
    }
    // One frame multiplies alpha by 0.98 and leaves red and green as they were, so the ring fades
    // without changing hue.
    Run(1, kFrame);
    for (const auto& sprite : {ring.Ren1, ring.Ren2, ring.InRen}) {
        EXPECT_FLOAT_EQ(sprite->color.r, 1.0f);
        EXPECT_FLOAT_EQ(sprite->color.g, 0.2f);
        EXPECT_FLOAT_EQ(sprite->color.a, 0.98f);
    }
}

// 0.98 to the 227th is 0.0102, to the 228th 0.00999.
TEST_F(EXEffectTest, TheRingGoesBackToThePoolOnTheFrameItsAlphaFallsToOneHundredth) {
    const EXEffect& ring = Emit({0.0f, 0.0f}, 0, 1.0f);
    Run(227, kFrame);
    EXPECT_TRUE(ring.gameObject().activeSelf());
    EXPECT_GT(ring.Ren1->color.a, 0.01f);
    Run(1, kFrame);
    EXPECT_FALSE(ring.gameObject().activeSelf());
    // Going back means being switched off and sitting under the pool object; the ring is not
    // destroyed, so the reference can still be read here.
    EXPECT_EQ(ring.gameObject().parent(), &pool().gameObject());
    EXPECT_EQ(ActiveInPool<EXEffect>(), 0);
}

TEST_F(EXEffectTest, ARingThatIsNotPooledStaysOnceFaded) {
    EXEffect& ring = Emit({0.0f, 0.0f}, 1, 1.0f);
    ring.Pooling = false;
    // After 400 frames alpha is about 0.0003, far below the 0.01 at which a pooled ring would have
    // gone back.
    Run(400, kFrame);
    EXPECT_TRUE(ring.gameObject().activeSelf());
    EXPECT_LT(ring.Ren1->color.a, 0.01f);
}

TEST_F(EXEffectTest, AHomingRingFollowsItsObjectUntilItIsGoneAndThenStaysPut) {
    // The target starts where both rings are, so a difference between them can come from nothing
    // but the move below.
    engine::GameObject& target = Owner({0.0f, 0.0f});
    const EXEffect& homing = Emit({0.0f, 0.0f}, 0, 1.0f, &target, true);
    const EXEffect& still = Emit({0.0f, 0.0f}, 0, 1.0f, &target, false);
    target.transform().SetPosition(engine::Vector2{2.0f, 1.0f});
    Run(1, kFrame);
    EXPECT_EQ(Position(homing), (engine::Vector2{2.0f, 1.0f}));
    EXPECT_EQ(Position(still), (engine::Vector2{0.0f, 0.0f}));
    engine::Destroy(&target);
    // Eleven frames in all leave alpha near 0.8, so the ring is still active and its place can be
    // checked after the target is gone.
    Run(10, kFrame);
    EXPECT_TRUE(homing.gameObject().activeSelf());
    EXPECT_EQ(Position(homing), (engine::Vector2{2.0f, 1.0f}));
}

TEST_F(EXEffectTest, TheOuterCirclesStartAtRandomWholeAnglesAndSpinAtTheirOwnRates) {
    std::vector<const EXEffect*> rings;
    // Twelve rings give 72 random angles, enough to make a fractional or out-of-range start likely
    // to show.
    for (int index = 0; index < 12; ++index) {
        rings.push_back(&Emit({0.0f, 0.0f}, 0, 1.0f));
    }
    for (const EXEffect* ring : rings) {
        for (const engine::Vector3& angles : {ring->OutCircle1Angles, ring->OutCircle2Angles}) {
            for (float angle : {angles.x, angles.y, angles.z}) {
                EXPECT_EQ(angle, std::floor(angle));
                EXPECT_GE(angle, 0.0f);
                EXPECT_LE(angle, 358.0f);
            }
        }
    }
    const EXEffect& ring = *rings.front();
    // The start angles are copied because the ring reference is live and its fields change with
    // the next frame.
    const engine::Vector3 first = ring.OutCircle1Angles;
    const engine::Vector3 second = ring.OutCircle2Angles;
    Run(1, kFrame);  // Speed 4: 60, 30, 60 degrees per second become 4.8, 2.4, 4.8 per frame
    // The sums are compared without wrapping: a start of 358 has to read 362.8 afterwards, not
    // 2.8.
    EXPECT_NEAR(ring.OutCircle1Angles.x, first.x + 4.8f, 1e-3f);
    EXPECT_NEAR(ring.OutCircle1Angles.y, first.y + 2.4f, 1e-3f);
    EXPECT_NEAR(ring.OutCircle1Angles.z, first.z + 4.8f, 1e-3f);
    EXPECT_NEAR(ring.OutCircle2Angles.x, second.x + 4.8f, 1e-3f);
    // The second circle turns the same way as the first about x but the opposite way about y and
    // z.
    EXPECT_NEAR(ring.OutCircle2Angles.y, second.y - 2.4f, 1e-3f);
    EXPECT_NEAR(ring.OutCircle2Angles.z, second.z - 4.8f, 1e-3f);
    // The transform takes a single rotation, and that is the z angle; x and y are kept in the
    // fields.
    EXPECT_FLOAT_EQ(ring.OutCircle1->transform().localRotation(), ring.OutCircle1Angles.z);
    EXPECT_FLOAT_EQ(ring.OutCircle2->transform().localRotation(), ring.OutCircle2Angles.z);
}

TEST_F(EXEffectTest, TheInnerCircleShrinksToNothingAndNoFurther) {
    const EXEffect& ring = Emit({0.0f, 0.0f}, 0, 1.0f);
    EXPECT_EQ(ring.InCircle->transform().localScale(), engine::Vector3::One());
    Run(12, kFrame);  // 0.08 a frame
    // Twelve steps take 0.96 off the starting scale of 1. The thirteenth would reach -0.04, so it
    // has to stop at 0, as a negative scale would draw the circle mirrored and growing. Only x and
    // y shrink; z stays 1.
    EXPECT_NEAR(ring.InCircle->transform().localScale().x, 0.04f, 1e-5f);
    Run(1, kFrame);
    EXPECT_EQ(ring.InCircle->transform().localScale(), (engine::Vector3{0.0f, 0.0f, 1.0f}));
    Run(5, kFrame);
    EXPECT_EQ(ring.InCircle->transform().localScale(), (engine::Vector3{0.0f, 0.0f, 1.0f}));
}

}  // namespace
}  // namespace game
