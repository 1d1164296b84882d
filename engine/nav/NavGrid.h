// The walkable area of a room as a grid of square cells, and paths over it by A*. A cell is walkable
// when no blocked shape, grown by the agent radius, touches its square, so an agent of that radius
// whose centre stays in walkable cells keeps clear of every shape. Built once per room; immutable.
//
// BuildNavGridFromColliders (NavGridFromColliders.h) makes one from a room's "Ground" colliders.
#pragma once

#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/io/IoStatus.h"
#include "engine/math/Vector2.h"

namespace engine {

struct NavBox {
    Vector2 center;
    Vector2 size;
};

struct NavSegment {
    Vector2 start;
    Vector2 end;
};

struct NavGridSettings {
    Vector2 minimum;  // corners of the room's rectangle
    Vector2 maximum;
    float cellSize = 0.05f;
    float agentRadius = 0.0f;
};

class NavGrid {
public:
    static constexpr int kMaximumCells = 4'000'000;

    // Fails for an empty rectangle, a cell size that is not positive, a negative radius or a grid
    // larger than kMaximumCells.
    static IoResult<NavGrid> Build(const NavGridSettings& settings, std::span<const NavBox> boxes,
                                   std::span<const NavSegment> segments);

    // The grid agents walk when they were given none: the current room's.
    static std::shared_ptr<const NavGrid> Current();
    static void SetCurrent(std::shared_ptr<const NavGrid> grid);

    int width() const { return columns; }
    int height() const { return rows; }
    float cellSize() const { return cell; }

    // Points outside the rectangle are not walkable.
    bool IsWalkable(Vector2 point) const;
    // The point itself when walkable, else the centre of the nearest walkable cell (ties: lowest row,
    // then lowest column); none when no cell is walkable.
    std::optional<Vector2> NearestWalkable(Vector2 point) const;
    // True when a centre moving straight from a to b stays in walkable cells.
    bool IsLineClear(Vector2 a, Vector2 b) const;

    // Corners from `from` to the walkable point nearest `to`, shortened where a straight line is clear.
    // When `to` cannot be reached, the path ends at the reachable cell closest to it. Empty when no
    // cell is walkable; a start inside a shape first leaves it for the nearest walkable cell.
    std::vector<Vector2> FindPath(Vector2 from, Vector2 to) const;

private:
    struct Cell {
        int x;
        int y;
    };

    NavGrid(const NavGridSettings& settings, int columns, int rows);
    void Block(std::span<const NavBox> boxes, std::span<const NavSegment> segments, float radius);

    bool IsInside(int x, int y) const { return x >= 0 && y >= 0 && x < columns && y < rows; }
    bool IsWalkableCell(int x, int y) const { return IsInside(x, y) && walkable[Index(x, y)]; }
    int Index(int x, int y) const { return y * columns + x; }
    Cell CellOf(Vector2 point) const;
    Vector2 CenterOf(int index) const;
    std::optional<int> NearestWalkableCell(Vector2 point) const;
    std::vector<int> SearchCells(int start, int goal) const;
    std::vector<Vector2> Shortened(const std::vector<Vector2>& points) const;

    Vector2 origin;
    float cell;
    int columns;
    int rows;
    std::vector<bool> walkable;
};

}  // namespace engine
