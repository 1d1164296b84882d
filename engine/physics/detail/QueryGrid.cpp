// Entries live in slots that are reused, and every bucket lists the slots binned in it; a piece spans
// few cells, so moving a collider touches few buckets.
#include "engine/physics/detail/QueryGrid.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/physics/Collider2D.h"

namespace engine::detail {
namespace {

// Cell coordinates beyond this are folded onto it, so that far or unbounded boxes stay countable.
constexpr double kFarthestCell = 1e12;
constexpr auto kFarthestCellIndex = static_cast<int64_t>(kFarthestCell);

static_assert(QueryGrid::kMostCellsPerPiece <= static_cast<double>(QueryGrid::kTileSide),
              "a piece binned in cells must not cover two cells of one bucket");
// Every query works out four of these, so the floor is taken on the integer rather than through the
// library's rounding and clamping.
int64_t CellCoordinate(double value) {
    const double scaled = value / QueryGrid::kCellSize;
    if (!(std::abs(scaled) < kFarthestCell)) {
        return scaled > 0.0 ? kFarthestCellIndex : scaled < 0.0 ? -kFarthestCellIndex : 0;
    }
    const auto truncated = static_cast<int64_t>(scaled);
    return static_cast<double>(truncated) > scaled ? truncated - 1 : truncated;
}

// All four sides are compared before the one branch: which of them parts two boxes in a bucket is
// anyone's guess, and each guessed wrong costs more than the compares.
bool Touch(const ShapeBounds& a, const ShapeBounds& b) {
    return static_cast<bool>(static_cast<int>(a.min.x <= b.max.x) & static_cast<int>(b.min.x <= a.max.x) &
                             static_cast<int>(a.min.y <= b.max.y) & static_cast<int>(b.min.y <= a.max.y));
}

ShapeBounds Grown(const ShapeBounds& bounds, float by) {
    const Vector2 margin{by, by};
    return {bounds.min - margin, bounds.max + margin};
}

ShapeBounds Intersection(const ShapeBounds& a, const ShapeBounds& b) {
    return {{std::max(a.min.x, b.min.x), std::max(a.min.y, b.min.y)},
            {std::min(a.max.x, b.max.x), std::min(a.max.y, b.max.y)}};
}

bool IsEmpty(const ShapeBounds& bounds) {
    return !(bounds.min.x <= bounds.max.x && bounds.min.y <= bounds.max.y);
}

// How far from a sweep's box a piece can lie and still be reached: the growth the reach test allows a
// piece binned in cells (at most kMostCellsPerPiece cells across) that touches the sweep's bounds, twice
// over, so that rounding in the walk along the sweep cannot lose one.
double LaneMargin(const BoxSweep& sweep, const ShapeBounds& bounds) {
    const auto widestPiece = static_cast<float>(QueryGrid::kCellSize * (QueryGrid::kMostCellsPerPiece + 1.0));
    return 2.0 * static_cast<double>(ReachMargin(sweep, MagnitudeOf(bounds) + widestPiece));
}

// One axis of a swept box, grown by the lane margin: the start's extent along it, and the move.
struct Lane {
    double low, high, move;
};

Lane LaneOf(float low, float high, float move, double margin) {
    return {static_cast<double>(low) - margin, static_cast<double>(high) + margin, static_cast<double>(move)};
}

// Calls visit(column, row) for the cells of each column of `along` that the box meets while it moves
// through the column, within the rows given: a long thin sweep meets few cells of the many its bounds
// cover. `along` must move.
template <class Visit>
void WalkColumns(const Lane& along, const Lane& across, int64_t firstColumn, int64_t lastColumn,
                 int64_t lowestRow, int64_t highestRow, Visit visit) {
    constexpr double kCell = QueryGrid::kCellSize;
    for (int64_t column = firstColumn; column <= lastColumn; ++column) {
        const double columnLow = static_cast<double>(column) * kCell;
        const double reach = (columnLow - along.high) / along.move;
        const double pass = (columnLow + kCell - along.low) / along.move;
        const double enter = std::clamp(std::min(reach, pass), 0.0, 1.0);
        const double leave = std::clamp(std::max(reach, pass), 0.0, 1.0);
        const double low = across.low + std::min(enter * across.move, leave * across.move);
        const double high = across.high + std::max(enter * across.move, leave * across.move);
        const int64_t lastRow = std::min(highestRow, CellCoordinate(high));
        for (int64_t row = std::max(lowestRow, CellCoordinate(low)); row <= lastRow; ++row) {
            visit(column, row);
        }
    }
}

// Within this distance of the origin a float's floor fits an int32_t and equals CellCoordinate's: the
// cell is one unit across, so the division in double changes nothing, and both truncate toward zero.
constexpr float kNearCoordinate = 1e9f;
static_assert(QueryGrid::kCellSize == 1.0f, "the near cells are taken without a division");

// The four coordinates side by side, so that the compiler takes their floors at once.
using Corners = std::array<float, 4>;
using CornerCells = std::array<int32_t, 4>;

// Their sizes add up to no less than the largest, and to NaN or infinity with any such among them.
bool IsNear(const Corners& corners) {
    float sum = 0.0f;
    for (float corner : corners) {
        sum += std::abs(corner);
    }
    return sum < kNearCoordinate;
}

// A float beyond 2^24 is whole, so its truncation converts back exactly and needs no fix-up.
CornerCells NearCellsOf(const Corners& corners) {
    CornerCells cells;
    for (size_t i = 0; i < corners.size(); ++i) {
        const auto truncated = static_cast<int32_t>(corners[i]);
        cells[i] = truncated - static_cast<int32_t>(static_cast<float>(truncated) > corners[i]);
    }
    return cells;
}

bool InGridOrder(const Candidate& a, const Candidate& b) {
    return a.registration != b.registration ? a.registration < b.registration : a.piece < b.piece;
}

}  // namespace

ShapeBounds QueryGrid::NothingOccupied() {
    constexpr float kInfinity = std::numeric_limits<float>::infinity();
    return {{kInfinity, kInfinity}, {-kInfinity, -kInfinity}};
}

inline QueryGrid::CellRange QueryGrid::CellsOf(const ShapeBounds& bounds) {
    return {CellCoordinate(bounds.min.x), CellCoordinate(bounds.min.y), CellCoordinate(bounds.max.x),
            CellCoordinate(bounds.max.y)};
}

// The low bits of each coordinate: negative cells wrap onto the tile as positive ones do.
uint32_t QueryGrid::BucketOf(int64_t x, int64_t y) {
    return static_cast<uint32_t>((x & (kTileSide - 1)) | (y & (kTileSide - 1)) * kTileSide);
}

template <class Visit>
void QueryGrid::ForEachBucket(const CellRange& cells, Visit visit) {
    for (int64_t y = cells.minY; y <= cells.maxY; ++y) {
        for (int64_t x = cells.minX; x <= cells.maxX; ++x) {
            visit(BucketOf(x, y));
        }
    }
}

// Along the sweep's longer axis, so that each column holds few rows.
template <class Visit>
void QueryGrid::ForEachBucketAlong(const BoxSweep& sweep, const CellRange& cells, double margin,
                                   Visit visit) {
    const ShapeBounds& start = sweep.start;
    const Lane x = LaneOf(start.min.x, start.max.x, sweep.translation.x, margin);
    const Lane y = LaneOf(start.min.y, start.max.y, sweep.translation.y, margin);
    if (std::abs(x.move) >= std::abs(y.move)) {
        WalkColumns(x, y, cells.minX, cells.maxX, cells.minY, cells.maxY,
                    [&visit](int64_t column, int64_t row) { visit(BucketOf(column, row)); });
    } else {
        WalkColumns(y, x, cells.minY, cells.maxY, cells.minX, cells.maxX,
                    [&visit](int64_t column, int64_t row) { visit(BucketOf(row, column)); });
    }
}

// A bound on the cells ForEachBucketAlong visits, never below the LeastAlongCost of the cells the sweep
// covers; past all measure for a sweep that does not move.
double QueryGrid::CellsAlong(const BoxSweep& sweep, const CellRange& cells, double margin) {
    const ShapeBounds& start = sweep.start;
    const bool alongX = std::abs(sweep.translation.x) >= std::abs(sweep.translation.y);
    const double along = alongX ? sweep.translation.x : sweep.translation.y;
    if (along == 0.0) {
        return std::numeric_limits<double>::infinity();
    }
    const double across = alongX ? sweep.translation.y : sweep.translation.x;
    const double width = alongX ? start.max.y - start.min.y : start.max.x - start.min.x;
    const double rows = (width + 2.0 * margin + std::abs(across / along) * kCellSize) / kCellSize + 2.0;
    const auto columns =
        static_cast<double>(alongX ? cells.maxX - cells.minX + 1 : cells.maxY - cells.minY + 1);
    return columns * rows;
}

uint32_t QueryGrid::NewSlot() {
    ++liveEntries;
    if (!freeSlots.empty()) {
        const uint32_t slot = freeSlots.back();
        freeSlots.pop_back();
        return slot;
    }
    entries.emplace_back();
    return static_cast<uint32_t>(entries.size() - 1);
}

void QueryGrid::Unbin(uint32_t slot) {
    Entry& entry = entries[slot];
    if (entry.isWide) {
        std::erase(wideSlots, slot);
    } else {
        ++removedSinceOccupied;
        ForEachBucket(CellsOf(entry.bounds), [this, slot](uint32_t bucket) {
            std::vector<Binned>& binned = buckets[bucket];
            binned.erase(std::find_if(binned.begin(), binned.end(),
                                      [slot](const Binned& piece) { return piece.slot == slot; }));
        });
    }
    entry.collider = nullptr;
    freeSlots.push_back(slot);
    --liveEntries;
}

// Slots of another grid (a world that came before this one) are not this grid's to free.
void QueryGrid::Remove(Collider2D& collider) {
    for (uint32_t slot : collider.gridSlots) {
        if (slot < entries.size() && entries[slot].collider == &collider) {
            Unbin(slot);
        }
    }
    collider.gridSlots.clear();
}

void QueryGrid::Place(Collider2D& collider, uint64_t registration) {
    Remove(collider);
    const std::vector<ConvexShape>& pieces = collider.worldPieces();
    for (size_t piece = 0; piece < pieces.size(); ++piece) {
        const uint32_t slot = NewSlot();
        Entry& entry = entries[slot];
        const ShapeBounds bounds = BoundsOf(pieces[piece]);
        entry = {&collider, registration, 0, static_cast<int>(piece), false, Grown(bounds, kMargin)};
        const CellRange cells = CellsOf(entry.bounds);
        entry.isWide = cells.Count() > kMostCellsPerPiece;
        if (entry.isWide) {
            wideSlots.push_back(slot);
        } else {
            ForEachBucket(cells, [this, &entry, slot](uint32_t bucket) {
                buckets[bucket].push_back({entry.bounds, slot});
            });
            Occupy(entry.bounds);
        }
        collider.gridSlots.push_back(slot);
    }
}

bool QueryGrid::IsFirstLook(Entry& entry) {
    if (entry.collider == nullptr || entry.lastQuery == queries) {
        return false;
    }
    entry.lastQuery = queries;
    return true;
}

inline void QueryGrid::KeepTouching(uint32_t bucket, const ShapeBounds& bounds,
                                    std::vector<Candidate>& found) {
    for (const Binned& piece : buckets[bucket]) {
        if (Touch(piece.bounds, bounds)) {
            Entry& entry = entries[piece.slot];
            if (IsFirstLook(entry)) {
                found.push_back({entry.collider, entry.piece, entry.registration});
            }
        }
    }
}

// The box test leaves out what a long slanted cast's bounds cover but the cast itself passes by; it
// comes after the once-per-query check, which a piece seen from several buckets passes only once.
void QueryGrid::Keep(uint32_t slot, const ShapeBounds& pieceBounds, const BoxSweep& sweep,
                     const ShapeBounds& bounds, std::vector<Candidate>& found) {
    if (!Touch(pieceBounds, bounds)) {
        return;
    }
    Entry& entry = entries[slot];
    if (IsFirstLook(entry) && Reaches(sweep, pieceBounds)) {
        found.push_back({entry.collider, entry.piece, entry.registration});
    }
}

void QueryGrid::KeepBinned(uint32_t bucket, const BoxSweep& sweep, const ShapeBounds& bounds,
                           std::vector<Candidate>& found) {
    for (const Binned& piece : buckets[bucket]) {
        Keep(piece.slot, piece.bounds, sweep, bounds, found);
    }
}

void QueryGrid::Occupy(const ShapeBounds& bounds) {
    occupied = {{std::min(occupied.min.x, bounds.min.x), std::min(occupied.min.y, bounds.min.y)},
                {std::max(occupied.max.x, bounds.max.x), std::max(occupied.max.y, bounds.max.y)}};
}

// Leaving pieces do not shrink the occupied bounds at once; once as many have left as are binned, the
// bounds are taken again from those that stay, a walk the removals have paid for.
void QueryGrid::RefreshOccupiedIfStale() {
    if (removedSinceOccupied <= liveEntries) {
        return;
    }
    occupied = NothingOccupied();
    for (const Entry& entry : entries) {
        if (entry.collider != nullptr && !entry.isWide) {
            Occupy(entry.bounds);
        }
    }
    removedSinceOccupied = 0;
}

// `binned` is the part of the query's bounds inside the occupied ones: what the query covers beyond them
// (a cast from inside a room reaches far past its walls) holds no piece in any cell. The cheapest of
// three walks finds the same pieces: the buckets of the cells `binned` covers, those of the cells
// along the sweep, or every piece.
void QueryGrid::CollectBinned(const BoxSweep& sweep, const ShapeBounds& bounds, const ShapeBounds& binned,
                              std::vector<Candidate>& found) {
    const auto keepBinned = [&](uint32_t bucket) { KeepBinned(bucket, sweep, bounds, found); };
    const CellRange cells = CellsOf(binned);
    const auto everyPieceCost = static_cast<double>(liveEntries);
    const double margin = LaneMargin(sweep, bounds);
    const CellRange lane = CellsOf(Intersection(Grown(bounds, static_cast<float>(margin)), occupied));
    const double alongCost = CellsAlong(sweep, lane, margin);
    if (cells.Count() <= alongCost && cells.Count() <= everyPieceCost) {
        ForEachBucket(cells, keepBinned);
    } else if (alongCost <= everyPieceCost) {
        ForEachBucketAlong(sweep, lane, margin, keepBinned);
    } else {
        for (uint32_t slot = 0; slot < entries.size(); ++slot) {
            Keep(slot, entries[slot].bounds, sweep, bounds, found);
        }
    }
}

// The walk at once that the general path takes for the same bounds, over the same buckets in the same
// order, with the cells worked out in float and int32_t; false, having done nothing, for any other.
inline bool QueryGrid::CollectNearWithinTwoByTwo(const ShapeBounds& bounds, std::vector<Candidate>& found) {
    const Corners corners{bounds.min.x, bounds.min.y, bounds.max.x, bounds.max.y};
    if (!IsNear(corners)) {
        return false;
    }
    const auto [minX, minY, maxX, maxY] = NearCellsOf(corners);
    // Bounds turned inside out wrap far above one. Four cells are never more than a world of four
    // pieces or more, so only a smaller one weighs them against its pieces.
    const auto columns = static_cast<uint32_t>(maxX - minX);
    const auto rows = static_cast<uint32_t>(maxY - minY);
    if ((columns | rows) > 1 || (liveEntries < 4 && (columns + 1) * (rows + 1) > liveEntries)) {
        return false;
    }
    KeepTouching(BucketOf(minX, minY), bounds, found);
    if (columns != 0) {
        KeepTouching(BucketOf(maxX, minY), bounds, found);
    }
    if (rows != 0) {
        KeepTouching(BucketOf(minX, maxY), bounds, found);
        if (columns != 0) {
            KeepTouching(BucketOf(maxX, maxY), bounds, found);
        }
    }
    return true;
}

void QueryGrid::CollectFromCells(const BoxSweep& sweep, const ShapeBounds& bounds,
                                 std::vector<Candidate>& found) {
    const CellRange cells = CellsOf(bounds);
    if (cells.IsWalkedAtOnce(liveEntries)) {
        ForEachBucket(cells, [&](uint32_t bucket) { KeepTouching(bucket, bounds, found); });
        return;
    }
    RefreshOccupiedIfStale();
    const ShapeBounds binned = Intersection(bounds, occupied);
    if (!IsEmpty(binned)) {
        CollectBinned(sweep, bounds, binned, found);
    }
}

// Each piece is kept at most once, so room for all of them means the list grows only with the world.
// A small sweep (a bullet's step) walks its few cells at once: no walk along it is reckoned cheaper,
// and weighing the others would cost more than the walk; nor the box test along the sweep, which would
// turn away next to nothing the bounds let through, and the narrow phase begins with the same test on
// the piece's own, tighter bounds. Candidates of one bucket mostly come in order already, and the check
// is cheaper than the sort.
void QueryGrid::Collect(const BoxSweep& sweep, std::vector<Candidate>& found) {
    ++queries;
    found.clear();
    found.reserve(liveEntries);
    const ShapeBounds bounds = CoveredBounds(sweep);
    if (!CollectNearWithinTwoByTwo(bounds, found)) {
        CollectFromCells(sweep, bounds, found);
    }
    for (uint32_t slot : wideSlots) {
        Keep(slot, entries[slot].bounds, sweep, bounds, found);
    }
    if (!std::is_sorted(found.begin(), found.end(), InGridOrder)) {
        std::sort(found.begin(), found.end(), InGridOrder);
    }
}

}  // namespace engine::detail
