// The exact narrow phase on its own: times of impact, normals and points of sweeps, overlaps at the
// game's small sizes, and the convex pieces of outlines.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/physics/detail/PolygonPieces.h"
#include "engine/physics/detail/ShapeCast.h"

namespace engine::detail {
namespace {

// Checks CastShape, Overlaps and PolygonPieces by calling them directly on circles, boxes,
// segments and outlines, with no runtime or world around them. Sweeps and overlaps run mostly from
// tables of named cases whose expected values follow from plain geometry, while starts in contact
// and small gaps have tests of their own. A circle of radius 0 stands for a point, so the same
// calls also cover rays and point queries, and the tests of polygon pieces use such points to ask
// Overlaps what the pieces cover.
constexpr float kTolerance = 1e-5f;

struct CastCase {
    std::string name;
    ConvexShape moving;
    Vector2 translation;
    ConvexShape target;
    // The share of the translation travelled at first contact, from 0 to 1 with the end included.
    std::optional<float> fraction;  // none: a miss
    // Points out of the target towards the side the moving shape comes from, so the wall gives (0,
    // -1) from below and (0, 1) from above.
    Vector2 normal;
    // Lies on the target's outline, not at the centre of the moving shape.
    Vector2 point;
};

const ConvexShape kWall = SegmentShape({-1.0f, 1.0f}, {1.0f, 1.0f});
// Spans x -0.5 to 0.5 and y 1.5 to 2.5, so a shape coming up from the origin meets its lower face
// at 1.5.
const ConvexShape kUnitBox = BoxShape({0.0f, 2.0f}, {1.0f, 1.0f}, 0.0f);

// Failure messages name the case instead of dumping its bytes.
void PrintTo(const CastCase& c, std::ostream* out) {
    *out << c.name;
}

class CastShapeTest : public testing::TestWithParam<CastCase> {};

TEST_P(CastShapeTest, FindsTheFirstContact) {
    const CastCase& c = GetParam();
    std::optional<CastContact> contact = CastShape(c.moving, c.translation, c.target);
    // Has to stop the test on a mismatch, since the lines below read both optionals.
    ASSERT_EQ(contact.has_value(), c.fraction.has_value());
    if (!contact) {
        return;
    }
    // The table holds only sweeps that begin apart; in an overlapping start the fraction would say
    // nothing about the time of impact.
    ASSERT_FALSE(contact->startsOverlapping);
    SCOPED_TRACE(testing::Message() << "got fraction " << contact->fraction << " normal " << contact->normal.x
                                    << "," << contact->normal.y << " point " << contact->point.x << ","
                                    << contact->point.y);
    EXPECT_NEAR(contact->fraction, *c.fraction, kTolerance);
    EXPECT_NEAR(contact->normal.x, c.normal.x, kTolerance);
    EXPECT_NEAR(contact->normal.y, c.normal.y, kTolerance);
    EXPECT_NEAR(contact->point.x, c.point.x, kTolerance);
    EXPECT_NEAR(contact->point.y, c.point.y, kTolerance);
}

// The distance from the centre of a 0.16 box to its corner, about 0.113. Turned by 45 degrees the
// box reaches this far straight up, against 0.08 unturned.
const float kDiagonal = 0.16f * std::sqrt(2.0f) / 2.0f;

INSTANTIATE_TEST_SUITE_P(
    Table, CastShapeTest,
    testing::Values(
        CastCase{"RayOntoWallFace", CircleShape({0, 0}, 0), {0, 4}, kWall, 0.25f, {0, -1}, {0, 1}},
        CastCase{"RayOntoWallFromBehind", CircleShape({0, 2}, 0), {0, -2}, kWall, 0.5f, {0, 1}, {0, 1}},
        CastCase{"RayStopsShortOfWall", CircleShape({0, 0}, 0), {0, 0.99f}, kWall, std::nullopt, {}, {}},
        CastCase{"RayEndsExactlyOnWallFace", CircleShape({0, 0}, 0), {0, 1}, kWall, 1.0f, {0, -1}, {0, 1}},
        CastCase{"RayEndsExactlyOnCircle",
                 CircleShape({-1.5f, 0}, 0),
                 {1, 0},
                 CircleShape({0, 0}, 0.5f),
                 1.0f,
                 {-1, 0},
                 {-0.5f, 0}},
        CastCase{
            "SlantedRayEndsExactlyOnWallEnd", CircleShape({-3, -1}, 0), {4, 2}, kWall, 1.0f, {0, -1}, {1, 1}},
        CastCase{"RayThroughTheBoxAroundACircleMissesIt",
                 CircleShape({0, 0.95f}, 0),
                 {0.95f, -0.95f},
                 CircleShape({0, 0}, 0.5f),
                 std::nullopt,
                 {},
                 {}},
        CastCase{"RayAlongsideWallMisses", CircleShape({-2, 0.5f}, 0), {4, 0}, kWall, std::nullopt, {}, {}},
        CastCase{"BulletOntoWallFace", CircleShape({0, 0}, 0.02f), {0, 2}, kWall, 0.49f, {0, -1}, {0, 1}},
        CastCase{"BulletOntoWallEnd", CircleShape({2, 1}, 0.02f), {-2, 0}, kWall, 0.49f, {1, 0}, {1, 1}},
        CastCase{"BulletGrazesWallEndCorner",
                 CircleShape({1.01f, 0}, 0.02f),
                 {0, 2},
                 kWall,
                 (1.0f - std::sqrt(0.02f * 0.02f - 0.01f * 0.01f)) / 2.0f,
                 {0.5f, -std::sqrt(0.75f)},
                 {1, 1}},
        CastCase{"BulletPassesWallEnd", CircleShape({1.03f, 0}, 0.02f), {0, 2}, kWall, std::nullopt, {}, {}},
        CastCase{"RayOntoCircle",
                 CircleShape({-3, 0}, 0),
                 {6, 0},
                 CircleShape({0, 0}, 0.5f),
                 2.5f / 6.0f,
                 {-1, 0},
                 {-0.5f, 0}},
        CastCase{"BulletOntoBoxCornerMeetsItsFace",
                 CircleShape({-1, 1.5f}, 0.01f),
                 {2, 0},
                 kUnitBox,
                 0.49f / 2.0f,
                 {-1, 0},
                 {-0.5f, 1.5f}},
        CastCase{"RayOntoTurnedBoxFace",
                 CircleShape({-0.02f, 0}, 0),
                 {0, 1},
                 BoxShape({0, 0.5f}, {0.16f, 0.16f}, 45),
                 0.52f - kDiagonal,
                 {-std::sqrt(0.5f), -std::sqrt(0.5f)},
                 {-0.02f, 0.52f - kDiagonal}},
        CastCase{"BoxFaceOntoBoxFaceMeetsInTheMiddleOfTheShare",
                 BoxShape({0.3f, 0}, {0.16f, 0.16f}, 0),
                 {0, 2},
                 kUnitBox,
                 (1.5f - 0.08f) / 2.0f,
                 {0, -1},
                 {0.3f, 1.5f}},
        CastCase{"TurnedBoxCornerOntoWall",
                 BoxShape({0, 0}, {0.16f, 0.16f}, 45),
                 {0, 2},
                 kWall,
                 (1.0f - kDiagonal) / 2.0f,
                 {0, -1},
                 {0, 1}},
        CastCase{"BoxOntoCircle",
                 BoxShape({0, 0}, {0.2f, 0.2f}, 0),
                 {0, 3},
                 CircleShape({0, 2}, 0.5f),
                 (2.0f - 0.5f - 0.1f) / 3.0f,
                 {0, -1},
                 {0, 1.5f}}),
    [](const testing::TestParamInfo<CastCase>& info) { return info.param.name; });

TEST(CastShapeStart, OverlapOrTouchAtTheStartIsReportedAsSuch) {
    const ConvexShape startsInside = CircleShape({0, 2}, 0.02f);
    // The top of the circle is at 0.98 + 0.02 = 1, exactly the height of the wall, and the sweep
    // presses into it.
    const ConvexShape startsTouching = CircleShape({0, 0.98f}, 0.02f);
    std::optional<CastContact> inside = CastShape(startsInside, {0, 1}, kUnitBox);
    ASSERT_TRUE(inside.has_value());
    EXPECT_TRUE(inside->startsOverlapping);
    EXPECT_EQ(inside->fraction, 0.0f);
    std::optional<CastContact> touching = CastShape(startsTouching, {0, 1}, kWall);
    ASSERT_TRUE(touching.has_value());
    EXPECT_TRUE(touching->startsOverlapping);
    // A translation of zero length from a place clear of the wall gives no contact at all.
    EXPECT_FALSE(CastShape(CircleShape({0, 0}, 0.02f), {0, 0}, kWall).has_value());
}

// The unit box's top face is at y 2.5 and its right face at x 0.5.
TEST(CastShapeStart, AShapeOnlyTouchingASurfaceCastsOffItOrAlongItButNotIntoIt) {
    struct Case {
        const char* name;
        ConvexShape moving;
        Vector2 translation;
        bool overlaps;
    };
    // What decides for a touching shape is the translation measured along the face's outward
    // normal. On the top face (1, 0.1) leaves and (1, -0.1) presses in, while a move of 0 along
    // the normal counts as sliding. The sunk circle is 0.005 deep, beyond mere touching, so it
    // overlaps even when it moves straight out.
    const Case cases[] = {
        {"RayOffTheTopFace", CircleShape({0, 2.5f}, 0), {0, 1}, false},
        {"RayAlongTheTopFace", CircleShape({0.2f, 2.5f}, 0), {-1, 0}, false},
        {"RayOffTheTopFaceAtAShallowAngle", CircleShape({0, 2.5f}, 0), {3, 0.1f}, false},
        {"RayIntoTheTopFace", CircleShape({0, 2.5f}, 0), {0.3f, -1}, true},
        {"RayOffTheCornerOutward", CircleShape({0.5f, 2.5f}, 0), {1, 1}, false},
        {"CircleRestingOnTheTopFaceLifting", CircleShape({0, 2.51f}, 0.01f), {1, 0.1f}, false},
        {"CircleRestingOnTheTopFacePressing", CircleShape({0, 2.51f}, 0.01f), {1, -0.1f}, true},
        {"CircleSunkIntoTheTopFace", CircleShape({0, 2.505f}, 0.01f), {0, 1}, true},
        {"CircleOnTheRightFaceLeaving", CircleShape({0.52f, 2.0f}, 0.02f), {1, 0}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::optional<CastContact> contact = CastShape(c.moving, c.translation, kUnitBox);
        // A shape that leaves or slides has nothing else in its way, so the right answer is no
        // contact rather than one with a later fraction.
        ASSERT_EQ(contact.has_value(), c.overlaps);
        if (contact) {
            EXPECT_TRUE(contact->startsOverlapping);
        }
    }
}

// A circle moving straight at a face from a gap before it: no gap is an overlap from the start, any
// other a contact after exactly that gap with the face's exact outward normal, on every side and away
// from the origin as well as near it. Every coordinate is a sum of powers of two that a float holds
// exactly.
TEST(CastShapeStart, AGapBeforeAFaceIsCrossedBeforeTheContact) {
    constexpr float kRadius = 0.0625f;
    const Vector2 sides[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
    // At 96 neighbouring floats lie 2^-17 apart, so the smallest gap, 2^-15, is only four such
    // steps wide there.
    for (Vector2 centre : {Vector2{0, 0}, Vector2{96, -64}}) {
        const ConvexShape box = BoxShape(centre, {1.0f, 1.0f}, 0.0f);
        for (Vector2 side : sides) {
            for (float gap : {0.0f, 0x1p-15f, 0x1p-12f, 0x1p-5f, 0.25f}) {
                SCOPED_TRACE(testing::Message() << "centre " << centre.x << "," << centre.y << " side "
                                                << side.x << "," << side.y << " gap " << gap);
                // Half the box, the radius and the gap add up to the distance of the centres. For
                // side (1, 0) and gap 0.25 at the origin the circle starts at x = 0.8125.
                const Vector2 start = centre + side * (0.5f + kRadius + gap);
                // The translation has length 1, which makes the expected fraction equal to the gap
                // itself.
                std::optional<CastContact> contact = CastShape(CircleShape(start, kRadius), -side, box);
                ASSERT_TRUE(contact.has_value());
                EXPECT_EQ(contact->startsOverlapping, gap == 0.0f);
                if (gap > 0.0f) {
                    // The tolerance stays below the smallest gap, about 3.05e-5, so a fraction of
                    // 0 can't pass for it.
                    EXPECT_NEAR(contact->fraction, gap, 2e-5f);
                    EXPECT_EQ(contact->normal, side);
                }
            }
        }
    }
}

struct OverlapCase {
    std::string name;
    ConvexShape a;
    ConvexShape b;
    bool overlaps;
};

// GoogleTest finds this overload through the argument's type, so it has to stay in the namespace
// of OverlapCase.
void PrintTo(const OverlapCase& c, std::ostream* out) {
    *out << c.name;
}

class OverlapTest : public testing::TestWithParam<OverlapCase> {};

// Asks in both orders, because the answer must not depend on which shape is passed first.
TEST_P(OverlapTest, AgreesBothWays) {
    const OverlapCase& c = GetParam();
    EXPECT_EQ(Overlaps(c.a, c.b), c.overlaps);
    EXPECT_EQ(Overlaps(c.b, c.a), c.overlaps);
}

// Touching counts as overlap: the bullet at 0.98 reaches the wall at 1, the one at 0.979 stops
// 0.001 short. The small circle's lowest point is 0.001 below kDiagonal, so the corner of the
// turned box reaches it and the flat top of the unturned one at 0.08 does not. The box inside the
// box shows that containment counts even where no edges cross.
INSTANTIATE_TEST_SUITE_P(
    Table, OverlapTest,
    testing::Values(OverlapCase{"PointInsideBox", CircleShape({0.2f, 2.2f}, 0), kUnitBox, true},
                    OverlapCase{"PointOnBoxEdge", CircleShape({0.5f, 2.0f}, 0), kUnitBox, true},
                    OverlapCase{"PointOutsideBox", CircleShape({0.51f, 2.0f}, 0), kUnitBox, false},
                    OverlapCase{"BulletTouchingWall", CircleShape({0, 0.98f}, 0.02f), kWall, true},
                    OverlapCase{"BulletJustOffWall", CircleShape({0, 0.979f}, 0.02f), kWall, false},
                    OverlapCase{"TurnedBoxCornerReachesCircle", BoxShape({0, 0}, {0.16f, 0.16f}, 45),
                                CircleShape({0, kDiagonal + 0.049f}, 0.05f), true},
                    OverlapCase{"UnturnedBoxFallsShortOfCircle", BoxShape({0, 0}, {0.16f, 0.16f}, 0),
                                CircleShape({0, kDiagonal + 0.049f}, 0.05f), false},
                    OverlapCase{"BoxInsideBox", BoxShape({0, 2}, {0.06f, 0.06f}, 30), kUnitBox, true},
                    OverlapCase{"CrossingSegments", SegmentShape({-1, 0}, {1, 0}),
                                SegmentShape({0, -1}, {0, 1}), true},
                    OverlapCase{"ParallelSegments", SegmentShape({-1, 0}, {1, 0}),
                                SegmentShape({-1, 0.01f}, {1, 0.01f}), false}),
    [](const testing::TestParamInfo<OverlapCase>& info) { return info.param.name; });

TEST(PolygonPieces, ConvexOutlineStaysOnePieceInEitherWinding) {
    const std::array<Vector2, 4> clockwise = {Vector2{0, 0}, Vector2{0, 1}, Vector2{1, 1}, Vector2{1, 0}};
    std::vector<ConvexShape> pieces = PolygonPieces(clockwise);
    ASSERT_EQ(pieces.size(), 1u);
    // All four corners are kept and none is added, so a convex outline isn't cut up.
    EXPECT_EQ(pieces[0].count, 4);
    EXPECT_TRUE(Overlaps(CircleShape({0.5f, 0.5f}, 0), pieces[0]));
}

TEST(PolygonPieces, ConcaveOutlineCoversItsInsideButNotItsNotch) {
    // An L: the square [0,2]x[0,2] without its top right quarter, with a straight corner at (1, 0).
    const std::array<Vector2, 7> outline = {Vector2{0, 0}, Vector2{1, 0}, Vector2{2, 0}, Vector2{2, 1},
                                            Vector2{1, 1}, Vector2{1, 2}, Vector2{0, 2}};
    std::vector<ConvexShape> pieces = PolygonPieces(outline);
    // How many pieces the outline is cut into is left open; only the area they cover together is
    // checked.
    ASSERT_FALSE(pieces.empty());
    // A point counts as covered when at least one piece holds it, and as touching is overlap,
    // points on a seam between pieces count too.
    auto covered = [&pieces](Vector2 point) {
        for (const ConvexShape& piece : pieces) {
            if (Overlaps(CircleShape(point, 0), piece)) {
                return true;
            }
        }
        return false;
    };
    for (Vector2 inside :
         {Vector2{0.5f, 0.5f}, Vector2{1.5f, 0.5f}, Vector2{0.5f, 1.5f}, Vector2{0.9f, 0.9f}}) {
        EXPECT_TRUE(covered(inside)) << inside.x << "," << inside.y;
    }
    // The middle of the missing quarter lies on the line from (2, 1) to (1, 2), so even the convex
    // hull of the outline would touch it and fail here.
    EXPECT_FALSE(covered({1.5f, 1.5f}));
    // Two points enclose no area, so there is nothing to cut into pieces.
    EXPECT_TRUE(PolygonPieces(std::array<Vector2, 2>{Vector2{0, 0}, Vector2{1, 0}}).empty());
}

TEST(PolygonPieces, OutlinesThatCrossOrTouchThemselvesGiveNoPieces) {
    // The edges (0, 0) to (1, 1) and (1, 0) to (0, 1) cross at (0.5, 0.5).
    const std::array<Vector2, 4> bowTie = {Vector2{0, 0}, Vector2{1, 1}, Vector2{1, 0}, Vector2{0, 1}};
    // The spike down to (1, -1) cuts the bottom edge twice, at x = 4/3 on its way down and at x =
    // 2/3 on its way back up.
    const std::array<Vector2, 5> crossedArm = {Vector2{0, 0}, Vector2{2, 0}, Vector2{2, 2}, Vector2{1, -1},
                                               Vector2{0, 2}};
    // The corner (1, 0) of the second notch rests on the bottom edge.
    const std::array<Vector2, 6> touching = {Vector2{0, 0},    Vector2{2, 0}, Vector2{2, 2},
                                             Vector2{1.5f, 2}, Vector2{1, 0}, Vector2{0, 2}};
    EXPECT_TRUE(PolygonPieces(bowTie).empty());
    EXPECT_TRUE(PolygonPieces(crossedArm).empty());
    EXPECT_TRUE(PolygonPieces(touching).empty());
}

}  // namespace
}  // namespace engine::detail
