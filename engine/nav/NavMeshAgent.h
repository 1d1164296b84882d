// A walker that follows A* paths over the room's navigation grid, moving its object in the x-y plane
// once per Update on scaled time. It never leaves its path's straight legs, so it never enters a
// shape; it speeds up and slows down at its acceleration and comes to rest within the stopping
// distance of the path's end. Enabling it re-seats it on the nearest walkable cell.
#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/math/Vector2.h"
#include "engine/nav/NavGrid.h"

namespace engine {

class NavMeshAgent : public Behaviour {
public:
    static constexpr int kMaximumAvoidancePriority = 99;

    // Plans a path from the agent's position; false (and no path) while the agent is not active and
    // enabled or has no grid with a walkable cell.
    bool SetDestination(Vector2 target);
    Vector2 destination() const { return destinationPoint; }
    void ResetPath();

    float speed() const { return maximumSpeed; }
    void SetSpeed(float unitsPerSecond) { maximumSpeed = std::max(unitsPerSecond, 0.0f); }
    float acceleration() const { return accelerationRate; }
    void SetAcceleration(float unitsPerSecondSquared) {
        accelerationRate = std::max(unitsPerSecondSquared, 0.0f);
    }
    float stoppingDistance() const { return stoppingRange; }
    void SetStoppingDistance(float distance) { stoppingRange = std::max(distance, 0.0f); }
    // 0 is the most important; agents do not steer around each other yet, so it is only kept.
    int avoidancePriority() const { return priority; }
    void SetAvoidancePriority(int value);

    bool isStopped() const { return stopped; }
    // A stopped agent keeps its path and stands still until released.
    void SetStopped(bool isStopped);

    Vector2 position() const;
    Vector2 velocity() const { return currentVelocity; }
    bool hasPath() const { return !corners.empty(); }
    // Along the path from the agent to its end; 0 without a path.
    float remainingDistance() const;
    const std::vector<Vector2>& pathCorners() const { return corners; }

    // The grid to walk instead of the current room's; null returns to the room's.
    void SetGrid(std::shared_ptr<const NavGrid> grid) { ownGrid = std::move(grid); }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    std::shared_ptr<const NavGrid> Grid() const;
    float ArrivalSpeed(float remaining) const;
    void Advance(float travel);
    void MoveTo(Vector2 point);

    Vector2 destinationPoint;
    float maximumSpeed = 3.5f;
    float accelerationRate = 8.0f;
    float stoppingRange = 0.0f;
    int priority = 50;
    bool stopped = false;
    float currentSpeed = 0.0f;
    Vector2 currentVelocity;
    std::vector<Vector2> corners;  // the path; corners[nextCorner] is the point walked towards
    size_t nextCorner = 0;
    std::shared_ptr<const NavGrid> ownGrid;
};

}  // namespace engine
