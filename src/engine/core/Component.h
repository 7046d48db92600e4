#pragma once
#include <cstddef>
#include <cstdint>
#include <new>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/OverriddenCallbacks.h"
#include "engine/core/Ref.h"

namespace engine {

class GameObject;
class Transform;
class Collision;
class Collider;
class FieldVisitor;

// Something attached to a game object. The engine calls the lifecycle callbacks below in this
// order: Awake (once, when the object is first active in a loaded scene), OnEnable, Start (once,
// before the first update), FixedUpdate/Update/LateUpdate every step or frame, OnDisable,
// OnDestroy (once, when destroyed, if Awake ran).
class Component : public Object {
public:
    Component();
    ~Component() override;

    // Components of one size are made side by side (detail::SceneObjectAllocator).
    static void* operator new(std::size_t size);
    static void operator delete(void* memory, std::size_t size) noexcept;
    static void* operator new(std::size_t size, std::align_val_t alignment) { return ::operator new(size, alignment); }
    static void operator delete(void* memory, std::size_t size, std::align_val_t alignment) noexcept {
        ::operator delete(memory, size, alignment);
    }

    // Ownership
    [[nodiscard]] GameObject* gameObject() const { return gameObject_; }
    [[nodiscard]] Transform* transform() const;
    [[nodiscard]] const std::string& tag() const;
    [[nodiscard]] bool CompareTag(std::string_view tag) const;
    // A component shares its object's name.
    [[nodiscard]] const std::string& name() const override;
    void SetName(std::string name) override;

    // Enabled state: a disabled component gets no updates; the transform is always enabled.
    [[nodiscard]] bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    [[nodiscard]] bool isActiveAndEnabled() const;

    template <class T> [[nodiscard]] T* GetComponent() const;
    template <class T> [[nodiscard]] std::vector<T*> GetComponents() const;
    template <class T> [[nodiscard]] T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T> [[nodiscard]] std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T> [[nodiscard]] T* GetComponentInParent(bool includeInactive = false) const;

    // The registered type name (scene files and dumps); "Component" when unregistered.
    [[nodiscard]] virtual const char* TypeName() const { return "Component"; }
    // Hands each data field to the visitor in declaration order (ENGINE_COMPONENT in
    // engine/data/ComponentFields.h); scene files, clones and dumps all go through it.
    virtual void VisitComponentFields(FieldVisitor& /*visitor*/) {}

    // Lifecycle callbacks
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    // Application moments, sent to every live component.
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}
    // Called after this component's object (or an ancestor) got a new parent.
    virtual void OnTransformParentChanged() {}

    // Physics callbacks, raised during the fixed step on both objects of a contact.
    virtual void OnCollisionEnter(const Collision& /*collision*/) {}
    virtual void OnCollisionStay(const Collision& /*collision*/) {}
    virtual void OnCollisionExit(const Collision& /*collision*/) {}
    virtual void OnTriggerEnter(Collider* /*other*/) {}
    virtual void OnTriggerStay(Collider* /*other*/) {}
    virtual void OnTriggerExit(Collider* /*other*/) {}

    // Whether this component wants the per-frame calls (Behaviour does).
    [[nodiscard]] virtual bool IsBehaviour() const { return false; }
    // Engine internals: the optional callbacks this component's class overrides
    // (detail::CallbackBits), worked out on first use.
    [[nodiscard]] std::uint32_t overriddenCallbacks();
    [[nodiscard]] bool ListensToContacts() { return (overriddenCallbacks() & detail::kContactBits) != 0; }

protected:
    // Lets engine components (the transform) refuse to be disabled.
    [[nodiscard]] virtual bool CanDisable() const { return true; }

private:
    friend class GameObject;
    friend class World;
    GameObject* gameObject_ = nullptr; // owner; set before Awake, never changes
    bool enabled_ = true;
    bool awakeCalled_ = false;
    bool startCalled_ = false;
    bool enableNotified_ = false;      // OnEnable ran without a matching OnDisable
    bool destroyNotified_ = false;
    std::uint8_t callbackBits_ = 0; // detail::CallbackBits plus kCallbacksKnown; 0 until worked out

    static constexpr std::uint8_t kCallbacksKnown = 0x80;
};

} // namespace engine

// Component's template lookups are defined in GameObject.h, which this pulls in.
#include "engine/core/GameObject.h"
