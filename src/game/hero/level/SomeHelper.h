#pragma once
#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/tween/Sequence.h"

// The world health bar of enemies and props: a bar object with two child bars scaled along
// their local x from 0 (empty) to 1 (full), red for the health left and orange for the damage
// just taken, which slides down to the red one. The bar shows at a hit and hides 2 s after the
// last one.
class SomeHelper {
public:
    static constexpr float fadeSeconds = 2.0f;        // game time from the last hit to the bar hiding
    static constexpr float orangeCatchUpPerStep = 0.05f; // share of the gap the orange bar closes per frame

    // Shows the new health on the owner's bar and starts its fade, stopping the fade the owner
    // still runs. The owner keeps the fade in `healthSequence` and the shown flag in
    // `isHealthBarOn`; the fade's last step hides the bar and clears the flag (on the owner, if
    // it still exists). Returns true: the bar is on.
    template <class Owner>
    static bool UpdateHealthBar(engine::Transform* _orange, engine::Transform* _red, int health, int startHealth,
                                engine::GameObject* healthBar, Owner* owner, engine::Sequence Owner::*healthSequence,
                                bool Owner::*isHealthBarOn);

    // The red bar's x scale: clamp01(health / startHealth). A bar with no start health shows
    // full while health is above 0 and empty at 0 or below.
    [[nodiscard]] static float HealthFraction(int health, int startHealth);
    // One frame of the orange bar closing in on the red one; nothing once either is gone.
    static void StepOrange(engine::Transform* orange, const engine::Transform* red);
    // UpdateHealthBar without an owner: stops `running`, returns the new fade, and calls
    // `onHidden` after the bar hid itself.
    static engine::Sequence ShowHealthBar(engine::Transform* _orange, engine::Transform* _red, int health, int startHealth,
                                          engine::GameObject* healthBar, engine::Sequence running, std::function<void()> onHidden);
};

template <class Owner>
bool SomeHelper::UpdateHealthBar(engine::Transform* _orange, engine::Transform* _red, int health, int startHealth,
                                 engine::GameObject* healthBar, Owner* owner, engine::Sequence Owner::*healthSequence,
                                 bool Owner::*isHealthBarOn) {
    const engine::Sequence running = owner != nullptr ? owner->*healthSequence : engine::Sequence();
    const engine::Ref<Owner> keeper(owner);
    const engine::Sequence fade = ShowHealthBar(_orange, _red, health, startHealth, healthBar, running, [keeper, isHealthBarOn] {
        if (Owner* alive = keeper.Get()) alive->*isHealthBarOn = false;
    });
    if (owner != nullptr) owner->*healthSequence = fade;
    return true;
}
