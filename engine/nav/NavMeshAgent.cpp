// Motion is a speed along the path rather than a free velocity: the direction always points at the
// next corner and a step that reaches a corner carries on to the next one, so no step overshoots.
#include "engine/nav/NavMeshAgent.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"

namespace engine {

std::shared_ptr<const NavGrid> NavMeshAgent::Grid() const {
    return ownGrid != nullptr ? ownGrid : NavGrid::Current();
}

Vector2 NavMeshAgent::position() const {
    Vector3 at = transform().position();
    return {at.x, at.y};
}

void NavMeshAgent::MoveTo(Vector2 point) {
    Vector3 at = transform().position();
    transform().SetPosition({point.x, point.y, at.z});
}

void NavMeshAgent::SetAvoidancePriority(int value) {
    priority = std::clamp(value, 0, kMaximumAvoidancePriority);
}

void NavMeshAgent::SetStopped(bool isStopped) {
    stopped = isStopped;
    if (stopped) {
        currentSpeed = 0.0f;
        currentVelocity = Vector2::Zero();
    }
}

void NavMeshAgent::ResetPath() {
    corners.clear();
    nextCorner = 0;
    currentSpeed = 0.0f;
    currentVelocity = Vector2::Zero();
}

bool NavMeshAgent::SetDestination(Vector2 target) {
    destinationPoint = target;
    std::shared_ptr<const NavGrid> grid = Grid();
    if (!isActiveAndEnabled() || grid == nullptr) {
        ResetPath();
        return false;
    }
    corners = grid->FindPath(position(), target);
    nextCorner = corners.empty() ? 0 : 1;
    return !corners.empty();
}

float NavMeshAgent::remainingDistance() const {
    if (corners.empty()) {
        return 0.0f;
    }
    float distance = 0.0f;
    Vector2 from = position();
    for (size_t i = nextCorner; i < corners.size(); ++i) {
        distance += Distance(from, corners[i]);
        from = corners[i];
    }
    return distance;
}

// Without a grid (an attack filled into its pool before any room is built) the agent stays where it
// is: it has nowhere to walk until a room gives it one, and nothing is wrong.
void NavMeshAgent::OnEnable() {
    ResetPath();
    std::shared_ptr<const NavGrid> grid = Grid();
    if (grid == nullptr) {
        return;
    }
    if (std::optional<Vector2> seat = grid->NearestWalkable(position())) {
        MoveTo(*seat);
    }
}

void NavMeshAgent::OnDisable() {
    ResetPath();
}

// The fastest speed from which the agent can still brake to rest by the stopping distance.
float NavMeshAgent::ArrivalSpeed(float remaining) const {
    float brakingRoom = remaining - stoppingRange;
    if (brakingRoom <= 0.0f) {
        return 0.0f;
    }
    return std::min(maximumSpeed, std::sqrt(2.0f * accelerationRate * brakingRoom));
}

void NavMeshAgent::Advance(float travel) {
    Vector2 at = position();
    Vector2 heading;
    while (travel > 0.0f && nextCorner < corners.size()) {
        Vector2 toCorner = corners[nextCorner] - at;
        float distance = toCorner.Magnitude();
        if (distance > 0.0f) {
            heading = toCorner / distance;
        }
        if (travel < distance) {
            at += heading * travel;
            break;
        }
        at = corners[nextCorner];
        travel -= distance;
        ++nextCorner;
    }
    MoveTo(at);
    currentVelocity = heading * currentSpeed;
}

void NavMeshAgent::Update() {
    float deltaTime = Time::deltaTime();
    if (corners.empty() || stopped || deltaTime <= 0.0f) {
        return;
    }
    float target = ArrivalSpeed(remainingDistance());
    currentSpeed = Mathf::MoveTowards(currentSpeed, target, accelerationRate * deltaTime);
    Advance(currentSpeed * deltaTime);
    if (currentSpeed == 0.0f) {
        currentVelocity = Vector2::Zero();
    }
}

}  // namespace engine
