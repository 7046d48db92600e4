/*
 * Builds the object tree and keeps its activity flags: activeSelf_ is what the caller set,
 * activeInHierarchy_ combines it with the parent's state. An object starts detached and is then
 * handed to a parent or to a scene's root list, which owns it from there on. The scene id counts
 * on the root alone, so scene() and isLive() climb to it. Activation changes and added components
 * are reported to the current world, and the static lookups walk its loaded scenes depth first.
 */
#include "engine/core/GameObject.h"

#include "engine/base/Log.h"
#include "engine/core/Behaviour.h"
#include "engine/core/SceneObjectAllocator.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace engine {

void* GameObject::operator new(std::size_t size) { return detail::SceneObjectAllocator::Allocate(size); }

void GameObject::operator delete(void* memory, std::size_t size) noexcept { detail::SceneObjectAllocator::Free(memory, size); }

GameObject::GameObject(std::string name) {
    name_ = std::move(name);
    auto transform = std::make_unique<Transform>();
    // Set by hand, since the transform does not pass through AddComponent, which refuses
    // transforms.
    transform->gameObject_ = this;
    transform_ = transform.get();
    components_.push_back(std::move(transform));
}

GameObject::~GameObject() {
    // Children go first so that no component outlives the object it belongs to.
    children_.clear();
    components_.clear();
}

GameObject* GameObject::Create(std::string name, Transform* parent) {
    auto object = CreateDetached(std::move(name));
    if (parent != nullptr) {
        GameObject* raw = object.get();
        Transform::Adopt(std::move(object), parent, false);
        return raw;
    }
    return AttachToScene(std::move(object));
}

std::unique_ptr<GameObject> GameObject::CreateDetached(std::string name) {
    return std::unique_ptr<GameObject>(new GameObject(std::move(name)));
}

GameObject* GameObject::AttachToScene(std::unique_ptr<GameObject> object, Scene scene) {
    World* world = World::Current();
    // The object was passed by value, so without a world it is freed on return and the caller gets
    // null.
    if (world == nullptr || object == nullptr) return nullptr;
    SceneStore& scenes = world->scenes();
    SceneStore::SceneData* target = scenes.Find(scene.IsValid() ? scene.id() : world->CreationScene().id());
    // A scene that cannot be found falls back to the active one, so the object still gets an
    // owner.
    if (target == nullptr) target = &scenes.Active();
    GameObject* raw = object.get();
    raw->parent_ = nullptr;
    // A root counts as having an active parent. The whole subtree gets its flags before WakeTree,
    // so callbacks see final values.
    raw->UpdateActiveFlags(true);
    scenes.AddRoot(std::move(object), *target);
    world->WakeTree(*raw);
    return raw;
}

void GameObject::SetLayer(int layer) {
    if (layer < 0 || layer > 31) {
        Debug::LogError("GameObject: layer " + std::to_string(layer) + " of '" + name() + "' is outside 0..31");
        return;
    }
    if (layer == layer_) return;
    layer_ = layer;
    transform_->ReportChange();
}

Scene GameObject::scene() const {
    const GameObject* root = this;
    while (root->parent_ != nullptr) root = root->parent_;
    return Scene(root->sceneId_);
}

bool GameObject::isLive() const {
    const GameObject* root = this;
    while (root->parent_ != nullptr) root = root->parent_;
    return root->sceneId_ != 0;
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    UpdateActiveInHierarchy(parent_ == nullptr || parent_->activeInHierarchy_);
}

void GameObject::UpdateActiveFlags(bool parentActive) {
    activeInHierarchy_ = activeSelf_ && parentActive;
    for (const auto& child : children_) child->UpdateActiveFlags(activeInHierarchy_);
}

void GameObject::UpdateActiveInHierarchy(bool parentActive) {
    const bool now = activeSelf_ && parentActive;
    // An unchanged flag ends the walk, since the flags below are built from it. Switching on a
    // child of an inactive parent gives true && false, equal to the old false, so no callback
    // runs.
    if (now == activeInHierarchy_) return;
    // Stored before the callbacks, so a SetActive made inside one compares against the new state.
    activeInHierarchy_ = now;
    World* world = World::Current();
    if (world != nullptr && isLive()) {
        // Index loop: an Awake may add components to this object.
        for (std::size_t i = 0; i < components_.size(); ++i) {
            Component& c = *components_[i];
            if (now)
                world->ActivateComponent(c);
            else
                world->DeactivateComponent(c);
            // The nested change has already told the components and children of the newer state;
            // going on would send them the outdated one.
            if (activeInHierarchy_ != now) return; // a callback flipped the object again
        }
    }
    for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->UpdateActiveInHierarchy(activeInHierarchy_);
}

Component* GameObject::AddComponent(std::unique_ptr<Component> component) {
    if (component == nullptr) return nullptr;
    if (dynamic_cast<Transform*>(component.get()) != nullptr) {
        Debug::LogError("GameObject: '" + name() + "' already has a Transform");
        // The rejected transform is freed with the parameter, and the caller gets the existing
        // one.
        return transform_;
    }
    Component* raw = component.get();
    raw->gameObject_ = this;
    components_.push_back(std::move(component));
    // Owner and list entry are in place first, so a callback run from here can already use
    // gameObject() and find the component.
    if (World* world = World::Current()) world->OnComponentAdded(*raw);
    return raw;
}

bool GameObject::SendMessage(std::string_view operation) {
    bool handled = false;
    // The handle can still be checked after this object is freed, when its members can no longer
    // be read.
    const ObjectHandle self = handle();
    for (std::size_t i = 0; i < components_.size(); ++i) {
        Component& c = *components_[i];
        if (!c.IsBehaviour() || c.IsPendingDestroy()) continue;
        // The call stands before the ||, so it runs even when an earlier behaviour has handled the
        // message.
        handled = static_cast<Behaviour&>(c).CallOperation(operation) || handled;
        // A receiver may have destroyed this object at once; stop before touching it again.
        if (detail::ResolveHandle(self) == nullptr) break;
    }
    return handled;
}

namespace {

GameObject* FindIn(GameObject& object, std::string_view name) {
    // An inactive object closes off its whole branch.
    if (!object.activeInHierarchy()) return nullptr;
    if (object.name() == name) return &object;
    for (const auto& child : object.children()) {
        if (GameObject* found = FindIn(*child, name)) return found;
    }
    return nullptr;
}

// Visits roots scene by scene and cannot stop early, so the callers in Find test found themselves.
template <class Visit>
void VisitLive(Visit&& visit) {
    World* world = World::Current();
    if (world == nullptr) return;
    for (const auto& scene : world->scenes().loaded) {
        for (const auto& root : scene->roots) visit(*root);
    }
}

void CollectTagged(GameObject& object, std::string_view tag, std::vector<GameObject*>& out) {
    if (!object.activeInHierarchy()) return;
    // An object pending destruction is left out, but its children are still checked on their own.
    if (object.CompareTag(tag) && !object.IsPendingDestroy()) out.push_back(&object);
    for (const auto& child : object.children()) CollectTagged(*child, tag, out);
}

} // namespace

GameObject* GameObject::Find(std::string_view name) {
    // A leading "/" anchors the path at the scene roots: "/Canvas" is a root, never a child.
    const bool fromRoot = name.starts_with('/');
    if (fromRoot) name.remove_prefix(1);
    const std::size_t slash = name.find('/');
    GameObject* found = nullptr;
    if (fromRoot || slash != std::string_view::npos) {
        const std::string_view rootName = name.substr(0, slash);
        // "/Canvas/Menu/Play" gives the root name "Canvas" and the rest "Menu/Play". "/Canvas" has
        // no further slash, so the rest is empty and the root itself is the match.
        const std::string_view rest = slash != std::string_view::npos ? name.substr(slash + 1) : std::string_view();
        VisitLive([&](GameObject& root) {
            if (found != nullptr || !root.activeInHierarchy() || root.name() != rootName) return;
            Transform* t = rest.empty() ? root.transform() : root.transform()->Find(rest);
            // An active root says nothing about the target, so that is checked too. If the path
            // fails here, found stays null and another root of the same name gets its turn.
            if (t != nullptr && t->gameObject()->activeInHierarchy()) found = t->gameObject();
        });
        return found;
    }
    VisitLive([&](GameObject& root) {
        // Depth first: a match deep under an earlier root wins over a later root of that name.
        if (found == nullptr) found = FindIn(root, name);
    });
    return found;
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
    // The full list is gathered even for one result; the first entry is the first match in scene,
    // root and child order.
    const std::vector<GameObject*> all = FindGameObjectsWithTag(tag);
    return all.empty() ? nullptr : all.front();
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
    std::vector<GameObject*> result;
    VisitLive([&](GameObject& root) { CollectTagged(root, tag, result); });
    return result;
}

} // namespace engine
