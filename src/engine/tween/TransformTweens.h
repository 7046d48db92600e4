#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Tween.h"

namespace engine {

class Transform;

// How an Euler rotation tween turns.
enum class RotateMode {
    Fast,          // each angle the shorter way round, never more than 180 degrees
    FastBeyond360, // the full difference of the angles, so whole turns spin
};

// Tween shortcuts for transforms. Each targets the transform, so it dies with its object and
// Tweens::Kill(transform) finds it; a null transform gives a null handle. Angles in degrees,
// times in seconds; positions and rotations are world ones unless the name says Local, and
// punch and shake work on local values.

// Position
Tween DOMove(Transform* transform, Vector3 endValue, float seconds);
Tween DOMoveX(Transform* transform, float endValue, float seconds);
Tween DOMoveY(Transform* transform, float endValue, float seconds);
Tween DOMoveZ(Transform* transform, float endValue, float seconds);
Tween DOLocalMove(Transform* transform, Vector3 endValue, float seconds);
Tween DOLocalMoveX(Transform* transform, float endValue, float seconds);
Tween DOLocalMoveY(Transform* transform, float endValue, float seconds);
Tween DOLocalMoveZ(Transform* transform, float endValue, float seconds);
// Moves to `endValue` in `numJumps` hops `jumpPower` units high (world up).
Tween DOJump(Transform* transform, Vector3 endValue, float jumpPower, int numJumps, float seconds);

// Scale (local)
Tween DOScale(Transform* transform, Vector3 endValue, float seconds);
Tween DOScale(Transform* transform, float endValue, float seconds);

// Rotation
Tween DORotate(Transform* transform, Vector3 endEuler, float seconds, RotateMode mode = RotateMode::Fast);
Tween DOLocalRotate(Transform* transform, Vector3 endEuler, float seconds, RotateMode mode = RotateMode::Fast);
Tween DORotateQuaternion(Transform* transform, Quaternion endValue, float seconds);
Tween DOLocalRotateQuaternion(Transform* transform, Quaternion endValue, float seconds);
// Turns the forward axis towards the world point `towards`, as seen when the tween starts.
Tween DOLookAt(Transform* transform, Vector3 towards, float seconds, Vector3 up = Vector3::up);

// Punch: a kick that swings back and forth and ends where it started. `vibrato` is swings per
// second; `elasticity` 0..1 how far each swing goes back past the start.
Tween DOPunchScale(Transform* transform, Vector3 punch, float seconds, int vibrato = 10, float elasticity = 1.0f);
Tween DOPunchPosition(Transform* transform, Vector3 punch, float seconds, int vibrato = 10, float elasticity = 1.0f);

// Shake: random jolts of up to `strength` on each axis (units, or degrees for rotation),
// `vibrato` per second, each turned up to `randomness` degrees away from the opposite of the one
// before; with `fadeOut` they die down. It ends where it started.
Tween DOShakePosition(Transform* transform, float seconds, Vector3 strength, int vibrato = 10, float randomness = 90.0f,
                      bool fadeOut = true);
Tween DOShakePosition(Transform* transform, float seconds, float strength = 1.0f, int vibrato = 10,
                      float randomness = 90.0f, bool fadeOut = true);
Tween DOShakeRotation(Transform* transform, float seconds, Vector3 strength, int vibrato = 10, float randomness = 90.0f,
                      bool fadeOut = true);
Tween DOShakeRotation(Transform* transform, float seconds, float strength = 90.0f, int vibrato = 10,
                      float randomness = 90.0f, bool fadeOut = true);
Tween DOShakeScale(Transform* transform, float seconds, Vector3 strength, int vibrato = 10, float randomness = 90.0f,
                   bool fadeOut = true);
Tween DOShakeScale(Transform* transform, float seconds, float strength = 1.0f, int vibrato = 10, float randomness = 90.0f,
                   bool fadeOut = true);

} // namespace engine
