#pragma once
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Subsystem.h"

namespace engine {

class AnimationDriver;

// Steps the world's enabled animators and legacy players in the animation phase of each frame
// (after updates, routines and tweens, before LateUpdate), in the order they were enabled, each
// on the scaled or the unscaled delta. A player enabled during the phase (by an event) first
// moves in the next frame; one disabled during it is skipped from then on.
class AnimationSystem final : public Subsystem {
public:
    // The current world's, made on first use; null without a world.
    [[nodiscard]] static AnimationSystem* Current();
    // The current world's if it has one; never makes it.
    [[nodiscard]] static AnimationSystem* Find();

    void OnPhase(FramePhase phase) override;
    void Advance(float deltaSeconds, float unscaledDeltaSeconds);

    // From the players' enable and disable callbacks.
    void Add(AnimationDriver& driver);
    void Remove(const AnimationDriver& driver);
    [[nodiscard]] int playerCount() const;

private:
    [[nodiscard]] std::string Who(std::size_t index) const;

    std::vector<Ref<AnimationDriver>> drivers_; // null entries are removed after the phase
    bool advancing_ = false;
};

} // namespace engine
