// Entries live in slots that are reused, and every bucket lists the slots binned in it; a piece spans
// few cells, so moving a collider touches few buckets.
#include "engine/physics/detail/QueryGrid.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/Collider2D.h"

namespace engine::detail {
namespace {

// Cell coordinates beyond this are folded onto it, so that far or unbounded boxes stay countable.
constexpr double kFarthestCell = 1e12;
constexpr auto kFarthestCellIndex = static_cast<int64_t>(kFarthestCell);

// Every query works out four of these, so the floor is taken on the integer rather than through the
// library's rounding and clamping.
int64_t CellCoordinate(float value) {
    const double scaled = static_cast<double>(value) / QueryGrid::kCellSize;
    if (!(std::abs(scaled) < kFarthestCell)) {
        return scaled > 0.0 ? kFarthestCellIndex : scaled < 0.0 ? -kFarthestCellIndex : 0;
    }
    const auto truncated = static_cast<int64_t>(scaled);
    return static_cast<double>(truncated) > scaled ? truncated - 1 : truncated;
}

bool Touch(const ShapeBounds& a, const ShapeBounds& b) {
    return a.min.x <= b.max.x && b.min.x <= a.max.x && a.min.y <= b.max.y && b.min.y <= a.max.y;
}

ShapeBounds Grown(const ShapeBounds& bounds) {
    const Vector2 margin{QueryGrid::kMargin, QueryGrid::kMargin};
    return {bounds.min - margin, bounds.max + margin};
}

}  // namespace

QueryGrid::CellRange QueryGrid::CellsOf(const ShapeBounds& bounds) {
    return {CellCoordinate(bounds.min.x), CellCoordinate(bounds.min.y), CellCoordinate(bounds.max.x),
            CellCoordinate(bounds.max.y)};
}

uint32_t QueryGrid::BucketOf(int64_t x, int64_t y) {
    const auto hash = static_cast<uint64_t>(x) * 73856093u ^ static_cast<uint64_t>(y) * 19349663u;
    return static_cast<uint32_t>(hash & (kBucketCount - 1));
}

template <class Visit>
void QueryGrid::ForEachBucket(const CellRange& cells, Visit visit) {
    for (int64_t y = cells.minY; y <= cells.maxY; ++y) {
        for (int64_t x = cells.minX; x <= cells.maxX; ++x) {
            visit(BucketOf(x, y));
        }
    }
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
        ForEachBucket(CellsOf(entry.bounds), [this, slot](uint32_t bucket) {
            std::vector<uint32_t>& binned = buckets[bucket];
            // A piece over several cells folded onto one bucket was binned there once per cell.
            binned.erase(std::find(binned.begin(), binned.end(), slot));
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
        entry = {&collider, static_cast<int>(piece), registration, Grown(BoundsOf(pieces[piece])), false, 0};
        const CellRange cells = CellsOf(entry.bounds);
        entry.isWide = cells.Count() > kMostCellsPerPiece;
        if (entry.isWide) {
            wideSlots.push_back(slot);
        } else {
            ForEachBucket(cells, [this, slot](uint32_t bucket) { buckets[bucket].push_back(slot); });
        }
        collider.gridSlots.push_back(slot);
    }
}

// The box test leaves out what a long slanted cast's bounds cover but the cast itself passes by.
void QueryGrid::Keep(uint32_t slot, const BoxSweep& sweep, const ShapeBounds& bounds,
                     std::vector<Candidate>& found) {
    Entry& entry = entries[slot];
    if (entry.collider == nullptr || entry.lastQuery == queries) {
        return;
    }
    entry.lastQuery = queries;
    if (Touch(entry.bounds, bounds) && Reaches(sweep, entry.bounds)) {
        found.push_back({entry.collider, entry.piece, entry.registration});
    }
}

// Each piece is kept at most once, so room for all of them means the list grows only with the world.
void QueryGrid::Collect(const BoxSweep& sweep, std::vector<Candidate>& found) {
    ++queries;
    const ShapeBounds bounds = CoveredBounds(sweep);
    found.clear();
    found.reserve(liveEntries);
    const CellRange cells = CellsOf(bounds);
    if (cells.Count() > static_cast<double>(liveEntries)) {
        for (uint32_t slot = 0; slot < entries.size(); ++slot) {
            Keep(slot, sweep, bounds, found);
        }
    } else {
        ForEachBucket(cells, [&](uint32_t bucket) {
            for (uint32_t slot : buckets[bucket]) {
                Keep(slot, sweep, bounds, found);
            }
        });
        for (uint32_t slot : wideSlots) {
            Keep(slot, sweep, bounds, found);
        }
    }
    std::sort(found.begin(), found.end(), [](const Candidate& a, const Candidate& b) {
        return a.registration != b.registration ? a.registration < b.registration : a.piece < b.piece;
    });
}

}  // namespace engine::detail
