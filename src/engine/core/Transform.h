#pragma once
#include <memory>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

enum class Space { World, Self };

// Position, rotation and scale of an object relative to its parent, and the hierarchy.
// Every object has exactly one, its first component.
class Transform final : public Component {
public:
    [[nodiscard]] const char* TypeName() const override { return "Transform"; }

    // Local pose
    [[nodiscard]] Vector3 localPosition() const { return localPosition_; }
    void SetLocalPosition(Vector3 position);
    [[nodiscard]] Quaternion localRotation() const { return localRotation_; }
    void SetLocalRotation(Quaternion rotation);
    [[nodiscard]] Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
    void SetLocalEulerAngles(Vector3 euler) { SetLocalRotation(Quaternion::Euler(euler)); }
    [[nodiscard]] Vector3 localScale() const { return localScale_; }
    void SetLocalScale(Vector3 scale);

    // World pose
    [[nodiscard]] Vector3 position() const;
    void SetPosition(Vector3 position);
    [[nodiscard]] Quaternion rotation() const;
    void SetRotation(Quaternion rotation);
    [[nodiscard]] Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void SetEulerAngles(Vector3 euler) { SetRotation(Quaternion::Euler(euler)); }
    void SetPositionAndRotation(Vector3 position, Quaternion rotation);
    [[nodiscard]] Vector3 lossyScale() const;
    [[nodiscard]] Vector3 forward() const { return rotation() * Vector3::forward; }
    [[nodiscard]] Vector3 right() const { return rotation() * Vector3::right; }
    [[nodiscard]] Vector3 up() const { return rotation() * Vector3::up; }
    void SetForward(Vector3 forward) { SetRotation(Quaternion::LookRotation(forward)); }
    void SetUp(Vector3 up) { SetRotation(Quaternion::FromToRotation(Vector3::up, up)); }
    void SetRight(Vector3 right) { SetRotation(Quaternion::FromToRotation(Vector3::right, right)); }
    [[nodiscard]] const Matrix4x4& localToWorldMatrix() const;
    [[nodiscard]] Matrix4x4 worldToLocalMatrix() const;

    // Conversions
    [[nodiscard]] Vector3 TransformPoint(Vector3 point) const;
    [[nodiscard]] Vector3 InverseTransformPoint(Vector3 point) const;
    // Rotation only.
    [[nodiscard]] Vector3 TransformDirection(Vector3 direction) const { return rotation() * direction; }
    [[nodiscard]] Vector3 InverseTransformDirection(Vector3 direction) const;
    // Rotation and scale.
    [[nodiscard]] Vector3 TransformVector(Vector3 vector) const;
    [[nodiscard]] Vector3 InverseTransformVector(Vector3 vector) const;

    // Motion
    void Translate(Vector3 translation, Space relativeTo = Space::Self);
    void Rotate(Vector3 eulerDegrees, Space relativeTo = Space::Self);
    void Rotate(Vector3 axis, float angleDegrees, Space relativeTo = Space::Self);
    void RotateAround(Vector3 point, Vector3 axis, float angleDegrees);
    void LookAt(Vector3 worldTarget, Vector3 worldUp = Vector3::up);
    void LookAt(const Transform* target, Vector3 worldUp = Vector3::up);

    // Hierarchy
    [[nodiscard]] Transform* parent() const;
    // Reparents (ownership moves with it). With worldPositionStays the world pose is kept.
    // Null moves the object to the root of its scene. Refused if it would make a cycle.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    [[nodiscard]] Transform* root() const;
    [[nodiscard]] int childCount() const;
    // Null (and an error logged) when out of range.
    [[nodiscard]] Transform* GetChild(int index) const;
    // A direct child by name, or a path of names below this one ("Turret/Barrel").
    [[nodiscard]] Transform* Find(std::string_view path) const;
    [[nodiscard]] bool IsChildOf(const Transform* ancestor) const;
    [[nodiscard]] int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    void DetachChildren();
    // Takes ownership of a detached object and makes it a child of `parent` (the last
    // sibling); it wakes if `parent` is live.
    static GameObject* Adopt(std::unique_ptr<GameObject> child, Transform* parent, bool worldPositionStays);

    // Set by any pose change; game code may clear it.
    bool hasChanged = true;

    // Engine internals: the physics world keeps a copy of the pose of the transforms its bodies
    // and colliders sit on, and tracks them. A tracked transform reports a change of its world
    // pose, or of its object's layer, once to World::TakeChangedTransforms, and again only after
    // it has been taken, so nothing needs to look at the many transforms that stand still.
    void SetChangesTracked(bool tracked);
    [[nodiscard]] bool changesTracked() const { return changesTracked_; }
    // Reports the transform as changed if it is tracked (its object's layer changed).
    void ReportChange();

protected:
    [[nodiscard]] bool CanDisable() const override { return false; }

private:
    friend class World;
    void MarkDirty();
    void NotifyParentChanged();
    [[nodiscard]] std::unique_ptr<GameObject> TakeFromOwner();
    static GameObject* Attach(std::unique_ptr<GameObject> child, Transform* parent, bool worldPositionStays, bool wasLive);

    Vector3 localPosition_ = Vector3::zero;
    Quaternion localRotation_ = Quaternion::identity;
    Vector3 localScale_ = Vector3::one;
    mutable Matrix4x4 worldMatrix_;
    mutable Quaternion worldRotation_;
    mutable bool worldDirty_ = true; // a dirty transform has only dirty descendants
    bool changesTracked_ = false;
    // Reported and not yet taken. A tracked transform that is dirty has always been reported, so
    // a change can stop at a dirty transform without hiding anything below it.
    bool changeReported_ = false;
};

} // namespace engine
