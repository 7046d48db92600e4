#pragma once
#include <string_view>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "game/core/sound/AudioManager.h"

namespace engine {
class GameObject;
class Transform;
} // namespace engine

// What the enemies' shells, rockets and bullets share where they land: effects left under the
// level container, sounds heard at the hero, the hit-on-hero camera shake, the shot's template
// root and the damage in whole health points.
class ShotEffects {
public:
    static constexpr float radius = 0.2f;         // of the ball every shot sweeps
    static constexpr float effectSeconds = 2.0f;  // flashes and bursts at a hit
    static constexpr const char* tankShoot = "Vfx/TankShoot";     // the flash where a shot lands
    static constexpr const char* boomHit = "Vfx/Boom_effect_hit"; // a rocket's burst
    static constexpr const char* heroTankTag = "Hero tank"; // the hero's tank, what shots meant to hit look for
    static constexpr const char* missPointTag = "MissPoint";

    // The template at `path`, placed under the level container (the scene root without one) and
    // destroyed after `lifeSeconds`. Null when the template is missing (logged).
    static engine::GameObject* Spawn(std::string_view path, engine::Vector3 at, engine::Quaternion rotation, float lifeSeconds);
    // A new source of the kind on the hero's object, removed once played; nothing without a hero
    // or a sound catalogue.
    static void PlayOnHero(AudioManager::SoundTypes type);
    // A rotation-only shake: power, speed and time of the x and y rotation channels.
    struct Shake {
        float power = 0.0f;
        float speed = 0.0f;
        float time = 0.0f; // seconds
    };
    static constexpr Shake shellHitShake{0.5f, 20.0f, 0.5f};  // a shell or missile on the hero's tank
    static constexpr Shake landingShake{0.25f, 10.0f, 0.25f}; // a shell's miss, a missile's harmless burst
    static constexpr Shake rocketHitShake{0.4f, 20.0f, 0.4f}; // a soldier's rocket on the tank
    static constexpr Shake lightShake{0.1f, 20.0f, 0.2f};     // a rifle bullet on the tank, a soldier's rocket's miss

    // The level's main shake, as hits on the hero shake it (scaled by the aiming camera's
    // hit-on-hero factor); nothing when the level has no shake.
    static void ShakeHitHero(Shake shake);
    // Whether the aiming camera has its main camera: several hit effects are only for it.
    [[nodiscard]] static bool HasMainCamera();
    // Hides child 0, the shot's visible body.
    static void HideBody(const engine::Transform& shot);
    // The ancestor `levels` up (the template root of a shot that sits that deep), or the topmost
    // one when the shot sits higher; for this call only.
    [[nodiscard]] static engine::GameObject* Ancestor(engine::Transform& shot, int levels);
    // Streaks: a trailing start point drawn to the shot. Each physics step it moves on by the
    // shot's step while it lags more than sqrt(`maxSqr`) behind in flight; after the hit it
    // catches up, and CatchUpStreak is true once it is within a unit (or there is none).
    static void KeepStreakShort(engine::GameObject* start, engine::Vector3 shotAt, engine::Vector3 step, float maxSqr);
    [[nodiscard]] static bool CatchUpStreak(engine::GameObject* start, engine::Vector3 shotAt, engine::Vector3 step);
};
