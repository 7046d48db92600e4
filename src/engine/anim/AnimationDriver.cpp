/*
 * Ties a player to the animation system and delivers its clip events. Enabling adds the player to
 * the system's list and then runs the subclass hook; disabling removes it and runs the other hook.
 * FireEvents sends each event to the game object as a message, with the event held in firingEvent_
 * while the receiver runs.
 */
#include "engine/anim/AnimationDriver.h"

#include "engine/anim/AnimationSystem.h"
#include "engine/anim/EnumJson.h"
#include "engine/base/Log.h"
#include "engine/core/GameObject.h"

namespace engine {
namespace {

constexpr detail::EnumNameTable<AnimatorUpdateMode, 2> kUpdateModeNames{{
    {AnimatorUpdateMode::Normal, "Normal"},
    {AnimatorUpdateMode::UnscaledTime, "UnscaledTime"},
}};

} // namespace

Json ToJsonValue(AnimatorUpdateMode value) { return detail::EnumToJson(value, kUpdateModeNames); }

bool FromJsonValue(const Json& in, AnimatorUpdateMode& value, JsonReader& reader) {
    return detail::EnumFromJson(in, value, reader, kUpdateModeNames);
}

void AnimationDriver::OnEnable() {
    if (AnimationSystem* system = AnimationSystem::Current()) system->Add(*this);
    OnPlayerEnabled();
}

void AnimationDriver::OnDisable() {
    // Find, unlike Current, does not create the system, so disabling a player cannot bring one
    // into being.
    if (AnimationSystem* system = AnimationSystem::Find()) system->Remove(*this);
    OnPlayerDisabled();
}

bool AnimationDriver::IsRunning() const { return isActiveAndEnabled() && !IsPendingDestroy(); }

void AnimationDriver::FireEvents(const std::vector<FiredEvent>& events) {
    if (events.empty()) return;
    const Ref<AnimationDriver> self(this);
    // A player stepped by hand while disabled still fires; one that a receiver stops does not.
    const bool wasRunning = IsRunning();
    for (const FiredEvent& fired : events) {
        if (wasRunning && !IsRunning()) return;
        firingEvent_ = fired.event;
        const bool handled = gameObject()->SendMessage(fired.event.functionName);
        // The receiver may have destroyed this player, so self is tested before any member is
        // touched again.
        if (self.IsNull()) return;
        firingEvent_.reset();
        if (!handled) ReportNoReceiver(fired);
    }
}

void AnimationDriver::ReportNoReceiver(const FiredEvent& fired) {
    // insert reports false for a name already in the set, so each operation is warned about once
    // per player, even if several clips use it.
    if (!silentEvents_.insert(fired.event.functionName).second) return;
    Debug::LogWarning(std::string(TypeName()) + ": the event '" + fired.event.functionName + "' of clip '" + fired.clipName + "' on '" +
                      gameObject()->name() + "' has no receiver (no behaviour there registered that operation)");
}

} // namespace engine
