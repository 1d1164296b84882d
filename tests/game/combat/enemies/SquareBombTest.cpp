// The square bomb: its countdown through the factory's frames (or, without frames, over its wait), its
// row along the up vector up to the next wall, its axis-aligned hit box while dangerous, its shrinking
// end and the pop pitch that climbs along a row.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/combat/enemies/SquareBomb.h"
#include "tests/game/combat/enemies/AttackFixture.h"

namespace game {
namespace {

class SquareBombTest : public AttackFixture {
protected:
    static constexpr double kFrame = 1.0 / 32.0;  // exact in binary, so intervals end on a known frame
    static constexpr int kAttack = 10;            // costs her 10 life: 10 x 1.05 for the first area, floored
    static constexpr float kLongActive = 30.0f;

    void SetUp() override {
        AttackFixture::SetUp();
        factory().SquareBombSprite.clear();
        SquareBomb::SE_Pitch = SquareBomb::kStartPitch;
        PlaceHeroine({5, 5});
    }

    // The newest square set at `position`.
    SquareBomb& Square(engine::GameObject& owner, engine::Vector2 position, float rotation, float wait,
                       float active = kLongActive) {
        factory().SquareBombSet(&owner, position, rotation, kAttack, 2, wait, active);
        return *ActiveSquares().back();
    }

    static std::vector<SquareBomb*> ActiveSquares() {
        std::vector<SquareBomb*> squares;
        const engine::Transform& root = pool().transform();
        for (int index = 0; index < root.childCount(); ++index) {
            engine::GameObject& child = root.GetChild(index)->gameObject();
            if (child.activeSelf() && child.GetComponent<SquareBomb>() != nullptr) {
                squares.push_back(child.GetComponent<SquareBomb>());
            }
        }
        return squares;
    }
};

TEST_F(SquareBombTest, CountsDownThroughTheFactorysFramesAndHurtsOnceTheLastIsShown) {
    factory().SquareBombSprite = {"f0", "f1", "f2", "f3"};
    PlaceHeroine({0, 0});
    SquareBomb& square = Square(Owner(), {0, 0}, 0, 1);  // four frames over 1 s: 8 frames of play each
    EXPECT_EQ(square.Ren->sprite, "f0");
    EXPECT_EQ(square.Ren->color, engine::Color(1, 0.35f, 1, 1));  // element 2's square colour
    const char* shown[] = {"f0", "f1", "f2"};
    for (const char* frame : shown) {
        Run(8, kFrame);
        EXPECT_EQ(square.Ren->sprite, frame);
    }
    Run(7, kFrame);
    EXPECT_EQ(LifeLost(), 0);
    Run(1, kFrame);
    EXPECT_EQ(square.Ren->sprite, "f3");
    EXPECT_EQ(LifeLost(), 10);
}

TEST_F(SquareBombTest, WithoutFramesItCountsDownOverItsWaitAndStillChains) {
    PlaceHeroine({0, 0});
    SquareBomb& square = Square(Owner(), {0, 0}, 0, 0.25f);
    const std::string templateSprite = square.Ren->sprite;
    Run(7, kFrame);
    EXPECT_EQ(LifeLost(), 0);
    Run(1, kFrame);
    EXPECT_EQ(LifeLost(), 10);
    EXPECT_EQ(square.Ren->sprite, templateSprite);
    Run(1, kFrame);
    EXPECT_EQ(ActiveSquares().size(), 2u);
}

TEST_F(SquareBombTest, LaysARowAlongItsUpVectorThatStopsAtTheFirstWall) {
    Wall({-0.9f, 0}, {1, 1});            // its face at x = -0.4
    Square(Owner(), {0, 0}, 90, 0.25f);  // turned 90 degrees: up is -x
    Run(40, kFrame);
    const std::vector<SquareBomb*> row = ActiveSquares();
    ASSERT_EQ(row.size(), 3u);
    const float rowX[] = {0, -0.16f, -0.32f};
    for (size_t index = 0; index < row.size(); ++index) {
        SCOPED_TRACE(index);
        EXPECT_NEAR(row[index]->transform().position().x, rowX[index], 1e-5f);
        EXPECT_NEAR(row[index]->transform().position().y, 0, 1e-5f);
        EXPECT_FLOAT_EQ(row[index]->transform().rotation(), 90);
    }
}

TEST_F(SquareBombTest, ASquareWithAWallWithinOneStepSetsNoNextSquare) {
    struct Case {
        float wallFace;  // distance along up
        size_t squares;
    };
    for (const Case& c : {Case{0.155f, 1}, Case{0.165f, 2}}) {
        SCOPED_TRACE(c.wallFace);
        engine::GameObject& wall = Wall({0, c.wallFace + 0.5f}, {1, 1});
        SquareBomb& square = Square(Owner(), {0, 0}, 0, 0.25f);
        Run(10, kFrame);
        EXPECT_EQ(ActiveSquares().size(), c.squares);
        EXPECT_TRUE(square.isNextSet);
        pool().AllPooling();
        engine::Destroy(&wall);
        Run(1, kFrame);
    }
}

TEST_F(SquareBombTest, TheNextSquareInheritsTheRemainingActiveTime) {
    struct Case {
        int frames;
        float wait;
        float inherited;  // full while more than one frame counts down, one frame less with a single one
    };
    for (const Case& c : {Case{2, 0.5f, 3.0f}, Case{1, 0.25f, 3.0f - 1.0f / 32.0f}}) {
        SCOPED_TRACE(c.frames);
        factory().SquareBombSprite.assign(static_cast<size_t>(c.frames), "frame");
        SquareBomb& parent = Square(Owner(), {0, 0}, 0, c.wait, 3);
        Run(9, kFrame);  // the first interval ends after 8 frames; the chain step comes in the next
        const std::vector<SquareBomb*> squares = ActiveSquares();
        ASSERT_EQ(squares.size(), 2u);
        const SquareBomb& child = *(squares[0] == &parent ? squares[1] : squares[0]);
        EXPECT_FLOAT_EQ(child.ActiveTime, c.inherited);
        EXPECT_FLOAT_EQ(child.WaitTime, c.wait);
        EXPECT_EQ(child.Attack, kAttack);
        EXPECT_EQ(child.Element, 2);
        pool().AllPooling();
    }
}

TEST_F(SquareBombTest, ItsHitBoxStaysUnturnedAndUnscaled) {
    struct Case {
        engine::Vector2 heroine;
        int lifeLost;
    };
    // Box 0.16 against her 0.06 hit box: they meet while 0.11 apart along each axis. A box turned
    // 45 degrees would miss (0.10, 0.10); a box scaled 3 times would reach (0.115, 0).
    for (const Case& c : {Case{{0.10f, 0.10f}, 10}, Case{{0.105f, 0}, 10}, Case{{0.115f, 0}, 0}}) {
        SCOPED_TRACE(c.heroine.x);
        record().Life = kFullLife;
        Vulnerable();
        PlaceHeroine(c.heroine);
        SquareBomb& square = Square(Owner(), {0, 0}, 45, 0.25f);
        square.transform().SetLocalScale({3, 3, 0});
        Run(8, kFrame);
        EXPECT_EQ(LifeLost(), c.lifeLost);
        pool().AllPooling();
    }
}

TEST_F(SquareBombTest, HurtsInEveryVulnerableFrameUntilItsActiveTimeRunsOutThenShrinksAway) {
    PlaceHeroine({0, 0});
    SquareBomb& square = Square(Owner(), {0, 0}, 0, 0.25f, 0.25f);
    for (int frame = 1; frame <= 15; ++frame) {
        Vulnerable();
        Run(1, kFrame);
    }
    // Dangerous from frame 8; in frame 15 its 0.25 s are spent, so frames 8 to 14 hit.
    EXPECT_EQ(LifeLost(), 70);
    EXPECT_TRUE(square.isElase);
    // 4 scale per second as one step in x and y together: 0.125 / sqrt(2) per frame on each axis, so
    // x falls to 0.05 or less in the 11th frame of shrinking, which began in frame 15.
    Run(9, kFrame);
    EXPECT_TRUE(square.gameObject().activeSelf());
    Run(1, kFrame);
    EXPECT_FALSE(square.gameObject().activeSelf());
}

TEST_F(SquareBombTest, SetToEraseItShrinksAwayTwiceAsFastOnceItsOwnerIsGone) {
    struct Case {
        bool ownerGone;
        int frames;
    };
    // 0.125 / sqrt(2) off each axis per shrink step: the 11th step takes x from 0.116 to 0.028.
    for (const Case& c : {Case{false, 11}, Case{true, 6}}) {
        SCOPED_TRACE(c.ownerGone);
        engine::GameObject& owner = Owner();
        SquareBomb& square = Square(owner, {0, 0}, 0, 1);
        if (c.ownerGone) {
            engine::Destroy(&owner);
        }
        square.isElase = true;
        Run(c.frames - 1, kFrame);
        EXPECT_TRUE(square.gameObject().activeSelf());
        Run(1, kFrame);
        EXPECT_FALSE(square.gameObject().activeSelf());
    }
}

TEST_F(SquareBombTest, AnOwnerGoneDoesNotEndTheRow) {
    PlaceHeroine({0, 0});
    engine::GameObject& owner = Owner();
    Square(owner, {0, 0}, 0, 0.25f);
    engine::Destroy(&owner);
    Run(8, kFrame);
    EXPECT_EQ(LifeLost(), 10);
    Run(1, kFrame);
    EXPECT_EQ(ActiveSquares().size(), 2u);
}

TEST_F(SquareBombTest, ThePopPitchClimbsPerSquareUpToItsCapAndDropsWhenAnySquareReturns) {
    EXPECT_FLOAT_EQ(SquareBomb::SE_Pitch, 0.8f);
    for (int square = 0; square < 3; ++square) {
        Square(Owner(), {static_cast<float>(square), 0}, 0, 1);
    }
    EXPECT_NEAR(SquareBomb::SE_Pitch, 0.95f, 1e-5f);
    SquareBomb::SE_Pitch = 1.98f;
    SquareBomb& capped = Square(Owner(), {3, 0}, 0, 1);
    EXPECT_FLOAT_EQ(SquareBomb::SE_Pitch, 2.0f);
    Square(Owner(), {4, 0}, 0, 1);
    EXPECT_FLOAT_EQ(SquareBomb::SE_Pitch, 2.0f);
    capped.isElase = true;
    Run(11, kFrame);
    EXPECT_FLOAT_EQ(SquareBomb::SE_Pitch, 0.8f);
}

}  // namespace
}  // namespace game
