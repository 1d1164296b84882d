// Grid building, line tests and A* with 8 neighbours. Diagonal steps need both side cells walkable,
// so paths never squeeze between two shapes that touch only at a corner; ties break on cell index,
// which makes every search repeat exactly.
#include "engine/nav/NavGrid.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <queue>
#include <string>

#include "engine/core/ProcessState.h"

namespace engine {
namespace {

// Turns boxes and segments into a grid of walkable flags and answers point, line and path queries
// over it. Build checks the settings, starts with every cell walkable and lets Block clear the
// cells that shapes touch; the queries are const and only read those flags. FindPath snaps both
// ends to walkable cells, has SearchCells run A* between them, turns the cells into points and
// lets Shortened drop the points that IsLineClear shows to be needless. Search and line test share
// one corner rule, so shortening cannot bring back a squeeze the search refused.
constexpr float kDiagonalCost = 1.41421356f;
// Compared with fractions of the segment's length, not with world units, since the crossings in
// IsLineClear run from 0 at a to 1 at b.
constexpr float kCornerTolerance = 1e-5f;

// A zero-width interval (a flat box) touches when it lies within the other, ends included.
bool IntervalsOverlap(float aMin, float aMax, float bMin, float bMax) {
    // Intervals with width must truly overlap: [1, 2] against [2, 3] gives false, so a box flush
    // with a grown cell leaves it walkable. Flat [2, 2] against [2, 3] gives true.
    if (aMin == aMax) {
        return aMin >= bMin && aMin <= bMax;
    }
    return aMin < bMax && aMax > bMin;
}

// Liang-Barsky clipping against the closed box: a segment along a cell's side blocks both cells,
// so no path can cross a wall of zero thickness.
bool SegmentTouchesBox(Vector2 a, Vector2 b, Vector2 low, Vector2 high) {
    float enter = 0.0f;
    float leave = 1.0f;
    const float starts[] = {a.x, a.y};
    const float deltas[] = {b.x - a.x, b.y - a.y};
    const float lows[] = {low.x, low.y};
    const float highs[] = {high.x, high.y};
    for (int axis = 0; axis < 2; ++axis) {
        // A segment parallel to this axis would divide by zero below; it either lies within the
        // slab for its whole length or misses the box.
        if (deltas[axis] == 0.0f) {
            if (starts[axis] < lows[axis] || starts[axis] > highs[axis]) {
                return false;
            }
            continue;
        }
        float t0 = (lows[axis] - starts[axis]) / deltas[axis];
        float t1 = (highs[axis] - starts[axis]) / deltas[axis];
        enter = std::max(enter, std::min(t0, t1));
        leave = std::min(leave, std::max(t0, t1));
        // Equality passes, so a segment that meets the box in a single point still touches it.
        if (enter > leave) {
            return false;
        }
    }
    return true;
}

// Cheapest cost over open ground, in cell steps. For dx 3 and dy 1 it is 4 - 0.586 = 3.414, one
// diagonal and two straight steps. Blocked cells only lengthen a path, so it serves A* as a lower
// bound.
float OctileDistance(int dx, int dy) {
    int straight = std::abs(dx);
    int across = std::abs(dy);
    return static_cast<float>(straight + across) +
           (kDiagonalCost - 2.0f) * static_cast<float>(std::min(straight, across));
}

std::shared_ptr<const NavGrid>& CurrentGrid() {
    static ProcessLocal<std::shared_ptr<const NavGrid>> grid(ProcessState::Lifetime::Runtime);
    return grid.Get();
}

}  // namespace

NavGrid::NavGrid(const NavGridSettings& settings, int columnCount, int rowCount)
    : origin(settings.minimum),
      cell(settings.cellSize),
      columns(columnCount),
      rows(rowCount),
      walkable(static_cast<size_t>(columnCount) * rowCount, true) {}

IoResult<NavGrid> NavGrid::Build(const NavGridSettings& settings, std::span<const NavBox> boxes,
                                 std::span<const NavSegment> segments) {
    Vector2 extent = settings.maximum - settings.minimum;
    // The negated comparisons here and below also reject NaN, which fails every comparison.
    if (!(extent.x > 0.0f && extent.y > 0.0f)) {
        return IoStatus::Failure("navigation grid: the rectangle is empty");
    }
    if (!(settings.cellSize > 0.0f) || !(settings.agentRadius >= 0.0f)) {
        return IoStatus::Failure("navigation grid: cell size must be positive and agent radius not negative");
    }
    // Rounding up covers the whole rectangle, so the last column or row may reach past the maximum
    // corner: an extent of 1.02 with cells of 0.05 gives 20.4, hence 21 columns.
    double columnCount = std::ceil(extent.x / settings.cellSize);
    double rowCount = std::ceil(extent.y / settings.cellSize);
    // Checked in double before the casts below, so an oversized or infinite count never reaches
    // int; within the limit each cell index fits an int too.
    if (!(columnCount * rowCount <= kMaximumCells)) {
        return IoStatus::Failure("navigation grid: " + std::to_string(columnCount * rowCount) +
                                 " cells exceed the limit of " + std::to_string(kMaximumCells));
    }
    NavGrid grid(settings, static_cast<int>(columnCount), static_cast<int>(rowCount));
    grid.Block(boxes, segments, settings.agentRadius);
    return grid;
}

// Grows the cells by the radius instead of the shapes, which gives the same answer for boxes.
// Flags only go from true to false, so overlapping shapes and their order make no difference.
void NavGrid::Block(std::span<const NavBox> boxes, std::span<const NavSegment> segments, float radius) {
    auto blockTouched = [this, radius](Vector2 low, Vector2 high, const auto& touches) {
        Cell first = CellOf(low - Vector2(radius, radius));
        Cell last = CellOf(high + Vector2(radius, radius));
        // The extra ring catches cells that touch a shape only with their far side. With cells of
        // 1 and no radius, a flat box at x = 2 falls in column 2, yet column 1 ends at 2 and must
        // be blocked as well. Clamping keeps shapes beyond the grid from indexing outside it.
        for (int y = std::max(first.y - 1, 0); y <= std::min(last.y + 1, rows - 1); ++y) {
            for (int x = std::max(first.x - 1, 0); x <= std::min(last.x + 1, columns - 1); ++x) {
                Vector2 cellLow = origin + Vector2(x * cell - radius, y * cell - radius);
                Vector2 cellHigh = cellLow + Vector2(cell + 2.0f * radius, cell + 2.0f * radius);
                if (touches(cellLow, cellHigh)) {
                    walkable[Index(x, y)] = false;
                }
            }
        }
    };
    for (const NavBox& box : boxes) {
        Vector2 low = box.center - box.size * 0.5f;
        Vector2 high = box.center + box.size * 0.5f;
        blockTouched(low, high, [low, high](Vector2 cellLow, Vector2 cellHigh) {
            return IntervalsOverlap(low.x, high.x, cellLow.x, cellHigh.x) &&
                   IntervalsOverlap(low.y, high.y, cellLow.y, cellHigh.y);
        });
    }
    for (const NavSegment& segment : segments) {
        Vector2 low(std::min(segment.start.x, segment.end.x), std::min(segment.start.y, segment.end.y));
        Vector2 high(std::max(segment.start.x, segment.end.x), std::max(segment.start.y, segment.end.y));
        blockTouched(low, high, [segment](Vector2 cellLow, Vector2 cellHigh) {
            return SegmentTouchesBox(segment.start, segment.end, cellLow, cellHigh);
        });
    }
}

std::shared_ptr<const NavGrid> NavGrid::Current() {
    return CurrentGrid();
}

void NavGrid::SetCurrent(std::shared_ptr<const NavGrid> grid) {
    CurrentGrid() = std::move(grid);
}

NavGrid::Cell NavGrid::CellOf(Vector2 point) const {
    // Floor rather than truncation: -0.2 becomes -1, not 0, so a point just left of or below the
    // origin stays outside. The result may lie off the grid and needs IsInside before it is used
    // as an index.
    return {static_cast<int>(std::floor((point.x - origin.x) / cell)),
            static_cast<int>(std::floor((point.y - origin.y) / cell))};
}

Vector2 NavGrid::CenterOf(int index) const {
    int x = index % columns;
    int y = index / columns;
    return origin + Vector2((x + 0.5f) * cell, (y + 0.5f) * cell);
}

bool NavGrid::IsWalkable(Vector2 point) const {
    Cell at = CellOf(point);
    return IsWalkableCell(at.x, at.y);
}

// Outside the direct hit this scans the whole grid. Blocked cells take the best distance so far
// and so fail the strict comparison, which also keeps the first of equally near cells in row
// order.
std::optional<int> NavGrid::NearestWalkableCell(Vector2 point) const {
    if (IsWalkable(point)) {
        Cell at = CellOf(point);
        return Index(at.x, at.y);
    }
    std::optional<int> nearest;
    float nearestDistance = std::numeric_limits<float>::infinity();
    for (int index = 0; index < columns * rows; ++index) {
        float distance = walkable[index] ? (CenterOf(index) - point).SqrMagnitude() : nearestDistance;
        if (distance < nearestDistance) {
            nearest = index;
            nearestDistance = distance;
        }
    }
    return nearest;
}

std::optional<Vector2> NavGrid::NearestWalkable(Vector2 point) const {
    if (IsWalkable(point)) {
        return point;
    }
    std::optional<int> nearest = NearestWalkableCell(point);
    return nearest ? std::optional<Vector2>(CenterOf(*nearest)) : std::nullopt;
}

// Walks the cells the segment passes through; where it passes exactly through a corner, both cells
// beside the corner must be walkable.
bool NavGrid::IsLineClear(Vector2 a, Vector2 b) const {
    Cell at = CellOf(a);
    Cell end = CellOf(b);
    if (!IsWalkableCell(at.x, at.y) || !IsWalkableCell(end.x, end.y)) {
        return false;
    }
    Vector2 delta = b - a;
    int stepX = end.x > at.x ? 1 : -1;
    int stepY = end.y > at.y ? 1 : -1;
    // Gives the fraction of the segment at which it first leaves its cell along one axis. From x =
    // 0.25 with delta 2 and cells of 1, the boundary at 1 is met at 0.375, and later ones follow
    // every 0.5. An axis without motion yields infinity.
    auto firstCrossing = [this](float start, float direction, int index, int step, float base) {
        if (direction == 0.0f) {
            return std::numeric_limits<float>::infinity();
        }
        float boundary = base + static_cast<float>(index + (step > 0 ? 1 : 0)) * cell;
        return (boundary - start) / direction;
    };
    float nextX = firstCrossing(a.x, delta.x, at.x, stepX, origin.x);
    float nextY = firstCrossing(a.y, delta.y, at.y, stepY, origin.y);
    float spanX = delta.x != 0.0f ? cell / std::abs(delta.x) : std::numeric_limits<float>::infinity();
    float spanY = delta.y != 0.0f ? cell / std::abs(delta.y) : std::numeric_limits<float>::infinity();
    int leftX = std::abs(end.x - at.x);
    int leftY = std::abs(end.y - at.y);
    // Counting the cells left on each axis makes the walk end exactly in b's cell whatever the
    // rounding; the fractions decide only the order of steps. Each pass moves along at least one
    // axis.
    while (leftX > 0 || leftY > 0) {
        bool corner = leftX > 0 && leftY > 0 && std::abs(nextX - nextY) <= kCornerTolerance;
        bool moveX = leftY == 0 || (leftX > 0 && (corner || nextX < nextY));
        bool moveY = leftX == 0 || corner || !moveX;
        if (corner && (!IsWalkableCell(at.x + stepX, at.y) || !IsWalkableCell(at.x, at.y + stepY))) {
            return false;
        }
        if (moveX) {
            at.x += stepX;
            nextX += spanX;
            --leftX;
        }
        if (moveY) {
            at.y += stepY;
            nextY += spanY;
            --leftY;
        }
        if (!IsWalkableCell(at.x, at.y)) {
            return false;
        }
    }
    return true;
}

// Returns the cells from start to goal, both included, or to the reachable cell with the least
// octile distance to the goal. The start is always in it, so the result is never empty.
std::vector<int> NavGrid::SearchCells(int start, int goal) const {
    struct Open {
        float estimate;
        float remaining;
        int index;
        bool operator>(const Open& other) const {
            if (estimate != other.estimate) {
                return estimate > other.estimate;
            }
            if (remaining != other.remaining) {
                return remaining > other.remaining;
            }
            return index > other.index;
        }
    };
    constexpr int kNeighbours[8][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {-1, 1}, {1, -1}, {-1, -1}};
    int goalX = goal % columns;
    int goalY = goal / columns;
    auto remainingFrom = [&](int x, int y) { return OctileDistance(goalX - x, goalY - y); };

    std::vector<float> cost(walkable.size(), std::numeric_limits<float>::infinity());
    std::vector<int> parent(walkable.size(), -1);
    std::vector<bool> closed(walkable.size(), false);
    std::priority_queue<Open, std::vector<Open>, std::greater<>> open;
    cost[start] = 0.0f;
    open.push({remainingFrom(start % columns, start / columns),
               remainingFrom(start % columns, start / columns), start});
    int closest = start;
    float closestRemaining = std::numeric_limits<float>::infinity();
    while (!open.empty()) {
        Open current = open.top();
        open.pop();
        // A cell is pushed again whenever a cheaper way to it turns up, so older entries stay
        // queued and are dropped here once the cell is closed.
        if (closed[current.index]) {
            continue;
        }
        closed[current.index] = true;
        // The goal has 0 remaining, so reaching it makes it the closest. If it is cut off, the
        // queue runs dry and the best cell seen stands.
        if (current.remaining < closestRemaining) {
            closest = current.index;
            closestRemaining = current.remaining;
        }
        if (current.index == goal) {
            break;
        }
        int x = current.index % columns;
        int y = current.index / columns;
        for (const auto& offset : kNeighbours) {
            int nx = x + offset[0];
            int ny = y + offset[1];
            bool diagonal = offset[0] != 0 && offset[1] != 0;
            if (!IsWalkableCell(nx, ny) || (diagonal && (!IsWalkableCell(nx, y) || !IsWalkableCell(x, ny)))) {
                continue;
            }
            int next = Index(nx, ny);
            float reached = cost[current.index] + (diagonal ? kDiagonalCost : 1.0f);
            if (reached < cost[next]) {
                cost[next] = reached;
                parent[next] = current.index;
                float remaining = remainingFrom(nx, ny);
                open.push({reached + remaining, remaining, next});
            }
        }
    }
    std::vector<int> cells;
    // The start's parent is still -1, which ends the walk back.
    for (int index = closest; index != -1; index = parent[index]) {
        cells.push_back(index);
    }
    std::reverse(cells.begin(), cells.end());
    return cells;
}

// Greedy string pulling: from each kept corner, skip ahead to the farthest point still in clear sight.
std::vector<Vector2> NavGrid::Shortened(const std::vector<Vector2>& points) const {
    std::vector<Vector2> corners{points.front()};
    size_t anchor = 0;
    while (anchor + 1 < points.size()) {
        // The next point is taken without a sight test, so the loop always advances, even from a
        // start inside a shape, where IsLineClear is false. The points must not be empty.
        size_t farthest = anchor + 1;
        while (farthest + 1 < points.size() && IsLineClear(points[anchor], points[farthest + 1])) {
            ++farthest;
        }
        corners.push_back(points[farthest]);
        anchor = farthest;
    }
    return corners;
}

std::vector<Vector2> NavGrid::FindPath(Vector2 from, Vector2 to) const {
    std::optional<int> start = NearestWalkableCell(from);
    std::optional<int> goal = NearestWalkableCell(to);
    if (!start || !goal) {
        return {};
    }
    std::vector<int> cells = SearchCells(*start, *goal);
    std::vector<Vector2> points{from};
    if (!IsWalkable(from)) {
        points.push_back(CenterOf(*start));
    }
    // The first and last cells are left out because the real end points stand in for their
    // centres. Writing i + 1 avoids an unsigned subtraction.
    for (size_t i = 1; i + 1 < cells.size(); ++i) {
        points.push_back(CenterOf(cells[i]));
    }
    bool reachesGoal = cells.back() == *goal;
    points.push_back(reachesGoal && IsWalkable(to) ? to : CenterOf(cells.back()));
    return Shortened(points);
}

}  // namespace engine
