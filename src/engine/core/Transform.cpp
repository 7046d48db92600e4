/*
 * Keeps each object's pose relative to its parent and derives the world pose on demand. A pose
 * setter ends in MarkDirty, which invalidates the cached world matrix down the subtree, and the
 * next world-space read rebuilds it from the nearest clean ancestor. World-space setters convert
 * into the parent's space and go through the local setters, so the local pose remains the only
 * source. Reparenting moves the owning pointer between a parent's child list and the scene's
 * roots, then restores the pose and updates activity.
 */
#include "engine/core/Transform.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/core/World.h"

namespace engine {

void Transform::SetLocalPosition(Vector3 position) {
    localPosition_ = position;
    MarkDirty();
}

void Transform::SetLocalRotation(Quaternion rotation) {
    // Normalizing here keeps rounding errors from building up when Rotate multiplies onto the
    // stored rotation again and again.
    localRotation_ = rotation.normalized();
    MarkDirty();
}

void Transform::SetLocalScale(Vector3 scale) {
    localScale_ = scale;
    MarkDirty();
}

// Rebuilds the cache if it is dirty. Asking the parent first cleans the whole chain of ancestors
// before this transform is marked clean, which preserves the rule that a dirty transform has only
// dirty descendants. The reference points at the cache, so its contents change with a later
// rebuild.
const Matrix4x4& Transform::localToWorldMatrix() const {
    if (!worldDirty_) return worldMatrix_;
    const Matrix4x4 local = Matrix4x4::TRS(localPosition_, localRotation_, localScale_);
    const Transform* p = parent();
    if (p != nullptr) {
        worldMatrix_ = p->localToWorldMatrix() * local;
        // The rotation is composed separately from the matrix, so scale in the chain cannot
        // distort it.
        worldRotation_ = (p->rotation() * localRotation_).normalized();
    } else {
        worldMatrix_ = local;
        worldRotation_ = localRotation_;
    }
    worldDirty_ = false;
    return worldMatrix_;
}

Matrix4x4 Transform::worldToLocalMatrix() const { return localToWorldMatrix().inverse(); }

Vector3 Transform::position() const { return localToWorldMatrix().GetPosition(); }

void Transform::SetPosition(Vector3 position) {
    const Transform* p = parent();
    // Without a parent, local space is world space and the value is stored as it is.
    SetLocalPosition(p != nullptr ? p->InverseTransformPoint(position) : position);
}

// The matrix call is made only for its side effect: it refreshes worldRotation_ together with the
// matrix.
Quaternion Transform::rotation() const {
    (void)localToWorldMatrix();
    return worldRotation_;
}

void Transform::SetRotation(Quaternion rotation) {
    const Transform* p = parent();
    // World rotation is parent * local, so local is the parent's inverse * world, in that order.
    SetLocalRotation(p != nullptr ? Quaternion::Inverse(p->rotation()) * rotation : rotation);
}

void Transform::SetPositionAndRotation(Vector3 position, Quaternion rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

// Multiplies scales component by component up the chain and ignores rotation: a local scale of 3
// under a parent of 2 gives 6. Under rotated, unevenly scaled parents this is only an
// approximation.
Vector3 Transform::lossyScale() const {
    const Transform* p = parent();
    if (p == nullptr) return localScale_;
    return Vector3::Scale(p->lossyScale(), localScale_);
}

Vector3 Transform::TransformPoint(Vector3 point) const { return localToWorldMatrix().MultiplyPoint3x4(point); }

Vector3 Transform::InverseTransformPoint(Vector3 point) const { return worldToLocalMatrix().MultiplyPoint3x4(point); }

Vector3 Transform::InverseTransformDirection(Vector3 direction) const {
    return Quaternion::Inverse(rotation()) * direction;
}

Vector3 Transform::TransformVector(Vector3 vector) const { return localToWorldMatrix().MultiplyVector(vector); }

Vector3 Transform::InverseTransformVector(Vector3 vector) const { return worldToLocalMatrix().MultiplyVector(vector); }

// In Self space the offset is turned by the rotation but not scaled, so its length stays in world
// units.
void Transform::Translate(Vector3 translation, Space relativeTo) {
    if (relativeTo == Space::World)
        SetPosition(position() + translation);
    else
        SetPosition(position() + TransformDirection(translation));
}

// Self multiplies the turn on the right of the local rotation, so it is about the object's own
// axes; World multiplies it on the left of the world rotation, so it is about the world's axes.
void Transform::Rotate(Vector3 eulerDegrees, Space relativeTo) {
    const Quaternion delta = Quaternion::Euler(eulerDegrees);
    if (relativeTo == Space::Self)
        SetLocalRotation(localRotation_ * delta);
    else
        SetRotation(delta * rotation());
}

void Transform::Rotate(Vector3 axis, float angleDegrees, Space relativeTo) {
    if (relativeTo == Space::Self)
        SetLocalRotation(localRotation_ * Quaternion::AngleAxis(angleDegrees, axis));
    else
        SetRotation(Quaternion::AngleAxis(angleDegrees, axis) * rotation());
}

void Transform::RotateAround(Vector3 point, Vector3 axis, float angleDegrees) {
    const Quaternion q = Quaternion::AngleAxis(angleDegrees, axis);
    // Turns the offset from the pivot, then adds the pivot back. With the pivot at the origin, 180
    // degrees about y takes (1, 0, 0) to (-1, 0, 0).
    SetPosition(point + q * (position() - point));
    SetRotation(q * rotation());
}

void Transform::LookAt(Vector3 worldTarget, Vector3 worldUp) {
    const Vector3 direction = worldTarget - position();
    // The limit is on the squared length, so a target within about 0.000001 units gives no usable
    // direction and the rotation stays unchanged.
    if (direction.sqrMagnitude() < 1e-12f) return;
    SetRotation(Quaternion::LookRotation(direction, worldUp));
}

void Transform::LookAt(const Transform* target, Vector3 worldUp) {
    if (target != nullptr) LookAt(target->position(), worldUp);
}

Transform* Transform::parent() const {
    const GameObject* p = gameObject()->parent();
    return p != nullptr ? p->transform() : nullptr;
}

Transform* Transform::root() const {
    const GameObject* o = gameObject();
    while (o->parent() != nullptr) o = o->parent();
    return o->transform();
}

int Transform::childCount() const { return static_cast<int>(gameObject()->children().size()); }

Transform* Transform::GetChild(int index) const {
    const auto& children = gameObject()->children();
    if (index < 0 || index >= static_cast<int>(children.size())) {
        Debug::LogError("Transform: child index " + std::to_string(index) + " out of range on '" + name() + "' (" +
                        std::to_string(children.size()) + " children)");
        return nullptr;
    }
    return children[static_cast<std::size_t>(index)]->transform();
}

// Walks one name per round. "Turret/Barrel" first looks for "Turret" among the direct children,
// then for "Barrel" below it. An empty path returns this transform, and a trailing slash is
// ignored. Among siblings with the same name the first one is followed, with no return to the
// others if the rest of the path fails there.
Transform* Transform::Find(std::string_view path) const {
    const Transform* current = this;
    while (!path.empty()) {
        const std::size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        const Transform* next = nullptr;
        for (const auto& child : current->gameObject()->children()) {
            if (child->name() == part) {
                next = child->transform();
                break;
            }
        }
        if (next == nullptr) return nullptr;
        current = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Transform*>(current);
}

// Counts a transform as a child of itself; SetParent relies on this to refuse an object as its own
// parent.
bool Transform::IsChildOf(const Transform* ancestor) const {
    if (ancestor == nullptr) return false;
    for (const Transform* t = this; t != nullptr; t = t->parent()) {
        if (t == ancestor) return true;
    }
    return false;
}

// Objects without a parent are ordered by their scene's root list. 0 is also the answer when the
// object is found in no list, so it does not prove a first place.
int Transform::GetSiblingIndex() const {
    const GameObject* p = gameObject()->parent();
    if (p == nullptr) {
        World* world = World::Current();
        const SceneStore::SceneData* scene = world ? world->scenes().Find(gameObject()->scene().id()) : nullptr;
        if (scene == nullptr) return 0;
        for (std::size_t i = 0; i < scene->roots.size(); ++i) {
            if (scene->roots[i].get() == gameObject()) return static_cast<int>(i);
        }
        return 0;
    }
    const auto& siblings = p->children();
    for (std::size_t i = 0; i < siblings.size(); ++i) {
        if (siblings[i].get() == gameObject()) return static_cast<int>(i);
    }
    return 0;
}

void Transform::SetSiblingIndex(int index) {
    GameObject* p = gameObject()->parent();
    // Root objects are not reordered.
    if (p == nullptr) return;
    auto& siblings = p->children_;
    const int from = GetSiblingIndex();
    // Out-of-range positions go to the nearest end.
    const int to = std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
    if (from == to) return;
    // `to` is the final index, counted after the removal: moving A from 0 to 2 in A B C D leaves B
    // C D, then gives B C A D.
    auto moving = std::move(siblings[static_cast<std::size_t>(from)]);
    siblings.erase(siblings.begin() + from);
    siblings.insert(siblings.begin() + to, std::move(moving));
}

void Transform::SetAsLastSibling() { SetSiblingIndex(childCount() > 0 ? 1 << 30 : 0); }

void Transform::DetachChildren() {
    while (childCount() > 0) GetChild(childCount() - 1)->SetParent(nullptr, true);
}

// Hands over the owning pointer and removes the object from its parent's list or the scene's
// roots. Null means that no owner was found, as for a detached object.
std::unique_ptr<GameObject> Transform::TakeFromOwner() {
    GameObject* self = gameObject();
    if (GameObject* p = self->parent_) {
        auto& siblings = p->children_;
        for (auto it = siblings.begin(); it != siblings.end(); ++it) {
            if (it->get() != self) continue;
            std::unique_ptr<GameObject> owned = std::move(*it);
            // The pointer must be moved out before the erase, or erasing the entry would destroy
            // the object.
            siblings.erase(it);
            self->parent_ = nullptr;
            return owned;
        }
        return nullptr;
    }
    World* world = World::Current();
    if (world == nullptr || self->sceneId_ == 0) return nullptr;
    return world->scenes().TakeRoot(*self);
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    GameObject* self = gameObject();
    // Already in place. A null parent alone isn't enough, since a detached object has none either;
    // a nonzero scene id marks a real root.
    if (newParent == parent() && (newParent != nullptr || self->sceneId_ != 0)) return;
    if (newParent != nullptr && newParent->IsChildOf(this)) {
        Debug::LogError("Transform: cannot parent '" + name() + "' under its own descendant '" + newParent->name() + "'");
        return;
    }
    const Scene oldScene = self->scene();
    if (!oldScene.IsValid()) {
        Debug::LogError("Transform: '" + name() + "' is detached; attach it with Transform::Adopt or AttachToScene");
        return;
    }
    // Read while the old parent is still attached, since these values depend on it.
    const Vector3 worldPosition = position();
    const Quaternion worldRotation = rotation();
    const Vector3 worldScale = lossyScale();
    // The refusals come before this step because `owned` is now the sole owner: dropping it would
    // destroy the object.
    std::unique_ptr<GameObject> owned = TakeFromOwner();
    if (owned == nullptr) return;
    // Otherwise the local values stay as they are and take on a new meaning under the new parent.
    if (worldPositionStays) {
        // Parentless for a moment: the local pose is the world pose.
        localPosition_ = worldPosition;
        localRotation_ = worldRotation;
        localScale_ = worldScale;
    }
    MarkDirty();
    if (newParent != nullptr) {
        Attach(std::move(owned), newParent, worldPositionStays, true);
        return;
    }
    World* world = World::Current();
    world->scenes().AddRoot(std::move(owned), *world->scenes().Find(oldScene.id()));
    // A root has no parent that could hold it inactive, hence true.
    self->UpdateActiveInHierarchy(true);
    NotifyParentChanged();
}

GameObject* Transform::Adopt(std::unique_ptr<GameObject> child, Transform* parent, bool worldPositionStays) {
    if (child == nullptr || parent == nullptr) return nullptr;
    if (child->parent_ != nullptr || child->sceneId_ != 0) {
        Debug::LogError("Transform: Adopt needs a detached object; '" + child->name() + "' already has an owner");
        return nullptr;
    }
    return Attach(std::move(child), parent, worldPositionStays, false);
}

// Shared end of SetParent and Adopt. The child arrives without a parent, so its local pose is read
// as its world pose. `wasLive` tells an object that moves within the hierarchy from a detached one
// that may still have to wake.
GameObject* Transform::Attach(std::unique_ptr<GameObject> child, Transform* parent, bool worldPositionStays, bool wasLive) {
    GameObject* raw = child.get();
    Transform* t = raw->transform();
    const Vector3 worldPosition = t->localPosition_;
    const Quaternion worldRotation = t->localRotation_;
    const Vector3 worldScale = t->localScale_;
    // Only roots carry a scene id; a child is placed by its parent.
    raw->sceneId_ = 0;
    raw->parent_ = parent->gameObject();
    parent->gameObject()->children_.push_back(std::move(child));
    t->MarkDirty();
    if (worldPositionStays) {
        t->SetPosition(worldPosition);
        t->SetRotation(worldRotation);
        const Vector3 parentScale = parent->lossyScale();
        // Divides out the parent's scale per axis: world scale 6 under a parent scale of 2 becomes
        // 3. An axis on which the parent's scale is 0 gets 0 instead of a division by zero.
        t->SetLocalScale({parentScale.x != 0.0f ? worldScale.x / parentScale.x : 0.0f,
                          parentScale.y != 0.0f ? worldScale.y / parentScale.y : 0.0f,
                          parentScale.z != 0.0f ? worldScale.z / parentScale.z : 0.0f});
    }
    World* world = World::Current();
    const bool parentActive = parent->gameObject()->activeInHierarchy();
    const bool nowLive = raw->isLive();
    // An object that was live and still is only needs its active state brought in line with the
    // new parent. Otherwise the flags are set first, and the tree is woken only if it has now
    // become live.
    if (wasLive && nowLive) {
        raw->UpdateActiveInHierarchy(parentActive);
    } else {
        raw->UpdateActiveFlags(parentActive);
        if (nowLive && world != nullptr) world->WakeTree(*raw);
    }
    if (wasLive) t->NotifyParentChanged();
    return raw;
}

// Runs on each pose change. The flag and the report come before the early return, so a transform
// that is already dirty still sets hasChanged and can be reported again once its last report was
// taken.
void Transform::MarkDirty() {
    hasChanged = true;
    if (changesTracked_ && !changeReported_) ReportChange();
    // The descendants are already dirty, so the walk can stop; many changes between two reads cost
    // one pass over the subtree.
    if (worldDirty_) return;
    worldDirty_ = true;
    for (const auto& child : gameObject()->children()) child->transform()->MarkDirty();
}

void Transform::SetChangesTracked(bool tracked) {
    changesTracked_ = tracked;
    // A transform that is already dirty when tracking starts is reported now, because a later
    // change to an ancestor may stop above it and never reach it.
    if (tracked && worldDirty_ && !changeReported_) ReportChange();
}

void Transform::ReportChange() {
    if (!changesTracked_ || changeReported_) return;
    World* world = World::Current();
    // Leaves changeReported_ unset, so a later change can still be reported once a world exists.
    if (world == nullptr) return;
    changeReported_ = true;
    world->ReportChangedTransform(*this);
}

// Tells this object's components, then the whole subtree, since their chain of ancestors changed
// too. Indices with the size read again each round keep the loops valid if a callback adds a
// component or child.
void Transform::NotifyParentChanged() {
    GameObject* self = gameObject();
    for (std::size_t i = 0; i < self->components_.size(); ++i) self->components_[i]->OnTransformParentChanged();
    for (std::size_t i = 0; i < self->children_.size(); ++i) self->children_[i]->transform()->NotifyParentChanged();
}

} // namespace engine
