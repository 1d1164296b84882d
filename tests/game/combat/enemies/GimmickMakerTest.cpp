// The boss fight's markers: removed by the heroine's touch within their hit size, flown to a point when
// collected, deaf to a collect call once removed, and still where they stand before being placed.
#include "game/combat/enemies/GimmickMaker.h"

#include <gtest/gtest.h>

#include "engine/core/Transform.h"
#include "tests/game/combat/enemies/WaveTrapFixture.h"

namespace game {
namespace {

class GimmickMakerTest : public WaveTrapFixture {
protected:
    static GimmickMaker& PlacedMarker(engine::Vector2 at) {
        GimmickMaker& marker = Spawn<GimmickMaker>("GimmickMaker", {0.0f, 0.0f});
        marker.ParamSet(1, at, GimmickMaker::GimmickType::HitElase);
        return marker;
    }

    static void ExpectAt(const GimmickMaker& marker, engine::Vector2 expected) {
        EXPECT_NEAR(marker.transform().position().x, expected.x, 1e-4f);
        EXPECT_NEAR(marker.transform().position().y, expected.y, 1e-4f);
    }
};

// The touch radius of 0.16 meets her hit box (0.03 to either side of her) while she is nearer than 0.19.
TEST_F(GimmickMakerTest, TheHeroinesTouchWithinTheHitSizeRemovesTheMarker) {
    struct Case {
        float distance;
        bool removed;
    };
    for (const Case& row : {Case{0.18f, true}, Case{0.2f, false}}) {
        SCOPED_TRACE(row.distance);
        const GimmickMaker& marker = PlacedMarker({1.0f, 1.0f});
        PlaceHeroine({1.0f + row.distance, 1.0f});
        Run(1);
        EXPECT_EQ(marker.gameObject().activeSelf(), !row.removed);
        engine::Destroy(&marker.gameObject());
        PlaceHeroine(kAside);
        Run(1);
    }
}

// 8 units per second: 0.8 in six frames of 1/60 s; the heroine standing where it was does not touch it.
TEST_F(GimmickMakerTest, ACollectedMarkerFliesToThePointAndCannotBeTouched) {
    GimmickMaker& marker = PlacedMarker({1.0f, 1.0f});
    PlaceHeroine({1.0f, 1.0f});
    marker.Collect({3.0f, 1.0f});
    Run(6);
    ExpectAt(marker, {1.8f, 1.0f});
    Run(15);
    ExpectAt(marker, {3.0f, 1.0f});
    EXPECT_TRUE(marker.gameObject().activeSelf());
}

// A collect call on a removed marker is lost: shown again by its owner, it stays where it was.
TEST_F(GimmickMakerTest, CollectingARemovedMarkerDoesNothing) {
    GimmickMaker& marker = PlacedMarker({1.0f, 1.0f});
    PlaceHeroine({1.0f, 1.0f});
    Run(1);
    ASSERT_FALSE(marker.gameObject().activeSelf());
    marker.Collect({3.0f, 1.0f});
    PlaceHeroine(kAside);
    marker.gameObject().SetActive(true);
    RunSeconds(0.3);
    ExpectAt(marker, {1.0f, 1.0f});
}

TEST_F(GimmickMakerTest, AMarkerNeverPlacedStaysWhereItStands) {
    const GimmickMaker& marker = Spawn<GimmickMaker>("GimmickMaker", {2.0f, 2.0f});
    RunSeconds(0.3);
    ExpectAt(marker, {2.0f, 2.0f});
}

}  // namespace
}  // namespace game
