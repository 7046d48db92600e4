/*
 * Copies a GameObject tree in two passes that share one ObjectCloner, made for the call. CopyTree
 * goes down the tree, makes the new objects and components, and records each original with its
 * copy in copies_ and each component pair in componentPairs_. CopyFields then copies the data
 * fields pair by pair and hands the cloner to the field type's remap, which can ask Map for the
 * copy of an original.
 */
#include "engine/data/ObjectCloner.h"

#include <cassert>

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/ComponentRegistry.h"

namespace engine {
namespace {

class FieldCollector final : public FieldVisitor {
public:
    explicit FieldCollector(std::vector<FieldRef>& out) : out_(out) {}
    void Field(const char*, FieldRef field) override { out_.push_back(field); }

private:
    std::vector<FieldRef>& out_;
};

// The 1 is the object itself; its transform is already among the components. A root with a
// transform and two more components and one child with only a transform give (3 + 1) + (1 + 1) =
// 6.
std::size_t CountCopies(const GameObject& object) {
    std::size_t count = object.components().size() + 1;
    for (const auto& child : object.children()) count += CountCopies(*child);
    return count;
}

} // namespace

std::unique_ptr<GameObject> ObjectCloner::CloneDetached(const GameObject& source) {
    ObjectCloner cloner;
    cloner.copies_.reserve(CountCopies(source));
    std::unique_ptr<GameObject> copy = cloner.CopyTree(source);
    // Every copy exists before any field is copied, so references anywhere in the subtree remap.
    for (const auto& [from, to] : cloner.componentPairs_) cloner.CopyFields(*from, *to);
    return copy;
}

// Null means there is no copy: the object is outside the subtree, or is a component that was left
// out as unregistered.
Object* ObjectCloner::Map(const Object* source) const {
    const auto it = copies_.find(source);
    return it != copies_.end() ? it->second : nullptr;
}

std::unique_ptr<GameObject> ObjectCloner::CopyTree(const GameObject& source) {
    std::unique_ptr<GameObject> copy = GameObject::CreateDetached(source.name());
    copy->SetTag(source.tag());
    copy->SetLayer(source.layer());
    copy->SetActive(source.activeSelf());
    const Transform& from = *source.transform();
    Transform& to = *copy->transform();
    to.SetLocalPosition(from.localPosition());
    to.SetLocalRotation(from.localRotation());
    to.SetLocalScale(from.localScale());
    copies_.emplace(&source, copy.get());
    copies_.emplace(&from, &to);
    CopyComponents(source, *copy);
    for (const auto& child : source.children()) Transform::Adopt(CopyTree(*child), &to, false);
    return copy;
}

void ObjectCloner::CopyComponents(const GameObject& source, GameObject& copy) {
    const auto& components = source.components();
    // Index 0 is the transform, copied with the pose.
    for (std::size_t i = 1; i < components.size(); ++i) {
        Component& original = *components[i];
        std::unique_ptr<Component> made = ComponentRegistry::CreateLike(original);
        if (made == nullptr) {
            Debug::LogError("ObjectCloner: '" + std::string(original.TypeName()) + "' on '" + source.name() +
                            "' is not a registered component type; the copy goes without it");
            continue;
        }
        made->SetEnabled(original.enabled());
        Component* added = copy.AddComponent(std::move(made));
        copies_.emplace(&original, added);
        componentPairs_.emplace_back(&original, added);
    }
}

void ObjectCloner::CopyFields(Component& source, Component& copy) {
    // The lists are reused from pair to pair, so the refs of the previous pair must go first.
    sourceFields_.clear();
    copyFields_.clear();
    FieldCollector fromCollector(sourceFields_);
    FieldCollector toCollector(copyFields_);
    source.VisitComponentFields(fromCollector);
    copy.VisitComponentFields(toCollector);
    assert(sourceFields_.size() == copyFields_.size());
    // Fields are paired by position, so both visits must list the same fields in the same order.
    // Where asserts are compiled out, the loop ends with the shorter list.
    for (std::size_t i = 0; i < sourceFields_.size() && i < copyFields_.size(); ++i) {
        const FieldRef& from = sourceFields_[i];
        const FieldRef& to = copyFields_[i];
        from.type->copy(from.value, to.value);
        if (to.type->remap != nullptr) to.type->remap(to.value, *this);
    }
}

} // namespace engine
