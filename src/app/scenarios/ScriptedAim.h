#pragma once
#include <functional>
#include <memory>

#include "app/scenarios/ScriptedPlayer.h"
#include "engine/input/ScriptedInput.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

// A scripted tank player for the scenarios: it presses the level's shoot button, drags the aim onto the
// tower of the first enemy tank left and, once the camera has come round, lifts the finger to
// fire, as a person at the screen would.
namespace scenarios {

// What the current drag asks the operator for.
struct AimState {
    engine::Quaternion aimed;
};

// Level 1 is on, its tank is in cover and ready, an enemy tank is left.
[[nodiscard]] bool ReadyToPeek();
// The tank is out and the camera zoomed in: the drag aims.
[[nodiscard]] bool Aiming();
// The finger's place for an aim at the first enemy tank left, from where the drag began.
[[nodiscard]] engine::Vector2 AimAtFirstEnemy(AimState& aim);
// The finger's place for an aim at a world point, from where the drag began.
[[nodiscard]] engine::Vector2 AimAt(AimState& aim, engine::Vector3 point);
// The operator has come round to the aim.
[[nodiscard]] bool OnTarget(const AimState& aim);

// Press, drag onto the first enemy's tower, and release there to fire; with `fire` false the
// finger stays down on the target. With `holdUntil` the finger stays on the target, the tank out
// of cover, until it holds as well.
void ScriptAimedShot(engine::ScriptedInput& input, const std::shared_ptr<AimState>& aim, bool fire = true,
                     std::function<bool()> holdUntil = {});

} // namespace scenarios
