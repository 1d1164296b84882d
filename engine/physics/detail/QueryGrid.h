// The queries' broad phase: every piece of every collider in the world, binned by its bounds into the
// cells of a uniform grid folded onto a fixed number of buckets, tile by tile. A query looks in the buckets
// of the cells its bounds cover (or walks every piece when that is less work) and keeps the pieces whose
// bounds, grown by a margin, its swept box can reach, so that it finds a superset of the pieces it can
// hit and the exact narrow phase alone decides.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "engine/physics/detail/BoxSweep.h"

namespace engine {

class Collider2D;

namespace detail {

// A piece of a collider whose bounds may touch a query's.
struct Candidate {
    Collider2D* collider;
    int piece;
    uint64_t registration;  // the collider's
};

class QueryGrid {
public:
    static constexpr float kCellSize = 1.0f;
    // Bounds further apart than this never touch: far above any rounding of the narrow phase at the
    // coordinates and lengths of a room's casts, and close enough that few near misses reach it.
    static constexpr float kMargin = 0.01f;
    // The grid folds onto one square tile of buckets, so that neighbouring cells stay in neighbouring
    // buckets and a step's few cells share cache lines. A piece binned in cells spans at most
    // kMostCellsPerPiece cells, fewer than a tile's side plus one, so no two of its cells share a bucket.
    static constexpr int64_t kTileSide = 64;  // a power of two
    static constexpr auto kBucketCount = static_cast<uint32_t>(kTileSide * kTileSide);
    // A piece covering more cells than this is kept apart and tested by every query.
    static constexpr double kMostCellsPerPiece = 64.0;

    // Bins the collider's current pieces under its registration, in place of what it had.
    void Place(Collider2D& collider, uint64_t registration);
    void Remove(Collider2D& collider);
    // The pieces the swept box may reach, grouped by collider in registration order and by piece
    // within each, into `found` (emptied first).
    void Collect(const BoxSweep& sweep, std::vector<Candidate>& found);

private:
    // What a query reads of a piece it keeps comes first, within one cache line for most entries.
    struct Entry {
        Collider2D* collider = nullptr;  // null while the slot is free
        uint64_t registration = 0;
        uint64_t lastQuery = 0;  // a piece in several buckets is looked at once per query
        int piece = 0;
        bool isWide = false;
        ShapeBounds bounds;  // the piece's, grown by the margin: the grid needs it nowhere tighter
    };
    // A bucket keeps each piece's bounds beside its slot, so that a piece the query does not touch
    // costs no look at its entry.
    struct Binned {
        ShapeBounds bounds;
        uint32_t slot;
    };
    struct CellRange {
        int64_t minX, minY, maxX, maxY;
        double Count() const {
            return static_cast<double>(maxX - minX + 1) * static_cast<double>(maxY - minY + 1);
        }
        // The least CellsAlong can reckon for a sweep over these cells: two rows in each of at least as
        // many columns as the shorter side has cells.
        double LeastAlongCost() const {
            return 2.0 * static_cast<double>(std::min(maxX - minX, maxY - minY) + 1);
        }
        // Whether a query over these cells walks them at once: no walk along it is reckoned cheaper and
        // the world has at least as many pieces. A bullet's step covers at most two cells each way,
        // which always passes the first test, so it skips the reckoning in double.
        bool IsWalkedAtOnce(size_t pieces) const {
            const bool withinTwoByTwo =
                maxX - minX >= 0 && maxX - minX <= 1 && maxY - minY >= 0 && maxY - minY <= 1;
            if (withinTwoByTwo) {
                return static_cast<size_t>((maxX - minX + 1) * (maxY - minY + 1)) <= pieces;
            }
            return Count() <= LeastAlongCost() && Count() <= static_cast<double>(pieces);
        }
    };

    static CellRange CellsOf(const ShapeBounds& bounds);
    static ShapeBounds NothingOccupied();
    static uint32_t BucketOf(int64_t x, int64_t y);
    template <class Visit>
    static void ForEachBucket(const CellRange& cells, Visit visit);
    template <class Visit>
    static void ForEachBucketAlong(const BoxSweep& sweep, const CellRange& cells, double margin, Visit visit);
    static double CellsAlong(const BoxSweep& sweep, const CellRange& cells, double margin);
    uint32_t NewSlot();
    void Unbin(uint32_t slot);
    bool IsFirstLook(Entry& entry);
    // Keeps the pieces of the bucket whose bounds touch the query's.
    void KeepTouching(uint32_t bucket, const ShapeBounds& bounds, std::vector<Candidate>& found);
    void Keep(uint32_t slot, const ShapeBounds& pieceBounds, const BoxSweep& sweep, const ShapeBounds& bounds,
              std::vector<Candidate>& found);
    void KeepBinned(uint32_t bucket, const BoxSweep& sweep, const ShapeBounds& bounds,
                    std::vector<Candidate>& found);
    void Occupy(const ShapeBounds& bounds);
    void RefreshOccupiedIfStale();
    bool CollectNearWithinTwoByTwo(const ShapeBounds& bounds, std::vector<Candidate>& found);
    void CollectFromCells(const BoxSweep& sweep, const ShapeBounds& bounds, std::vector<Candidate>& found);
    void CollectBinned(const BoxSweep& sweep, const ShapeBounds& bounds, const ShapeBounds& binned,
                       std::vector<Candidate>& found);

    std::vector<Entry> entries;
    std::vector<uint32_t> freeSlots;
    std::vector<uint32_t> wideSlots;
    std::array<std::vector<Binned>, kBucketCount> buckets;
    // Covers every binned piece (and may still cover some that left): no cell outside it holds one,
    // so a query's bounds are clipped to it before their cells are counted or walked.
    ShapeBounds occupied = NothingOccupied();
    size_t removedSinceOccupied = 0;
    size_t liveEntries = 0;
    uint64_t queries = 0;
};

}  // namespace detail
}  // namespace engine
