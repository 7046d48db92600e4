#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/input/ScriptedInput.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

class CrosshairDrag;
namespace engine {
class Camera;
}

// A scripted player for the headless runner: it plays whatever level is on the screen through
// the same touches a person makes, choosing its targets among the living enemies the game lists.
// In a tank level it presses the FIRE button to peek out, drags the aim onto an enemy and lifts
// the finger to fire, then lets the tank go back into cover (and reload when the magazine is
// empty). As a helicopter's door gunner or in the plane it holds the finger down and drags the
// crosshair onto the enemy nearest it on the screen; with drones it launches one after another
// and steers each into an enemy.
namespace scenarios {

inline constexpr const char* shootButtonName = "Shoot Button"; // the level canvas's FIRE
inline constexpr const char* launchButtonName = "Shoot";       // the drone level's LAUNCH

// The shell leaves 0.4 units below the camera: aimed this far above a point it strikes there.
inline constexpr float aimAbovePoint = 0.35f;

// The operator has come round to an aim once it is less than this off it.
inline constexpr float aimSettledDegrees = 0.05f;

// How far the tank's operator is turned off `aimed`, in degrees; none without the aiming rig.
[[nodiscard]] std::optional<float> DegreesOffAim(const engine::Quaternion& aimed);

// Where the finger goes, in a drag begun at `pressedAt`, to turn the tank's operator onto `point`;
// `aimed` gets the rotation the drag asks of the operator.
[[nodiscard]] engine::Vector2 TankDragTo(engine::Vector2 pressedAt, engine::Vector3 point, engine::Quaternion& aimed);

// The enemies of the level still alive, in the order the game lists them: tanks and the other
// machines, soldiers, the robot, jeeps, aircraft.
[[nodiscard]] std::vector<engine::GameObject*> LivingEnemies();
// The point a shot at `enemy` goes for: a tank's tower, the middle of any other's body.
[[nodiscard]] engine::Vector3 TargetPointOf(const engine::GameObject& enemy);

class ScriptedPlayer {
public:
    struct Options {
        // Asked before the finger is lifted for shot `shot` (0 the level's first); while it does
        // not hold, the tank stays out with the aim on its target. Empty: every shot may go.
        std::function<bool(int shot)> mayFire;
    };

    ScriptedPlayer() = default;
    explicit ScriptedPlayer(Options options) : options_(std::move(options)) {}

    // Adds the player to the timeline: from this step on it plays the level on the screen until
    // the level is won or lost; the steps after it then go on.
    static void Play(engine::ScriptedInput& input, const std::shared_ptr<ScriptedPlayer>& player);
    // One frame: looks at the level and moves the finger; false once the level is over.
    bool Frame(std::vector<engine::PointerEvent>& events);

    // What it did so far.
    [[nodiscard]] int shotsFired() const { return shots_; }
    // Game time of its first frame with the aim or the crosshair on the enemies; < 0 before.
    [[nodiscard]] float firstAimAt() const { return firstAimAt_; }
    // In a tank level: out of cover with the operator come round to the aim at its target.
    [[nodiscard]] bool OnTarget() const;
    // It aims at an enemy in this frame: the scope is up on its target in a tank level, the
    // crosshair or the drone goes for one in the others.
    [[nodiscard]] bool Aiming() const;
    // The enemy it aims at now; null when none.
    [[nodiscard]] engine::GameObject* target() const { return target_.Get(); }

private:
    enum class Phase { Ready, Out, Again };

    void Press(std::vector<engine::PointerEvent>& events, engine::Vector2 at);
    // Down in this frame, up in the next.
    void Tap(std::vector<engine::PointerEvent>& events, engine::Vector2 at);
    void MoveTo(std::vector<engine::PointerEvent>& events, engine::Vector2 at);
    void Lift(std::vector<engine::PointerEvent>& events);
    void NoteAim();

    // The finger on FIRE: the tank peeks out (or stays out) for a new aim.
    void PressFire(std::vector<engine::PointerEvent>& events);
    void PlayTank(std::vector<engine::PointerEvent>& events);
    void PlayCrosshair(std::vector<engine::PointerEvent>& events, CrosshairDrag& drag, const engine::Camera* camera);
    void PlayDrone(std::vector<engine::PointerEvent>& events);

    Options options_;
    Phase phase_ = Phase::Ready;
    bool fingerDown_ = false;
    bool tapping_ = false;
    std::int64_t pressFrame_ = -1; // the frame the finger came down in
    engine::Vector2 finger_;
    engine::Vector2 pressedAt_;
    engine::Ref<engine::GameObject> target_;
    engine::Quaternion aimed_;
    float outSince_ = -1.0f;     // game time the tank was last out aiming
    float shotAt_ = -1.0f;       // game time of the last shot
    float shotLandsAt_ = -1.0f;  // ... and when its shell reaches the target
    bool startTapped_ = false;   // the flying modes: the lobby's FIRE has started the level
    int shots_ = 0;
    float firstAimAt_ = -1.0f;
    std::int64_t aimFrame_ = -1; // the last frame it aimed in
};

} // namespace scenarios
