// Every query is a broad phase over the world's pieces for the swept or overlapped bounds, then the
// exact narrow phase on each candidate's pieces; a collider's result is that of its nearest piece.
#include "engine/physics/Physics2D.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/detail/PhysicsWorld.h"
#include "engine/physics/detail/ShapeCast.h"

namespace engine {
namespace {

using detail::CastContact;
using detail::ConvexShape;
using detail::PhysicsWorld;

enum class Scope { First, All };

// Calls visit(collider, first, last) for each run of candidates that belong to one collider.
template <class Visit>
void ForEachCollider(const std::vector<detail::Candidate>& candidates, LayerMask layerMask, Visit visit) {
    for (auto first = candidates.begin(); first != candidates.end();) {
        auto last = std::find_if(first, candidates.end(), [first](const detail::Candidate& candidate) {
            return candidate.collider != first->collider;
        });
        if (layerMask.Contains(first->collider->gameObject().layer())) {
            visit(*first->collider, first, last);
        }
        first = last;
    }
}

using CandidateIterator = std::vector<detail::Candidate>::const_iterator;

std::optional<CastContact> NearestContact(const Collider2D& collider, CandidateIterator first,
                                          CandidateIterator last, const ConvexShape& moving,
                                          const detail::BoxSweep& sweep) {
    std::optional<CastContact> nearest;
    for (auto candidate = first; candidate != last; ++candidate) {
        const ConvexShape& piece = collider.worldPieces()[candidate->piece];
        std::optional<CastContact> contact = detail::CastShape(moving, sweep, piece);
        if (contact && (!nearest || contact->fraction < nearest->fraction)) {
            nearest = contact;
            if (nearest->startsOverlapping) {
                break;
            }
        }
    }
    return nearest;
}

RaycastHit2D MakeHit(Collider2D& collider, const CastContact& contact, Vector2 origin, Vector2 unit,
                     float length) {
    if (contact.startsOverlapping) {
        return {&collider, origin, -unit, 0.0f, 0.0f};
    }
    return {&collider, contact.point, contact.normal, contact.fraction * length, contact.fraction};
}

// Where a cast starts, which way it goes and how far.
struct CastLine {
    Vector2 origin;
    Vector2 unit;
    float length;
};

// A candidate whose bounds the sweep meets, and the least distance at which it can be hit.
struct ReachedPiece {
    float nearestDistance;
    const detail::Candidate* candidate;
};

// Whether a contact beats the best so far as the full list of hits would rank them: the nearer hit,
// then the collider earlier in the world, then within one collider the smaller fraction and the
// earlier piece.
bool IsNearer(const RaycastHit2D& hit, const detail::Candidate& candidate, const RaycastHit2D& best,
              const detail::Candidate& bestCandidate) {
    if (hit.distance != best.distance) {
        return hit.distance < best.distance;
    }
    if (candidate.registration != bestCandidate.registration) {
        return candidate.registration < bestCandidate.registration;
    }
    if (hit.fraction != best.fraction) {
        return hit.fraction < best.fraction;
    }
    return candidate.piece < bestCandidate.piece;
}

// The candidates the sweep's box meets, with the distance at which it first does.
void CollectReached(const std::vector<detail::Candidate>& candidates, LayerMask layerMask,
                    const detail::BoxSweep& sweep, float length, std::vector<ReachedPiece>& reached) {
    reached.clear();
    // The candidate list has room for every piece in the world, so this list grows only with it.
    reached.reserve(candidates.capacity());
    ForEachCollider(candidates, layerMask,
                    [&](Collider2D& collider, CandidateIterator first, CandidateIterator last) {
                        for (auto candidate = first; candidate != last; ++candidate) {
                            const ConvexShape& piece = collider.worldPieces()[candidate->piece];
                            if (std::optional<float> entry = detail::EntryFraction(sweep, BoundsOf(piece))) {
                                reached.push_back({*entry * length, &*candidate});
                            }
                        }
                    });
}

// The piece left in `reached` that the sweep's box meets first, taken out of the list; none once the
// rest all lie beyond `beyond`.
const detail::Candidate* TakeNearestWithin(std::vector<ReachedPiece>& reached, float beyond) {
    auto nearest = std::min_element(reached.begin(), reached.end(), [](const auto& a, const auto& b) {
        return a.nearestDistance < b.nearestDistance;
    });
    if (nearest == reached.end() || nearest->nearestDistance > beyond) {
        return nullptr;
    }
    const detail::Candidate* candidate = nearest->candidate;
    *nearest = reached.back();
    reached.pop_back();
    return candidate;
}

// The one hit a first-hit cast keeps, the same as the nearest of all the hits. The pieces are tried
// in the order the sweep's box meets them, and once that is beyond the best contact found no other
// piece can beat it, so a long cast past many pieces tries the first few only.
std::optional<RaycastHit2D> NearestHit(const std::vector<detail::Candidate>& candidates, LayerMask layerMask,
                                       const ConvexShape& moving, const detail::BoxSweep& sweep,
                                       const CastLine& line) {
    static std::vector<ReachedPiece> reached;  // queries run on the main thread only
    CollectReached(candidates, layerMask, sweep, line.length, reached);
    std::optional<RaycastHit2D> best;
    const detail::Candidate* bestCandidate = nullptr;
    constexpr float kAnyDistance = std::numeric_limits<float>::infinity();
    while (const detail::Candidate* candidate =
               TakeNearestWithin(reached, best ? best->distance : kAnyDistance)) {
        Collider2D& collider = *candidate->collider;
        const std::optional<CastContact> contact =
            detail::CastShape(moving, sweep, collider.worldPieces()[candidate->piece]);
        if (!contact) {
            continue;
        }
        const RaycastHit2D hit = MakeHit(collider, *contact, line.origin, line.unit, line.length);
        if (!best || IsNearer(hit, *candidate, *best, *bestCandidate)) {
            best = hit;
            bestCandidate = candidate;
        }
    }
    return best;
}

bool IsUsableDistance(float distance) {
    if (std::isfinite(distance) && distance >= 0.0f) {
        return true;
    }
    Log::Error("Physics2D: a cast distance must be finite and not negative");
    return false;
}

// A first-hit cast longer than this looks first among the pieces its first stretch of this length can
// reach: a hit within the stretch is nearer than any piece beyond it, so a long line that meets a wall
// soon is not walked to its end. The hit is worked out on the whole cast all the same.
constexpr float kFirstStretch = 1.0f;

std::optional<RaycastHit2D> NearestHitLookingNearFirst(PhysicsWorld& world, LayerMask layerMask,
                                                       const ConvexShape& moving,
                                                       const detail::BoxSweep& sweep, const CastLine& line) {
    if (line.length > kFirstStretch) {
        const detail::BoxSweep stretch{sweep.start, line.unit * kFirstStretch};
        std::optional<RaycastHit2D> near =
            NearestHit(world.Candidates(stretch), layerMask, moving, sweep, line);
        if (near && near->distance <= kFirstStretch) {
            return near;
        }
    }
    return NearestHit(world.Candidates(sweep), layerMask, moving, sweep, line);
}

// Hits of `moving` swept from `origin` along `direction` into `hits`, which must be empty; for
// Scope::First only the nearest is kept. The callers have checked the distance. One function per scope,
// so that a bullet's all-hits cast carries nothing of the first-hit search.
template <Scope scope>
void Cast(PhysicsWorld& world, const ConvexShape& moving, Vector2 origin, Vector2 direction, float distance,
          LayerMask layerMask, std::vector<RaycastHit2D>& hits) {
    world.SyncIfStale();
    Vector2 unit = direction.Normalized();
    float length = unit == Vector2::Zero() ? 0.0f : distance;
    Vector2 translation = unit * length;
    const detail::BoxSweep sweep = detail::SweepOf(moving, translation);
    if constexpr (scope == Scope::First) {
        if (std::optional<RaycastHit2D> nearest =
                NearestHitLookingNearFirst(world, layerMask, moving, sweep, {origin, unit, length})) {
            hits.push_back(*nearest);
        }
    } else {
        const auto& candidates = world.Candidates(sweep);
        if (candidates.empty()) {
            return;
        }
        ForEachCollider(candidates, layerMask,
                        [&](Collider2D& collider, CandidateIterator first, CandidateIterator last) {
                            if (std::optional<CastContact> contact =
                                    NearestContact(collider, first, last, moving, sweep)) {
                                hits.push_back(MakeHit(collider, *contact, origin, unit, length));
                            }
                        });
        if (hits.size() < 2) {
            return;
        }
        // The hits came in world order, one per collider; with it as the tie-break an in-place sort
        // keeps that order among equal distances, as a stable sort would, without a stable sort's buffer.
        std::sort(hits.begin(), hits.end(), [](const RaycastHit2D& a, const RaycastHit2D& b) {
            return a.distance != b.distance ? a.distance < b.distance
                                            : PhysicsWorld::RegistrationOf(*a.collider) <
                                                  PhysicsWorld::RegistrationOf(*b.collider);
        });
    }
}

// A list kept across casts gets room for the most hits at once, so that it grows only with the world.
template <Scope scope>
void CastIntoKeptList(const ConvexShape& moving, Vector2 origin, Vector2 direction, float distance,
                      LayerMask layerMask, std::vector<RaycastHit2D>& hits) {
    hits.clear();
    if (!IsUsableDistance(distance)) {
        return;
    }
    PhysicsWorld& world = PhysicsWorld::Instance();
    hits.reserve(world.ColliderCount());
    Cast<scope>(world, moving, origin, direction, distance, layerMask, hits);
}

RaycastHit2D CastFirst(const ConvexShape& moving, Vector2 origin, Vector2 direction, float distance,
                       LayerMask layerMask) {
    static std::vector<RaycastHit2D> scratch;  // queries run on the main thread only
    CastIntoKeptList<Scope::First>(moving, origin, direction, distance, layerMask, scratch);
    return scratch.empty() ? RaycastHit2D{} : scratch.front();
}

std::vector<RaycastHit2D> CastAll(const ConvexShape& moving, Vector2 origin, Vector2 direction,
                                  float distance, LayerMask layerMask) {
    std::vector<RaycastHit2D> hits;
    if (IsUsableDistance(distance)) {
        Cast<Scope::All>(PhysicsWorld::Instance(), moving, origin, direction, distance, layerMask, hits);
    }
    return hits;
}

void Overlap(const ConvexShape& shape, LayerMask layerMask, Scope scope, std::vector<Collider2D*>& found) {
    found.clear();
    PhysicsWorld& world = PhysicsWorld::Instance();
    world.SyncIfStale();
    const auto& candidates = world.Candidates(detail::SweepOf(shape, Vector2::Zero()));
    ForEachCollider(candidates, layerMask,
                    [&](Collider2D& collider, CandidateIterator first, CandidateIterator last) {
                        if (scope == Scope::First && !found.empty()) {
                            return;
                        }
                        if (std::any_of(first, last, [&](const detail::Candidate& candidate) {
                                return detail::Overlaps(shape, collider.worldPieces()[candidate.piece]);
                            })) {
                            found.push_back(&collider);
                        }
                    });
}

Collider2D* OverlapFirst(const ConvexShape& shape, LayerMask layerMask) {
    static std::vector<Collider2D*> scratch;  // queries run on the main thread only
    Overlap(shape, layerMask, Scope::First, scratch);
    return scratch.empty() ? nullptr : scratch.front();
}

std::vector<Collider2D*> OverlapAll(const ConvexShape& shape, LayerMask layerMask) {
    std::vector<Collider2D*> found;
    Overlap(shape, layerMask, Scope::All, found);
    return found;
}

ConvexShape Point(Vector2 point) {
    return detail::CircleShape(point, 0.0f);
}

}  // namespace

GameObject* RaycastHit2D::gameObject() const {
    return collider != nullptr ? &collider->gameObject() : nullptr;
}

Transform* RaycastHit2D::transform() const {
    return collider != nullptr ? &collider->transform() : nullptr;
}

RaycastHit2D Physics2D::Raycast(Vector2 origin, Vector2 direction, float distance, LayerMask layerMask) {
    return CastFirst(Point(origin), origin, direction, distance, layerMask);
}

std::vector<RaycastHit2D> Physics2D::RaycastAll(Vector2 origin, Vector2 direction, float distance,
                                                LayerMask layerMask) {
    return CastAll(Point(origin), origin, direction, distance, layerMask);
}

RaycastHit2D Physics2D::Linecast(Vector2 start, Vector2 end, LayerMask layerMask) {
    return Raycast(start, end - start, Distance(start, end), layerMask);
}

std::vector<RaycastHit2D> Physics2D::LinecastAll(Vector2 start, Vector2 end, LayerMask layerMask) {
    return RaycastAll(start, end - start, Distance(start, end), layerMask);
}

RaycastHit2D Physics2D::CircleCast(Vector2 origin, float radius, Vector2 direction, float distance,
                                   LayerMask layerMask) {
    return CastFirst(detail::CircleShape(origin, radius), origin, direction, distance, layerMask);
}

std::vector<RaycastHit2D> Physics2D::CircleCastAll(Vector2 origin, float radius, Vector2 direction,
                                                   float distance, LayerMask layerMask) {
    return CastAll(detail::CircleShape(origin, radius), origin, direction, distance, layerMask);
}

void Physics2D::CircleCastAll(Vector2 origin, float radius, Vector2 direction, float distance,
                              LayerMask layerMask, std::vector<RaycastHit2D>& hits) {
    CastIntoKeptList<Scope::All>(detail::CircleShape(origin, radius), origin, direction, distance, layerMask,
                                 hits);
}

RaycastHit2D Physics2D::BoxCast(Vector2 origin, Vector2 size, float angle, Vector2 direction, float distance,
                                LayerMask layerMask) {
    return CastFirst(detail::BoxShape(origin, size, angle), origin, direction, distance, layerMask);
}

std::vector<RaycastHit2D> Physics2D::BoxCastAll(Vector2 origin, Vector2 size, float angle, Vector2 direction,
                                                float distance, LayerMask layerMask) {
    return CastAll(detail::BoxShape(origin, size, angle), origin, direction, distance, layerMask);
}

Collider2D* Physics2D::OverlapPoint(Vector2 point, LayerMask layerMask) {
    return OverlapFirst(Point(point), layerMask);
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vector2 point, LayerMask layerMask) {
    return OverlapAll(Point(point), layerMask);
}

Collider2D* Physics2D::OverlapCircle(Vector2 center, float radius, LayerMask layerMask) {
    return OverlapFirst(detail::CircleShape(center, radius), layerMask);
}

std::vector<Collider2D*> Physics2D::OverlapCircleAll(Vector2 center, float radius, LayerMask layerMask) {
    return OverlapAll(detail::CircleShape(center, radius), layerMask);
}

Collider2D* Physics2D::OverlapBox(Vector2 center, Vector2 size, float angle, LayerMask layerMask) {
    return OverlapFirst(detail::BoxShape(center, size, angle), layerMask);
}

std::vector<Collider2D*> Physics2D::OverlapBoxAll(Vector2 center, Vector2 size, float angle,
                                                  LayerMask layerMask) {
    return OverlapAll(detail::BoxShape(center, size, angle), layerMask);
}

void Physics2D::SyncTransforms() {
    PhysicsWorld::Instance().SyncTransforms();
}

}  // namespace engine
