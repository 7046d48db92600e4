#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Scene.h"

namespace engine {

class Transform;
namespace detail {
class DestroyBatch;
}

// A node of the scene: a name, tag, layer and active flag, a transform, components and child
// objects. An object owns its components and children; a scene owns its root objects.
class GameObject final : public Object {
public:
    // Creates an object at the root of the active scene, or under `parent`.
    static GameObject* Create(std::string name = "New Game Object", Transform* parent = nullptr);
    // Creates an object that lives in no scene: nothing of it wakes until it is attached with
    // AttachToScene or parented under a live object. Templates are kept this way.
    [[nodiscard]] static std::unique_ptr<GameObject> CreateDetached(std::string name = "New Game Object");
    // Moves a detached object into a loaded scene (the active one by default) and wakes it.
    static GameObject* AttachToScene(std::unique_ptr<GameObject> object, Scene scene = Scene());

    ~GameObject() override;

    // Objects of one size are made side by side (detail::SceneObjectAllocator).
    static void* operator new(std::size_t size);
    static void operator delete(void* memory, std::size_t size) noexcept;

    // Identity
    [[nodiscard]] Transform* transform() const { return transform_; }
    [[nodiscard]] const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    [[nodiscard]] bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    // Layer 0..31; see LayerMask for names.
    [[nodiscard]] int layer() const { return layer_; }
    void SetLayer(int layer);
    [[nodiscard]] Scene scene() const;

    // Activity
    [[nodiscard]] bool activeSelf() const { return activeSelf_; }
    [[nodiscard]] bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);
    // In a loaded scene (not a template or detached copy).
    [[nodiscard]] bool isLive() const;

    // Components
    template <class T, class... Args> T* AddComponent(Args&&... args);
    Component* AddComponent(std::unique_ptr<Component> component);
    template <class T> [[nodiscard]] T* GetComponent() const;
    template <class T> [[nodiscard]] std::vector<T*> GetComponents() const;
    template <class T> [[nodiscard]] T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T> [[nodiscard]] std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T> [[nodiscard]] T* GetComponentInParent(bool includeInactive = false) const;
    [[nodiscard]] const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Hierarchy (the transform gives the full API)
    [[nodiscard]] GameObject* parent() const { return parent_; }
    [[nodiscard]] const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }

    // Calls the named operation on every behaviour of this object that registered it.
    // Returns whether any did.
    bool SendMessage(std::string_view operation);

    // Lookups over every loaded scene (active objects only, as the usual engine does).
    // A name finds the first object of that name at any depth; "Root/Child" is a path from a
    // root; "/Name" finds only a root of that name, and "/Root/Child" a path from it.
    [[nodiscard]] static GameObject* Find(std::string_view name);
    [[nodiscard]] static GameObject* FindWithTag(std::string_view tag);
    [[nodiscard]] static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

private:
    friend class Transform;
    friend class World;
    friend class Component;
    friend class SceneStore;
    friend class detail::DestroyBatch;
    explicit GameObject(std::string name);

    void UpdateActiveInHierarchy(bool parentActive);
    // Recomputes the flags of a subtree that is not live yet, with no callbacks.
    void UpdateActiveFlags(bool parentActive);

    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    Transform* transform_ = nullptr;                    // components_[0]
    std::vector<std::unique_ptr<Component>> components_;
    GameObject* parent_ = nullptr;                      // null for roots and detached objects
    std::vector<std::unique_ptr<GameObject>> children_; // in sibling order
    int sceneId_ = 0;                                   // roots only: owning scene, 0 = detached
    bool leavingOwner_ = false;                         // being taken out with a batch of destroys
};

template <class T, class... Args>
T* GameObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a Component type");
    return static_cast<T*>(AddComponent(std::make_unique<T>(std::forward<Args>(args)...)));
}

template <class T>
T* GameObject::GetComponent() const {
    for (const auto& c : components_) {
        if (c->IsPendingDestroy()) continue;
        if (T* t = dynamic_cast<T*>(c.get())) return t;
    }
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> result;
    for (const auto& c : components_) {
        if (c->IsPendingDestroy()) continue;
        if (T* t = dynamic_cast<T*>(c.get())) result.push_back(t);
    }
    return result;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    for (const auto& child : children_) {
        if (T* t = child->GetComponentInChildren<T>(includeInactive)) return t;
    }
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> result;
    if (!includeInactive && !activeInHierarchy_) return result;
    for (T* t : GetComponents<T>()) result.push_back(t);
    for (const auto& child : children_) {
        for (T* t : child->GetComponentsInChildren<T>(includeInactive)) result.push_back(t);
    }
    return result;
}

template <class T>
T* GameObject::GetComponentInParent(bool includeInactive) const {
    for (const GameObject* o = this; o != nullptr; o = o->parent_) {
        if (!includeInactive && !o->activeInHierarchy_) continue;
        if (T* t = o->GetComponent<T>()) return t;
    }
    return nullptr;
}

inline Transform* Component::transform() const { return gameObject_ != nullptr ? gameObject_->transform() : nullptr; }

template <class T> T* Component::GetComponent() const { return gameObject_->GetComponent<T>(); }
template <class T> std::vector<T*> Component::GetComponents() const { return gameObject_->GetComponents<T>(); }
template <class T> T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <class T> std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return gameObject_->GetComponentsInChildren<T>(includeInactive);
}
template <class T> T* Component::GetComponentInParent(bool includeInactive) const {
    return gameObject_->GetComponentInParent<T>(includeInactive);
}

} // namespace engine
