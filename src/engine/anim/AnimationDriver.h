#pragma once
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/anim/AnimationEvent.h"
#include "engine/base/JsonTypes.h"
#include "engine/core/Component.h"

namespace engine {

// Which clock a player runs on. In files it is written by name.
enum class AnimatorUpdateMode {
    Normal,       // game time: slowed by the time scale, stopped at 0
    UnscaledTime, // real time, for menus that animate while the game is paused
};

[[nodiscard]] Json ToJsonValue(AnimatorUpdateMode value);
bool FromJsonValue(const Json& in, AnimatorUpdateMode& value, JsonReader& reader);

// What the animator and the legacy player share: the world's animation system steps every
// enabled one once a frame (after tweens) on its clock, and both fire clip events the same way.
class AnimationDriver : public Component {
public:
    AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;

    // Called by the animation system once a frame with this player's delta (seconds).
    virtual void Advance(float deltaSeconds) = 0;

    // The event whose operation is running now (its arguments); null outside an event call.
    [[nodiscard]] const AnimationEvent* firingEvent() const { return firingEvent_ ? &*firingEvent_ : nullptr; }

    void OnEnable() final;
    void OnDisable() final;

protected:
    // After the player joined (or left) the animation system's list.
    virtual void OnPlayerEnabled() {}
    virtual void OnPlayerDisabled() {}

    // Calls each event's operation on the behaviours of this object, in order. Stops when a
    // receiver disables or destroys this player (or deactivates its object). Must be the last
    // thing a step does: this player may be gone when it returns.
    void FireEvents(const std::vector<FiredEvent>& events);

private:
    [[nodiscard]] bool IsRunning() const;
    void ReportNoReceiver(const FiredEvent& fired);

    std::optional<AnimationEvent> firingEvent_;
    std::set<std::string, std::less<>> silentEvents_; // operations already reported as having no receiver
};

} // namespace engine
