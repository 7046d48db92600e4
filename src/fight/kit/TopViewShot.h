#pragma once
#include <optional>
#include <string_view>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/RaycastHit.h"
#include "fight/assault/Fight.h"
#include "fight/kit/IBulletTopView.h"
#include "game/core/sound/AudioManager.h"

namespace engine {
class GameObject;
class Transform;
} // namespace engine

// What the top-view bullets share in flight and where they land: their aim from the record,
// the step's sweep, the side test, the hit effects and sounds, and where they live.
class TopViewShot {
public:
    static constexpr float sweepRadius = 0.2f;      // straight bullets, lasers, bolts
    static constexpr float minUnitLength = 1e-5f;   // a vector no longer than this has no direction
    static constexpr float hitEffectScale = 0.7f;   // of the effect's own scale
    static constexpr float hitEffectSeconds = 2.0f;
    static constexpr float aimLift = 1.0f;          // bullets aim this far above a target's pivot
    static constexpr const char* boomHit = "Vfx/Boom_effect_hit";
    static constexpr const char* laserHit = "Vfx/Boom_effect_laser_hit_3";

    // `v` divided by its length, or zero when the length is at most minUnitLength.
    [[nodiscard]] static engine::Vector3 UnitVector(engine::Vector3 v);
    // The angle between `a` and `b` in degrees; 0 when either has (almost) no length.
    [[nodiscard]] static float AngleDegrees(engine::Vector3 a, engine::Vector3 b);
    // `v` with its height dropped.
    [[nodiscard]] static engine::Vector3 Flat(engine::Vector3 v) { return {v.x, 0.0f, v.z}; }
    // Turns `visual` to lead along `direction` with its local up (a bolt's or missile's body is
    // modelled along +y): it looks along the reverse, then tips back 90° about its own x.
    static void LeadAlong(engine::Transform& visual, engine::Vector3 direction);
    // The flight direction a record gives a bullet at `from`, each step overriding the one before:
    // the unit vector to the aim point, to the target's position one unit up, and (with
    // `directionWins`) the direction as given. Nothing when the record gives none: the bullet
    // keeps its template's direction.
    [[nodiscard]] static std::optional<engine::Vector3> AimOf(const IBulletTopView::BulletData& data, engine::Vector3 from,
                                                              bool directionWins);
    // The first collider a ball of `radius` meets moving `length` from `from` along `direction`,
    // on every layer but "ForNotBULLET"; nothing for a step of no length.
    [[nodiscard]] static std::optional<engine::RaycastHit> Sweep(engine::Vector3 from, float radius, engine::Vector3 direction,
                                                                 float length);
    // Whether `object` itself carries a unit of `side` (with `orParents`, or one of its parents).
    [[nodiscard]] static bool IsUnitOfSide(const engine::GameObject& object, BaseCamp::Fight::Types side, bool orParents);
    // The hit-effect template at `path` under the level container, at 0.7 of its own scale,
    // removed after `seconds`; null when the template is missing (logged).
    static engine::GameObject* HitEffect(std::string_view path, engine::Vector3 point, engine::Quaternion rotation,
                                         float seconds = hitEffectSeconds);
    // The rotation that turns an effect's up axis onto a surface normal.
    [[nodiscard]] static engine::Quaternion UpAlong(engine::Vector3 normal);
    // A sound of `sound` on `parent`, removed once played; nothing without a parent or sounds.
    static void PlaySound(AudioManager::SoundTypes sound, engine::GameObject* parent);
    // The main camera's object, which carries the bullets' sounds; null without one.
    [[nodiscard]] static engine::GameObject* CameraObject();
    // The level container's node (the scene root without one).
    [[nodiscard]] static engine::Transform* LevelRoot();
    // Hides child `index` of `object`, when it has one.
    static void HideChild(const engine::GameObject& object, int index);
};
