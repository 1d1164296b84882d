// Position, rotation about z (degrees, counter-clockwise) and scale relative to the parent object.
// World values are worked out from the parent chain when first asked for and kept until this transform
// or an ancestor changes, since most objects are read far more often than they move.
#pragma once

#include "engine/core/CacheLine.h"
#include "engine/core/Component.h"
#include "engine/math/Mathf.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

class alignas(kCacheLineBytes) Transform final : public Component {
public:
    Vector3 localPosition() const { return localPositionValue; }
    void SetLocalPosition(Vector3 position) {
        localPositionValue = position;
        RefreshLocalIdentity();
        NotifyChanged();
    }
    float localRotation() const { return localRotationValue; }
    void SetLocalRotation(float degrees) {
        StoreLocalRotation(degrees);
        NotifyChanged();
    }
    Vector3 localScale() const { return localScaleValue; }
    void SetLocalScale(Vector3 scale) {
        localScaleValue = scale;
        RefreshLocalIdentity();
        NotifyChanged();
    }

    Vector3 position() const { return worldPose().position; }
    void SetPosition(Vector3 position);
    float rotation() const { return worldPose().rotation; }  // world rotation about z in degrees
    void SetRotation(float degrees);
    Vector3 lossyScale() const;

    // The object's up vector: the direction an object rotated by its angle faces along.
    Vector2 up() const { return Mathf::DirectionFromTurn(worldPose().turn); }
    Vector2 right() const;

    Vector3 TransformPoint(Vector3 localPoint) const;
    Vector3 InverseTransformPoint(Vector3 worldPoint) const;
    Vector2 TransformDirection(Vector2 localDirection) const;

    void Translate(Vector3 delta) { SetPosition(position() + delta); }

    Transform* parent() const;
    void SetParent(Transform* parent, bool worldPositionStays = true);
    int childCount() const;
    Transform* GetChild(int index) const;
    Transform* Find(std::string_view path) const;  // a child path such as "Panel/Button"
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    void SetAsFirstSibling();

    // Told of every change of a transform's placement that can move a collider: of an object that
    // holds colliders (GameObject::worldColliders, which the physics world counts) or that carries
    // children, since the change moves its whole subtree with it. The physics world keeps its
    // colliders exact this way without scanning every one per query.
    using ChangeObserver = void (*)(Transform& changed);
    // Returns the observer it replaces.
    static ChangeObserver SetChangeObserver(ChangeObserver observer);

private:
    friend class Runtime;

    struct WorldPose {
        Vector3 position;
        float rotation = 0.0f;
        Mathf::Turn turn;
        bool parentsIdentity = false;  // every ancestor's placement is the identity
    };

    const WorldPose& worldPose() const { return worldPoseKept ? keptWorldPose : ComposeWorldPose(); }
    const WorldPose& ComposeWorldPose() const;
    Vector3 ComposeWorldPosition() const;
    // Whether a world position is also this level's local one: every level above is the identity and
    // the point passes them unchanged.
    bool ReachesUnchangedBelowParents(Vector3 worldPosition) const;
    Vector3 LocalPositionAt(Vector3 worldPosition) const;
    void MoveThroughParents(Vector3 position);
    // This level's own placement applied to a point: from its space into its parent's, and back.
    Vector3 ToParentSpace(Vector3 point) const;
    Vector3 FromParentSpace(Vector3 point) const;
    Mathf::Turn localTurn() const;
    void StoreLocalRotation(float degrees);
    void RefreshLocalIdentity();
    void NotifyChanged();
    void TellChangeObserver();
    // Drops the kept world pose of this transform and its subtree. A kept pose implies kept poses up
    // the whole parent chain, so a subtree whose root keeps none has nothing kept below it either.
    void ForgetWorldPose();
    void ForgetChildPoses();

    // The flags and the kept pose share the object's first line with the owner, which is what reading a
    // position, moving a childless object and asking its heading touch.
    mutable bool worldPoseKept = false;
    mutable bool localTurnKept = true;  // the turn's defaults are those of rotation 0
    bool localIdentity = true;          // position +0, rotation 0 and scale 1: see ToParentSpace
    mutable WorldPose keptWorldPose;
    Vector3 localPositionValue;
    float localRotationValue = 0.0f;
    Vector3 localScaleValue = Vector3::One();
    mutable Mathf::Turn keptLocalTurn;
};

}  // namespace engine
