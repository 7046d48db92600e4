/*
 * Holds the behaviour that components share: name and tag are read through the owning object, a
 * change of the enabled flag is passed to the world, and the overridden callbacks are worked out
 * once and cached.
 */
#include "engine/core/Component.h"

#include "engine/core/SceneObjectAllocator.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace engine {

void* Component::operator new(std::size_t size) { return detail::SceneObjectAllocator::Allocate(size); }

// The destructor is virtual, so size is that of the complete object and matches the size given to
// Allocate.
void Component::operator delete(void* memory, std::size_t size) noexcept { detail::SceneObjectAllocator::Free(memory, size); }

Component::Component() = default;

Component::~Component() = default;

const std::string& Component::tag() const {
    static const std::string untagged = "Untagged";
    return gameObject_ != nullptr ? gameObject_->tag() : untagged;
}

// Without an owner nothing matches, not even "Untagged", although tag() returns that.
bool Component::CompareTag(std::string_view tag) const { return gameObject_ != nullptr && gameObject_->CompareTag(tag); }

const std::string& Component::name() const { return gameObject_ != nullptr ? gameObject_->name() : name_; }

void Component::SetName(std::string name) {
    if (gameObject_ != nullptr)
        gameObject_->SetName(std::move(name));
    else
        name_ = std::move(name);
}

void Component::SetEnabled(bool enabled) {
    if (!CanDisable() || enabled_ == enabled) return;
    enabled_ = enabled;
    World* world = World::Current();
    if (world == nullptr || gameObject_ == nullptr) return;
    // On an inactive or detached object only the flag changes.
    if (!gameObject_->activeInHierarchy() || !gameObject_->isLive()) return;
    if (enabled)
        world->ActivateComponent(*this);
    else
        world->DeactivateComponent(*this);
}

std::uint32_t Component::overriddenCallbacks() {
    if ((callbackBits_ & kCallbacksKnown) == 0) {
        // The marker bit tells "overrides nothing" from "not worked out yet": bits 0x05 are stored
        // as 0x85 and returned as 0x05.
        callbackBits_ = static_cast<std::uint8_t>(detail::OverriddenCallbacks(*this) | kCallbacksKnown);
    }
    return callbackBits_ & ~std::uint32_t{kCallbacksKnown};
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && gameObject_ != nullptr && gameObject_->activeInHierarchy();
}

} // namespace engine
