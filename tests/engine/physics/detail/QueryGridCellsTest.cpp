// The broad phase walks the cells of a small query at once, with its cells taken in float, and every
// other query by the general reckoning in double: both must keep exactly the pieces whose grown bounds
// touch the query's, in world order. The queries here stand still, so every walk keeps just those, and
// their bounds lie on cell lines, on the pieces' grown bounds, a float step to either side of them, on
// negative zero, and far enough out that float steps span many cells.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/detail/PhysicsWorld.h"
#include "engine/physics/detail/QueryGrid.h"
#include "tests/engine/physics/detail/GridTestBox.h"

namespace engine::detail {
namespace {

ShapeBounds GrownBounds(const ConvexShape& piece) {
    const Vector2 margin{QueryGrid::kMargin, QueryGrid::kMargin};
    const ShapeBounds bounds = BoundsOf(piece);
    return {bounds.min - margin, bounds.max + margin};
}

bool Touch(const ShapeBounds& a, const ShapeBounds& b) {
    return a.min.x <= b.max.x && b.min.x <= a.max.x && a.min.y <= b.max.y && b.min.y <= a.max.y;
}

struct Found {
    const Collider2D* collider;
    int piece;
    bool operator==(const Found&) const = default;
};

class QueryGridCellsTest : public testing::Test {
protected:
    void Add(Vector2 position, Vector2 size) { boxes.push_back(GridTestBox("Box", position, size)); }

    // Every coordinate a query's bounds take: cell lines, the pieces' grown bounds, and a float step
    // to either side of each.
    std::vector<float> Coordinates() const {
        std::vector<float> lines{-0.0f, 3e8f, 7e8f};
        for (int line = -3; line <= 3; ++line) {
            lines.push_back(static_cast<float>(line));
        }
        for (const BoxCollider2D* box : boxes) {
            const ShapeBounds grown = GrownBounds(box->worldPieces().front());
            lines.insert(lines.end(), {grown.min.x, grown.min.y, grown.max.x, grown.max.y});
        }
        std::vector<float> coordinates;
        for (float line : lines) {
            constexpr float kInfinity = std::numeric_limits<float>::infinity();
            coordinates.insert(coordinates.end(),
                               {std::nextafter(line, -kInfinity), line, std::nextafter(line, kInfinity)});
        }
        return coordinates;
    }

    std::vector<Found> Expected(const ShapeBounds& query) const {
        std::vector<Found> found;
        for (const BoxCollider2D* box : boxes) {
            if (Touch(GrownBounds(box->worldPieces().front()), query)) {
                found.push_back({box, 0});
            }
        }
        return found;
    }

    static std::vector<Found> Collected(const ShapeBounds& query) {
        std::vector<Found> found;
        for (const Candidate& candidate : PhysicsWorld::Instance().Candidates({query, Vector2::Zero()})) {
            found.push_back({candidate.collider, candidate.piece});
        }
        return found;
    }

    // Queries a cell or two across, each side from the coordinates near the other, and some wider.
    void ExpectEveryQueryFindsWhatItTouches() {
        Physics2D::SyncTransforms();
        const std::vector<float> coordinates = Coordinates();
        std::mt19937 random(5);
        std::uniform_int_distribution<size_t> pick(0, coordinates.size() - 1);
        std::uniform_real_distribution<float> width(0.0f, 2.5f);
        for (int query = 0; query < 20000; ++query) {
            const Vector2 corner{coordinates[pick(random)], coordinates[pick(random)]};
            const bool onLines = query % 2 == 0;
            const Vector2 other = onLines ? Vector2{coordinates[pick(random)], coordinates[pick(random)]}
                                          : corner + Vector2{width(random), width(random)};
            const Vector2 min{std::min(corner.x, other.x), std::min(corner.y, other.y)};
            const Vector2 max{std::max(corner.x, other.x), std::max(corner.y, other.y)};
            const ShapeBounds bounds{min, max};
            ASSERT_EQ(Collected(bounds), Expected(bounds))
                << "query " << min.x << ", " << min.y << " to " << max.x << ", " << max.y;
        }
    }

    Runtime runtime;
    std::vector<BoxCollider2D*> boxes;
};

// Boxes within a cell, across cell lines and corners, on both sides of zero, and far out, where a float
// step is 32 or 64 units.
TEST_F(QueryGridCellsTest, QueriesOfAWorldOfManyPiecesFindWhatTheirBoundsTouch) {
    Add({0.5f, 0.5f}, {0.5f, 0.5f});
    Add({1.51f, 0.5f}, {1.0f, 0.5f});
    ASSERT_EQ(GrownBounds(boxes.back()->worldPieces().front()).min.x, 1.0f)
        << "its grown left side lies on x = 1";
    Add({-0.5f, -0.5f}, {0.8f, 0.8f});
    Add({0, 0}, {0.2f, 0.2f});
    Add({-1.25f, 1.0f}, {0.5f, 1.8f});
    Add({2.0f, -2.0f}, {0.25f, 0.25f});
    Add({3e8f, 0}, {0.5f, 0.5f});
    Add({7e8f, 0.5f}, {0.5f, 0.5f});
    ExpectEveryQueryFindsWhatItTouches();
}

// With three pieces a query over four cells walks every piece instead, and one over two still walks its
// cells: the line lies between them.
TEST_F(QueryGridCellsTest, QueriesOfAWorldOfThreePiecesFindWhatTheirBoundsTouch) {
    Add({0.5f, 0.5f}, {0.5f, 0.5f});
    Add({1.6f, 0.5f}, {1.0f, 0.5f});
    Add({-0.5f, -0.5f}, {0.8f, 0.8f});
    ExpectEveryQueryFindsWhatItTouches();
}

}  // namespace
}  // namespace engine::detail
