// World values compose each level as scale, then rotation about z, then translation.
#include "engine/core/Transform.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"

namespace engine {
namespace {

float SafeDivide(float value, float divisor) {
    return divisor != 0.0f ? value / divisor : 0.0f;
}

bool IsFinite(Vector3 point) {
    return std::isfinite(point.x) && std::isfinite(point.y) && std::isfinite(point.z);
}

constexpr uint32_t kMagnitudeBits = 0x7fffffffu;
constexpr uint32_t kInfinityBits = 0x7f800000u;

uint32_t MagnitudeBits(float value) {
    return std::bit_cast<uint32_t>(value) & kMagnitudeBits;
}

// Identity levels hand such a point back exactly as it came, in either direction, save that the way
// into a parent's space adds zero to z. Every move asks it, so it is read off the bits: a magnitude
// below the infinities' is finite, and one above zero is no zero of either sign.
bool PassesIdentityLevelsUnchanged(Vector3 point) {
    return MagnitudeBits(point.x) - 1u < kInfinityBits - 1u &&
           MagnitudeBits(point.y) - 1u < kInfinityBits - 1u && MagnitudeBits(point.z) < kInfinityBits;
}

bool IsPositiveZero(float value) {
    return std::bit_cast<uint32_t>(value) == 0u;
}

Transform::ChangeObserver changeObserver = nullptr;

}  // namespace

Transform::ChangeObserver Transform::SetChangeObserver(ChangeObserver observer) {
    return std::exchange(changeObserver, observer);
}

void Transform::RefreshLocalIdentity() {
    const Vector3 position = localPositionValue;
    const Vector3 scale = localScaleValue;
    localIdentity = IsPositiveZero(position.x) && IsPositiveZero(position.y) && IsPositiveZero(position.z) &&
                    localRotationValue == 0.0f && scale.x == 1.0f && scale.y == 1.0f && scale.z == 1.0f;
}

// Most changes are of lone objects without colliders, bullets above all: those are nothing to the
// observer, and telling it would cost as much as the move.
void Transform::TellChangeObserver() {
    const GameObject& self = gameObject();
    if (changeObserver != nullptr && (self.worldColliders > 0 || !self.childObjects.empty())) {
        changeObserver(*this);
    }
}

void Transform::NotifyChanged() {
    ForgetWorldPose();
    TellChangeObserver();
}

void Transform::ForgetWorldPose() {
    if (!worldPoseKept) {
        return;
    }
    worldPoseKept = false;
    ForgetChildPoses();
}

void Transform::ForgetChildPoses() {
    for (GameObject* child : gameObject().childObjects) {
        child->transform().ForgetWorldPose();
    }
}

// The parent's pose is asked for first, which keeps the chain above every kept pose kept as well. A
// forgotten pose still holds the turn of its rotation, which most moves leave as it was.
const Transform::WorldPose& Transform::ComposeWorldPose() const {
    Transform* up = parent();
    const float rotation = up != nullptr ? up->rotation() + localRotationValue : localRotationValue;
    if (std::bit_cast<uint32_t>(rotation) != std::bit_cast<uint32_t>(keptWorldPose.rotation)) {
        keptWorldPose.rotation = rotation;
        keptWorldPose.turn = Mathf::TurnOf(rotation);
    }
    keptWorldPose.parentsIdentity = up == nullptr || (up->localIdentity && up->keptWorldPose.parentsIdentity);
    keptWorldPose.position = ComposeWorldPosition();
    worldPoseKept = true;
    return keptWorldPose;
}

Vector3 Transform::ComposeWorldPosition() const {
    Transform* up = parent();
    if (up == nullptr) {
        return localPositionValue;
    }
    const Vector3 local = localPositionValue;
    if (keptWorldPose.parentsIdentity && IsFinite(local)) {
        return {local.x + 0.0f, local.y + 0.0f, local.z + 0.0f};
    }
    return up->TransformPoint(local);
}

bool Transform::ReachesUnchangedBelowParents(Vector3 worldPosition) const {
    return worldPoseKept && keptWorldPose.parentsIdentity && PassesIdentityLevelsUnchanged(worldPosition);
}

Vector3 Transform::LocalPositionAt(Vector3 worldPosition) const {
    if (ReachesUnchangedBelowParents(worldPosition)) {
        return worldPosition;
    }
    Transform* up = parent();
    return up != nullptr ? up->InverseTransformPoint(worldPosition) : worldPosition;
}

Mathf::Turn Transform::localTurn() const {
    if (!localTurnKept) {
        keptLocalTurn = Mathf::TurnOf(localRotationValue);
        localTurnKept = true;
    }
    return keptLocalTurn;
}

void Transform::StoreLocalRotation(float degrees) {
    localRotationValue = degrees;
    localTurnKept = false;
    RefreshLocalIdentity();
}

Transform* Transform::parent() const {
    GameObject* parentObject = gameObject().parent();
    return parentObject != nullptr ? &parentObject->transform() : nullptr;
}

// For a finite point an identity level's arithmetic reduces to adding zero, which only turns a negative
// zero positive; a point that is not finite takes the whole arithmetic, where zero times infinity is NaN.
Vector3 Transform::ToParentSpace(Vector3 point) const {
    if (localIdentity && IsFinite(point)) {
        return {point.x + 0.0f, point.y + 0.0f, point.z + 0.0f};
    }
    Vector3 scaled{point.x * localScaleValue.x, point.y * localScaleValue.y, point.z * localScaleValue.z};
    Vector2 rotated = Mathf::Rotate(Vector2(scaled), localTurn());
    return {rotated.x + localPositionValue.x, rotated.y + localPositionValue.y,
            scaled.z + localPositionValue.z};
}

// An identity level's turn back has cosine 1 and a signed zero for sine, which still decides the sign of
// a zero coordinate, so only the offset by zero and the divisions by one are left out.
Vector3 Transform::FromParentSpace(Vector3 point) const {
    const Mathf::Turn turn = localTurn();
    if (localIdentity && IsFinite(point)) {
        const float backSine = -turn.sine;
        return {point.x - point.y * backSine, point.x * backSine + point.y, point.z};
    }
    Vector3 offset = point - localPositionValue;
    Vector2 unrotated = Mathf::Rotate(Vector2(offset), Mathf::Turn{-turn.sine, turn.cosine});
    return {SafeDivide(unrotated.x, localScaleValue.x), SafeDivide(unrotated.y, localScaleValue.y),
            SafeDivide(offset.z, localScaleValue.z)};
}

Vector3 Transform::TransformPoint(Vector3 localPoint) const {
    Vector3 point = localPoint;
    for (const Transform* level = this; level != nullptr; level = level->parent()) {
        point = level->ToParentSpace(point);
    }
    return point;
}

Vector3 Transform::InverseTransformPoint(Vector3 worldPoint) const {
    Transform* up = parent();
    return FromParentSpace(up != nullptr ? up->InverseTransformPoint(worldPoint) : worldPoint);
}

// The common move, of a childless object below none but identity levels, spared the general path and
// its calls: the point is both its local and its world position, save the zero a parent's level adds to
// z, and with x nonzero this level is no longer the identity.
void Transform::SetPosition(Vector3 position) {
    const GameObject& self = gameObject();
    if (!self.childObjects.empty() || !ReachesUnchangedBelowParents(position)) {
        MoveThroughParents(position);
    } else {
        localPositionValue = position;
        localIdentity = false;
        keptWorldPose.position = {position.x, position.y,
                                  self.parentObject != nullptr ? position.z + 0.0f : position.z};
    }
    TellChangeObserver();
}

// A move leaves the world rotation as it was, so a kept pose only needs its position worked out again,
// the same way a forgotten one would be; children follow it only when next read. Kept out of line, so
// that the common move above needs no stack frame.
[[gnu::noinline]] void Transform::MoveThroughParents(Vector3 position) {
    localPositionValue = LocalPositionAt(position);
    RefreshLocalIdentity();
    if (worldPoseKept) {
        ForgetChildPoses();
        keptWorldPose.position = ComposeWorldPosition();
    }
}

void Transform::SetRotation(float degrees) {
    Transform* up = parent();
    StoreLocalRotation(up != nullptr ? degrees - up->rotation() : degrees);
    NotifyChanged();
}

Vector3 Transform::lossyScale() const {
    Transform* up = parent();
    if (up == nullptr) {
        return localScaleValue;
    }
    Vector3 parentScale = up->lossyScale();
    return {parentScale.x * localScaleValue.x, parentScale.y * localScaleValue.y,
            parentScale.z * localScaleValue.z};
}

Vector2 Transform::right() const {
    return Mathf::Rotate(Vector2::Right(), worldPose().turn);
}
Vector2 Transform::TransformDirection(Vector2 localDirection) const {
    return Mathf::Rotate(localDirection, worldPose().turn);
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    GameObject& self = gameObject();
    GameObject* target = newParent != nullptr ? &newParent->gameObject() : nullptr;
    if (self.parentObject == target) {
        return;
    }
    for (GameObject* ancestor = target; ancestor != nullptr; ancestor = ancestor->parentObject) {
        if (ancestor == &self) {
            return;  // a parent cannot become its own descendant
        }
    }
    const Vector3 worldPosition = position();
    const float worldRotation = rotation();
    const bool wasActive = self.activeInHierarchy();
    if (self.parentObject != nullptr) {
        std::erase(self.parentObject->childObjects, &self);
    }
    self.parentObject = target;
    if (target != nullptr) {
        target->childObjects.push_back(&self);
    }
    ForgetWorldPose();
    self.RefreshActiveInHierarchy();
    if (worldPositionStays) {
        SetPosition(worldPosition);
        SetRotation(worldRotation);
    } else {
        NotifyChanged();
    }
    self.ReportActiveChange(wasActive);
}

int Transform::childCount() const {
    return static_cast<int>(gameObject().children().size());
}

Transform* Transform::GetChild(int index) const {
    const auto& children = gameObject().children();
    if (index < 0 || index >= static_cast<int>(children.size())) {
        return nullptr;
    }
    return &children[static_cast<size_t>(index)]->transform();
}

Transform* Transform::Find(std::string_view path) const {
    GameObject* current = &gameObject();
    while (!path.empty() && current != nullptr) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        const auto& children = current->children();
        auto found = std::find_if(children.begin(), children.end(),
                                  [part](GameObject* child) { return child->name() == part; });
        current = found != children.end() ? *found : nullptr;
    }
    return current != nullptr ? &current->transform() : nullptr;
}

int Transform::GetSiblingIndex() const {
    GameObject* parentObject = gameObject().parent();
    if (parentObject == nullptr) {
        return 0;
    }
    const auto& siblings = parentObject->children();
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), &gameObject()) - siblings.begin());
}

void Transform::SetSiblingIndex(int index) {
    GameObject* parentObject = gameObject().parent();
    if (parentObject == nullptr) {
        return;
    }
    auto& siblings = parentObject->childObjects;
    std::erase(siblings, &gameObject());
    index = std::clamp(index, 0, static_cast<int>(siblings.size()));
    siblings.insert(siblings.begin() + index, &gameObject());
}

void Transform::SetAsLastSibling() {
    SetSiblingIndex(std::numeric_limits<int>::max());
}
void Transform::SetAsFirstSibling() {
    SetSiblingIndex(0);
}

}  // namespace engine
