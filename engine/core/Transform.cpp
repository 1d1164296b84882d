// World values compose each level as scale, then rotation about z, then translation.
#include "engine/core/Transform.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"

namespace engine {
namespace {

float SafeDivide(float value, float divisor) {
    return divisor != 0.0f ? value / divisor : 0.0f;
}

Transform::ChangeObserver changeObserver = nullptr;

}  // namespace

void Transform::SetChangeObserver(ChangeObserver observer) {
    changeObserver = observer;
}

void Transform::NotifyChanged() {
    ForgetWorldPose();
    if (changeObserver != nullptr) {
        changeObserver(*this);
    }
}

void Transform::ForgetWorldPose() {
    if (!worldPoseKept) {
        return;
    }
    worldPoseKept = false;
    for (GameObject* child : gameObject().childObjects) {
        child->transform().ForgetWorldPose();
    }
}

// The parent's pose is asked for first, which keeps the chain above every kept pose kept as well. A
// forgotten pose still holds the turn of its rotation, which most moves leave as it was.
const Transform::WorldPose& Transform::worldPose() const {
    if (!worldPoseKept) {
        Transform* up = parent();
        const float rotation = up != nullptr ? up->rotation() + localRotationValue : localRotationValue;
        if (std::bit_cast<uint32_t>(rotation) != std::bit_cast<uint32_t>(keptWorldPose.rotation)) {
            keptWorldPose.rotation = rotation;
            keptWorldPose.turn = Mathf::TurnOf(rotation);
        }
        keptWorldPose.position = up != nullptr ? up->TransformPoint(localPositionValue) : localPositionValue;
        worldPoseKept = true;
    }
    return keptWorldPose;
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
}

Transform* Transform::parent() const {
    GameObject* parentObject = gameObject().parent();
    return parentObject != nullptr ? &parentObject->transform() : nullptr;
}

Vector3 Transform::TransformPoint(Vector3 localPoint) const {
    Vector3 scaled{localPoint.x * localScaleValue.x, localPoint.y * localScaleValue.y,
                   localPoint.z * localScaleValue.z};
    Vector2 rotated = Mathf::Rotate(Vector2(scaled), localTurn());
    Vector3 inParent{rotated.x + localPositionValue.x, rotated.y + localPositionValue.y,
                     scaled.z + localPositionValue.z};
    Transform* up = parent();
    return up != nullptr ? up->TransformPoint(inParent) : inParent;
}

Vector3 Transform::InverseTransformPoint(Vector3 worldPoint) const {
    Transform* up = parent();
    Vector3 inParent = up != nullptr ? up->InverseTransformPoint(worldPoint) : worldPoint;
    Vector3 offset = inParent - localPositionValue;
    const Mathf::Turn turn = localTurn();
    Vector2 unrotated = Mathf::Rotate(Vector2(offset), Mathf::Turn{-turn.sine, turn.cosine});
    return {SafeDivide(unrotated.x, localScaleValue.x), SafeDivide(unrotated.y, localScaleValue.y),
            SafeDivide(offset.z, localScaleValue.z)};
}

Vector3 Transform::position() const {
    return worldPose().position;
}

void Transform::SetPosition(Vector3 position) {
    Transform* up = parent();
    localPositionValue = up != nullptr ? up->InverseTransformPoint(position) : position;
    NotifyChanged();
}

float Transform::rotation() const {
    return worldPose().rotation;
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

Vector2 Transform::up() const {
    return Mathf::DirectionFromTurn(worldPose().turn);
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
