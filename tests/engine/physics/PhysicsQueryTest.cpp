// Query semantics against a small room: first hits, all-hits order, overlaps, masks, triggers,
// disabled colliders, casts that start inside or have no length, turned boxes, chains and polygons.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "tests/engine/core/AllocationCounter.h"

namespace engine {
namespace {

constexpr int kEnemyLayer = 9;
constexpr float kTolerance = 1e-4f;
const float kHalfDiagonal = 0.08f * std::sqrt(2.0f);  // of the 0.16 box turned by 45 degrees
const float kRootHalf = std::sqrt(0.5f);

// A floor along y = 0 and a wall at x = 5 (one chain), a turned 0.16 box "Enemy" at (0, 2), a trigger
// circle at (-2, 1), a disabled box at (2, 1) and an L-shaped polygon whose notch opens up and right.
class PhysicsQueryTest : public testing::Test {
protected:
    void SetUp() override {
        LayerMask::SetLayerName(kEnemyLayer, "Enemy");
        GameObject* room = Make("Room", {0, 0}, LayerMask::kGroundLayer);
        const std::array<Vector2, 3> chain = {Vector2{-5, 0}, Vector2{5, 0}, Vector2{5, 5}};
        room->AddComponent<EdgeCollider2D>()->SetPoints(chain);

        enemy = Make("Enemy", {0, 2}, kEnemyLayer);
        enemy->transform().SetRotation(45.0f);
        enemyBox = enemy->AddComponent<BoxCollider2D>();
        enemyBox->SetSize({0.16f, 0.16f});

        auto* trigger = Make("Trigger", {-2, 1}, kEnemyLayer)->AddComponent<CircleCollider2D>();
        trigger->SetRadius(0.3f);
        trigger->SetTrigger(true);

        disabledBox = Make("Disabled", {2, 1}, kEnemyLayer)->AddComponent<BoxCollider2D>();
        disabledBox->SetEnabled(false);

        const std::array<Vector2, 6> outline = {Vector2{0, 0}, Vector2{2, 0}, Vector2{2, 1},
                                                Vector2{1, 1}, Vector2{1, 2}, Vector2{0, 2}};
        Make("Ledge", {-4, 3}, LayerMask::kGroundLayer)
            ->AddComponent<PolygonCollider2D>()
            ->SetPoints(outline);
    }

    GameObject* Make(std::string name, Vector2 position, int layer) {
        GameObject* object = GameObject::Create(std::move(name));
        object->transform().SetPosition(position);
        object->SetLayer(layer);
        return object;
    }

    Runtime runtime;
    GameObject* enemy = nullptr;
    BoxCollider2D* enemyBox = nullptr;
    BoxCollider2D* disabledBox = nullptr;
};

const LayerMask kGround = 1u << LayerMask::kGroundLayer;
const LayerMask kEnemies = 1u << kEnemyLayer;

struct CastCase {
    std::string name;
    std::function<RaycastHit2D()> cast;
    std::string object;  // empty: a miss
    float distance;
    Vector2 normal;
};

TEST_F(PhysicsQueryTest, FirstHitsOfCasts) {
    const CastCase cases[] = {
        {"ray down onto the floor",
         [] {
             return Physics2D::Raycast({0, 1}, {0, -1}, 5, kGround);
         },
         "Room",
         1,
         {0, 1}},
        {"ray ending exactly on the floor",
         [] {
             return Physics2D::Raycast({0, 1}, {0, -1}, 1, kGround);
         },
         "Room",
         1,
         {0, 1}},
        {"cast ending exactly touching the floor",
         [] {
             return Physics2D::CircleCast({0, 1}, 0.25f, {0, -1}, 0.75f, kGround);
         },
         "Room",
         0.75f,
         {0, 1}},
        {"bullet down onto the floor",
         [] {
             return Physics2D::CircleCast({0, 1}, 0.02f, {0, -3}, 5, kGround);
         },
         "Room",
         0.98f,
         {0, 1}},
        {"ray onto the wall of the chain",
         [] {
             return Physics2D::Raycast({4, 1}, {1, 0}, 5, kGround);
         },
         "Room",
         1,
         {-1, 0}},
        {"line cast short of the wall",
         [] {
             return Physics2D::Linecast({4, 1}, {4.9f, 1}, kGround);
         },
         "",
         0,
         {}},
        {"ray onto a face of the turned box",
         [] {
             return Physics2D::Raycast({0.02f, 1}, {0, 1}, 5, kEnemies);
         },
         "Enemy",
         1.02f - kHalfDiagonal,
         {kRootHalf, -kRootHalf}},
        {"mask leaves the box out",
         [] {
             return Physics2D::Raycast({0.02f, 1}, {0, 1}, 5, kGround);
         },
         "",
         0,
         {}},
        {"cast starting inside",
         [] {
             return Physics2D::CircleCast({0, 2}, 0.02f, {1, 0}, 3, kEnemies);
         },
         "Enemy",
         0,
         {-1, 0}},
        {"cast starting touching",
         [] {
             return Physics2D::CircleCast({0, 0.02f}, 0.02f, {0, 1}, 3, kGround);
         },
         "Room",
         0,
         {0, -1}},
        {"cast of length zero overlapping",
         [] {
             return Physics2D::CircleCast({0, 2}, 0.05f, {0, 1}, 0);
         },
         "Enemy",
         0,
         {0, -1}},
        {"cast of length zero in the open",
         [] {
             return Physics2D::CircleCast({0, 1}, 0.05f, {0, 1}, 0);
         },
         "",
         0,
         {}},
        {"trigger is hit",
         [] {
             return Physics2D::Raycast({-4, 1}, {1, 0}, 5, kEnemies);
         },
         "Trigger",
         1.7f,
         {-1, 0}},
        {"disabled box is passed through",
         [] {
             return Physics2D::Raycast({2, 3}, {0, -1}, 5);
         },
         "Room",
         3,
         {0, 1}},
        {"turned box cast lands on its corner",
         [] {
             return Physics2D::BoxCast({3, 1}, {0.16f, 0.16f}, 45, {0, -1}, 5);
         },
         "Room",
         1 - kHalfDiagonal,
         {0, 1}},
        {"ray over the polygon's notch meets its arm",
         [] {
             return Physics2D::Raycast({-2.5f, 4.5f}, {-1, 0}, 5, kGround);
         },
         "Ledge",
         0.5f,
         {1, 0}},
    };
    for (const CastCase& c : cases) {
        SCOPED_TRACE(c.name);
        RaycastHit2D hit = c.cast();
        if (c.object.empty()) {
            EXPECT_FALSE(hit) << "hit " << hit.gameObject()->name();
            continue;
        }
        ASSERT_TRUE(hit);
        EXPECT_EQ(hit.gameObject()->name(), c.object);
        EXPECT_NEAR(hit.distance, c.distance, kTolerance);
        EXPECT_NEAR(hit.normal.x, c.normal.x, kTolerance);
        EXPECT_NEAR(hit.normal.y, c.normal.y, kTolerance);
    }
}

// Above the room, a ray along y = 10.9 first enters the bounds of a 2x2 box turned by 45 degrees at
// (0, 10), but meets its face only at x = -(sqrt(2) - 0.9). Three like 0.2 boxes at (-1, 10.9), made
// after it, are met at x = -1.1, nearer than that face though their bounds come later.
TEST_F(PhysicsQueryTest, AFirstHitIsTheNearestSurfaceAndTheEarliestOfEqualColliders) {
    GameObject* diamond = Make("Diamond", {0, 10}, LayerMask::kGroundLayer);
    diamond->transform().SetRotation(45.0f);
    diamond->AddComponent<BoxCollider2D>()->SetSize({2, 2});
    for (const char* name : {"First", "Second", "Third"}) {
        Make(name, {-1, 10.9f}, LayerMask::kGroundLayer)
            ->AddComponent<BoxCollider2D>()
            ->SetSize({0.2f, 0.2f});
    }

    RaycastHit2D hit = Physics2D::Raycast({-10, 10.9f}, {1, 0}, 20, kGround);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.gameObject()->name(), "First");
    EXPECT_NEAR(hit.distance, 8.9f, kTolerance);
    EXPECT_NEAR(hit.normal.x, -1.0f, kTolerance);

    // Without the small boxes the face of the turned one is what the ray meets.
    for (const char* name : {"First", "Second", "Third"}) {
        GameObject::Find(name)->SetActive(false);
    }
    hit = Physics2D::Raycast({-10, 10.9f}, {1, 0}, 20, kGround);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.gameObject()->name(), "Diamond");
    EXPECT_NEAR(hit.distance, 10.0f - (std::sqrt(2.0f) - 0.9f), kTolerance);
    EXPECT_NEAR(hit.normal.x, -kRootHalf, kTolerance);
    EXPECT_NEAR(hit.normal.y, kRootHalf, kTolerance);
}

// The first unit of a ray from (-2, 10.9) reaches only the bounds of the turned box, whose face lies
// 1.49 on; a flat box at (-0.75, 10.9), out of that unit's reach, is met at 1.1, nearer.
TEST_F(PhysicsQueryTest, AFarHitNearTheStartOfALongCastGivesWayToANearerOneFurtherOn) {
    GameObject* diamond = Make("Diamond", {0, 10}, LayerMask::kGroundLayer);
    diamond->transform().SetRotation(45.0f);
    diamond->AddComponent<BoxCollider2D>()->SetSize({2, 2});
    Make("Flat", {-0.75f, 10.9f}, LayerMask::kGroundLayer)
        ->AddComponent<BoxCollider2D>()
        ->SetSize({0.3f, 0.1f});

    const RaycastHit2D hit = Physics2D::Raycast({-2, 10.9f}, {1, 0}, 20, kGround);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.gameObject()->name(), "Flat");
    EXPECT_NEAR(hit.distance, 1.1f, kTolerance);
}

TEST_F(PhysicsQueryTest, ARayThroughAPolygonsCornerHitsItThere) {
    // From the right and above onto the outer top corner (-2, 4) of the ledge's lower arm, and on into
    // the arm: without slack at the corner, rounding loses it between the two faces that meet there.
    RaycastHit2D hit = Physics2D::Raycast({1, 5.5f}, {-3, -1.5f}, 5, kGround);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.gameObject()->name(), "Ledge");
    EXPECT_NEAR(hit.distance, std::sqrt(11.25f), kTolerance);
    EXPECT_NEAR(hit.point.x, -2.0f, kTolerance);
    EXPECT_NEAR(hit.point.y, 4.0f, kTolerance);
    // Either face that meets at the corner may answer.
    const bool topFace = std::abs(hit.normal.x) < kTolerance && std::abs(hit.normal.y - 1) < kTolerance;
    const bool sideFace = std::abs(hit.normal.x - 1) < kTolerance && std::abs(hit.normal.y) < kTolerance;
    EXPECT_TRUE(topFace || sideFace) << hit.normal.x << "," << hit.normal.y;
}

TEST_F(PhysicsQueryTest, HitCarriesPointFractionAndObject) {
    RaycastHit2D hit = Physics2D::CircleCast({0, 1}, 0.02f, {0, -1}, 4, kGround);
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit.point.x, 0.0f, kTolerance);
    EXPECT_NEAR(hit.point.y, 0.0f, kTolerance);
    EXPECT_NEAR(hit.fraction, 0.98f / 4.0f, kTolerance);
    EXPECT_EQ(hit.collider->gameObject().layer(), LayerMask::kGroundLayer);
    EXPECT_EQ(hit.transform(), &hit.gameObject()->transform());

    RaycastHit2D inside = Physics2D::CircleCast({0.01f, 2}, 0.02f, {0, 1}, 3, kEnemies);
    EXPECT_EQ(inside.point, (Vector2{0.01f, 2}));
    EXPECT_EQ(inside.fraction, 0.0f);
}

TEST_F(PhysicsQueryTest, AllHitsAreSortedByDistanceOncePerCollider) {
    auto namesAndDistances = [](const std::vector<RaycastHit2D>& hits) {
        std::vector<std::pair<std::string, float>> found;
        for (const RaycastHit2D& hit : hits) {
            found.emplace_back(hit.gameObject()->name(), hit.distance);
        }
        return found;
    };
    // Through three of the ledge's pieces, then to the wall.
    auto throughLedge = namesAndDistances(Physics2D::RaycastAll({-4.5f, 3.5f}, {1, 0}, 20));
    ASSERT_EQ(throughLedge.size(), 2u);
    EXPECT_EQ(throughLedge[0].first, "Ledge");
    EXPECT_NEAR(throughLedge[0].second, 0.5f, kTolerance);
    EXPECT_EQ(throughLedge[1].first, "Room");
    EXPECT_NEAR(throughLedge[1].second, 9.5f, kTolerance);
    // Past the trigger and through the disabled box to the wall.
    auto throughTrigger = namesAndDistances(Physics2D::LinecastAll({-4.5f, 1}, {6, 1}));
    ASSERT_EQ(throughTrigger.size(), 2u);
    EXPECT_EQ(throughTrigger[0].first, "Trigger");
    EXPECT_NEAR(throughTrigger[0].second, 2.2f, kTolerance);
    EXPECT_EQ(throughTrigger[1].first, "Room");

    std::vector<RaycastHit2D> reused(8);
    Physics2D::CircleCastAll({-4, 1}, 0.02f, {1, 0}, 20, kEnemies, reused);
    ASSERT_EQ(reused.size(), 1u);
    EXPECT_EQ(reused[0].gameObject()->name(), "Trigger");
}

TEST_F(PhysicsQueryTest, AllHitsIntoAReusedBufferAllocateNothingAndKeepWorldOrderAtEqualDistances) {
    // Starts inside both the floor and the trigger: two hits at distance 0.
    auto cast = [](std::vector<RaycastHit2D>& hits) {
        Physics2D::CircleCastAll({-2, 0.4f}, 0.5f, {1, 0}, 1, LayerMask::Everything(), hits);
    };
    std::vector<RaycastHit2D> reused;
    cast(reused);
    AllocationCounter allocations;
    cast(reused);
    const int64_t made = allocations.count();
    EXPECT_EQ(made, 0);
    ASSERT_EQ(reused.size(), 2u);
    EXPECT_EQ(reused[0].gameObject()->name(), "Room");
    EXPECT_EQ(reused[1].gameObject()->name(), "Trigger");
}

TEST_F(PhysicsQueryTest, OverlapsOfPointsCirclesAndTurnedBoxes) {
    EXPECT_EQ(Physics2D::OverlapPoint({0, 2}), enemyBox);
    EXPECT_EQ(Physics2D::OverlapPoint({0, 2}, kGround), nullptr);
    EXPECT_EQ(Physics2D::OverlapPoint({-2.5f, 4.5f}), nullptr) << "the notch of the ledge is open";
    // Above the turned box's top corner: a box turned like it reaches down to it, an upright one not.
    Vector2 above{0, 2 + kHalfDiagonal + 0.035f};
    EXPECT_EQ(Physics2D::OverlapBox(above, {0.06f, 0.06f}, 45), enemyBox);
    EXPECT_EQ(Physics2D::OverlapBox(above, {0.06f, 0.06f}, 0), nullptr);
    EXPECT_EQ(Physics2D::OverlapCircle({0, 2 + kHalfDiagonal + 0.02f}, 0.02f), enemyBox) << "touching";

    std::vector<Collider2D*> near = Physics2D::OverlapCircleAll({-1, 1}, 1.4f);
    ASSERT_EQ(near.size(), 3u);  // floor, box and trigger, in the order they entered the world
    EXPECT_EQ(near[0]->name(), "Room");
    EXPECT_EQ(near[1], enemyBox);
    EXPECT_EQ(near[2]->name(), "Trigger");
    EXPECT_EQ(Physics2D::OverlapCircleAll({-1, 1}, 1.4f, kEnemies).size(), 2u);
}

TEST_F(PhysicsQueryTest, DisabledAndInactiveCollidersAreNeverHit) {
    EXPECT_EQ(Physics2D::OverlapPoint({2, 1}), nullptr);
    disabledBox->SetEnabled(true);
    EXPECT_EQ(Physics2D::OverlapPoint({2, 1}), disabledBox);
    disabledBox->gameObject().SetActive(false);
    EXPECT_EQ(Physics2D::OverlapPoint({2, 1}), nullptr);
    EXPECT_FALSE(Physics2D::Raycast({2, 3}, {0, -1}, 5, kEnemies));
    disabledBox->gameObject().SetActive(true);
    EXPECT_EQ(Physics2D::Raycast({2, 3}, {0, -1}, 5, kEnemies).collider, disabledBox);
}

TEST_F(PhysicsQueryTest, CollidersFollowTheirTransformAndGeometry) {
    enemy->transform().SetPosition(Vector2{1, 2});
    enemy->transform().SetRotation(0.0f);
    runtime.Step();
    EXPECT_EQ(Physics2D::OverlapPoint({0, 2}), nullptr);
    RaycastHit2D hit = Physics2D::Raycast({1, 1}, {0, 1}, 5, kEnemies);
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit.distance, 0.92f, kTolerance);

    enemyBox->SetSize({0.16f, 0.5f});  // a size change counts at once
    EXPECT_NEAR(Physics2D::Raycast({1, 1}, {0, 1}, 5, kEnemies).distance, 0.75f, kTolerance);

    enemy->transform().SetPosition(Vector2{3, 2});
    Physics2D::SyncTransforms();
    EXPECT_EQ(Physics2D::OverlapPoint({3, 2}), enemyBox);
}

TEST_F(PhysicsQueryTest, BadDistancesAreRefused) {
    EXPECT_FALSE(Physics2D::Raycast({0, 1}, {0, -1}, -1.0f));
    EXPECT_FALSE(Physics2D::Raycast({0, 1}, {0, -1}, std::nanf("")));
    EXPECT_EQ(LayerMask::GetMask({"Ground", "Enemy", "NoSuchLayer"}).value, kGround.value | kEnemies.value);
    EXPECT_EQ(LayerMask::NameToLayer("NoSuchLayer"), -1);
    EXPECT_FALSE(LayerMask::SetLayerName(kEnemyLayer + 1, "Ground"));
    EXPECT_FALSE(LayerMask::SetLayerName(LayerMask::kLayerCount, "Outside"));
}

TEST_F(PhysicsQueryTest, ACollidersMoveByCodeIsSeenByTheNextQueryOfTheSameStep) {
    EXPECT_EQ(Physics2D::OverlapPoint({0, 2}), enemyBox);
    enemy->transform().SetPosition({3, 3});
    EXPECT_EQ(Physics2D::OverlapPoint({0, 2}), nullptr);
    EXPECT_EQ(Physics2D::OverlapPoint({3, 3}), enemyBox);
    enemy->transform().Translate({0.5f, 0});
    EXPECT_EQ(Physics2D::OverlapPoint({3.5f, 3}), enemyBox);
}

// Objects without colliders are passed over when they move, so what counts is each object's own tally.
TEST_F(PhysicsQueryTest, AMoveReachesTheCollidersOfChildrenAndThoseLeftEnabledBesideADisabledOne) {
    GameObject* carrier = Make("Carrier", {-3, -3}, kEnemyLayer);
    auto* riderBox = GameObject::Create("Rider", carrier)->AddComponent<BoxCollider2D>();
    EXPECT_EQ(Physics2D::OverlapPoint({-3, -3}), riderBox);
    carrier->transform().SetPosition({3, -3});
    EXPECT_EQ(Physics2D::OverlapPoint({3, -3}), riderBox);

    auto* ring = disabledBox->gameObject().AddComponent<CircleCollider2D>();
    disabledBox->SetEnabled(true);
    disabledBox->SetEnabled(false);
    disabledBox->transform().SetPosition({2, -2});
    EXPECT_EQ(Physics2D::OverlapPoint({2, -2}), ring);
}

}  // namespace
}  // namespace engine
