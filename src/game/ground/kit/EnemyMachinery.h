#pragma once
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Action.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Sequence.h"
#include "game/core/level/GameManager.h"

namespace engine {
class Behaviour;
class Camera;
class CanvasGroup;
class Material;
class Rigidbody;
} // namespace engine

// What every ground enemy kind does alike: joining and leaving its registry, waking on the
// alarm, standing still while the game is paused, aiming at hit or miss points, the burst's
// gun order, the off-screen arrow, the world health bar and breaking apart at death. The
// kinds share no base class; each keeps these small pieces as members (or calls the free
// helpers) and adds its own behaviour around them. Everything runs on the main thread.

// ---- 1. Registration -------------------------------------------------------------------------
class EnemyRegistration {
public:
    // At start: the level maximum grows by one, `enemy` joins `registry` unless it is listed
    // already, and the HUD's enemies-left text is refreshed.
    static void Join(GameManager::Registry& registry, engine::GameObject* enemy);
    // At death: one kill for the hero, `enemy` leaves `registry`, and the level-end check runs.
    static void Leave(GameManager::Registry& registry, engine::GameObject* enemy);
    [[nodiscard]] static bool IsListed(const GameManager::Registry& registry, const engine::GameObject* enemy);
};

// ---- 2. Alarm --------------------------------------------------------------------------------
// The alarm with its pending latch: the first FirstShoot schedules one wake-up; repeats (every
// hero shot raises the alarm again) are ignored while it is pending and once awake.
class EnemyAlarm {
public:
    bool isAlarm = false; // woken
    bool pending = false; // a wake-up is scheduled and has not run yet
    bool stopShoot = false; // cease-fire after the hero's defeat

    // Subscribes `onFirstShoot` and `onStopShoot` to the game core's events; call in OnEnable.
    // The handlers are dropped by Unsubscribe (OnDisable) or when this object goes.
    void Subscribe(std::function<void()> onFirstShoot, std::function<void()> onStopShoot);
    // Subscribes `enemy`'s own FirstShoot and StopShoot; once the enemy is gone they do nothing.
    template <class Enemy>
    void Subscribe(Enemy* enemy) {
        const engine::Ref<Enemy> self(enemy);
        Subscribe(
            [self] {
                if (Enemy* alive = self.Get()) alive->FirstShoot();
            },
            [self] {
                if (Enemy* alive = self.Get()) alive->StopShoot();
            });
    }
    void Unsubscribe();

    // FirstShoot: true when the caller must schedule its LateStart now (first alarm only).
    [[nodiscard]] bool Raise();
    // LateStart: false for a dead enemy (which stays asleep); else woken.
    bool Wake(bool dead);

private:
    engine::ScopedSubscription firstShoot;
    engine::ScopedSubscription stopShootEvent;
};

// ---- 3. Freeze -------------------------------------------------------------------------------
// The frame and physics work of an enemy does nothing while the game shows the merge screens,
// during a cease-fire and once the enemy is dead.
[[nodiscard]] bool EnemyFrozen(bool stopShoot, bool dead);

// ---- 5. Hit and miss points ------------------------------------------------------------------
class EnemyAim {
public:
    static constexpr float castRadius = 0.2f;
    static constexpr float castLength = 100.0f;

    struct Pick {
        engine::Transform* point = nullptr; // null when the container is missing or empty
        bool isTankTarget = false;          // a hit point (hero out of cover)
    };
    // A uniformly random child of the level's miss points while the hero is in cover, else of
    // its hit points. An empty or missing container gives no point: the shot is skipped.
    [[nodiscard]] static Pick PickTarget();
    // Whether the hero is in cover now (no aiming camera: not in cover).
    [[nodiscard]] static bool HeroInCover();
    // The line of fire from `from` toward `to` is free: a 0.2 sphere cast of length 100 on all
    // layers but "ForNotBULLET" (and "MissCollider" while the hero is out of cover) hits nothing,
    // or first hits something tagged "Hero tank", "Ground" or "MissPoint".
    [[nodiscard]] static bool CheckIfCanShoot(engine::Vector3 from, engine::Vector3 to);
    // Unsigned angle in degrees; 0 when either vector has no length.
    [[nodiscard]] static float Angle(engine::Vector3 a, engine::Vector3 b);
};

// ---- 6. Burst fire: the gun order ------------------------------------------------------------
class BurstGuns {
public:
    static constexpr int none = 99;
    // The gun of the next shot: from `gunFireId` skip a lost left (0) arm to the right (1) and a
    // lost right arm back to the left; `none` when both are gone.
    [[nodiscard]] static int Choose(int gunFireId, bool leftThere, bool rightThere);
    // The gun after a shot: 0 after any gun above 0, else the next one (0 -> 1, 1 -> 0, 99 -> 0).
    [[nodiscard]] static constexpr int After(int gunFireId) { return gunFireId > 0 ? 0 : gunFireId + 1; }
};

// ---- 7. Off-screen arrow ---------------------------------------------------------------------
class OffScreenArrow {
public:
    static constexpr const char* templatePath = "UI/Arrow";
    engine::Ref<engine::GameObject> arrow;
    engine::Ref<engine::CanvasGroup> canvasGroupArrow;

    // The arrow's alpha at `d` pixels from the screen centre: 0 below 380, 1 above 500, a ramp
    // of 0.0083 d - 3.16 between.
    [[nodiscard]] static float Alpha(float d);
    // Makes the arrow under the HUD's arrow container, invisible. Nothing without a HUD or the
    // template (the enemy then has no arrow).
    void Init();
    // Points the arrow from the screen centre toward `world` and fades it by the distance.
    void Update(const engine::Camera& camera, engine::Vector3 world, float dt);
    void Hide();
};

// ---- 8. Health bar ---------------------------------------------------------------------------
// The world health bar: the enemy's child `barIndex`, whose child 2 is the red fill and child 1
// the orange one. A bar missing from the scene leaves the enemy without one (no crash).
class EnemyHealthBar {
public:
    engine::Ref<engine::GameObject> healthBar;
    engine::Ref<engine::Transform> _red;
    engine::Ref<engine::Transform> _orange;
    engine::Sequence healthSequence;

    [[nodiscard]] bool IsOn() const { return *isHealthBarOn; }

    // Finds the bar and hides it; false when the layout is not there.
    bool Init(engine::Transform& enemy, int barIndex = 2);
    // At an accepted hit: the red fill shows health / startHealth, the orange one slides after
    // it and the bar hides 2 s after the last hit.
    void Show(int health, float startHealth);
    // Every frame while shown: the bar faces the main camera.
    void FaceCamera();
    void Hide();

private:
    std::shared_ptr<bool> isHealthBarOn = std::make_shared<bool>(false); // the fade's end clears it
};

// ---- 9. Damage and death ---------------------------------------------------------------------
class EnemyDeath {
public:
    static constexpr const char* boomPath = "Vfx/Boom_effect_air";
    static constexpr float boomSeconds = 7.0f;
    static constexpr float destroySeconds = 5.3f;
    static constexpr float partsPower = 180.0f;
    static constexpr float pushRadius = 2.0f;
    static constexpr float pushUpwards = 1.0f;

    // The one-hit-per-time-stamp rule and the dead test: true when the hit counts (then
    // `hitTime` = now), false when a hit was taken at this time already or the enemy is dead.
    [[nodiscard]] static bool AcceptHit(float& hitTime, bool dead);

    // One broken piece: under the parts container when `setParent`, into the debris list and
    // the recent-push list with a rigid body (its own or a new one) of mass 30.
    static engine::Rigidbody* AddToBrokenPartsList(engine::GameObject* part, bool setParent);

    // Burnt wreck materials: one per distinct main texture, each of the template's shader with
    // "_MainTex" = that texture and "_CrashTex" = the template's, so every part keeps its own
    // look; a part without a texture takes the template's colour, so colour-only models burn
    // dark instead of going white. The materials are kept by the resources under a path of their own, so they outlive
    // the enemy whose parts show them.
    class CrashMaterials {
    public:
        explicit CrashMaterials(const engine::Material* crashTemplate) : crashTemplate(crashTemplate) {}
        // The wreck material for a part now showing `current` (null without a template).
        [[nodiscard]] engine::Material* For(const engine::Material* current) const;

    private:
        const engine::Material* crashTemplate;
    };

    // Every mesh renderer under `root`: a box collider and a rigid body where missing, into the
    // broken-parts list (not moved) and given its wreck material. Returns the parts.
    static std::vector<engine::Ref<engine::GameObject>> BreakApart(engine::GameObject& root, const CrashMaterials& materials);

    // The death blast shared by the kinds: "Vfx/Boom_effect_air" one unit above `at` for 7 s.
    static void Boom(engine::Vector3 at);

    // Routine: after the next physics step, each part's body gets an explosion impulse of
    // `power` at `position` (radius 2, upwards 1).
    static engine::Routine AddForceToBrokenParts(std::vector<engine::Ref<engine::GameObject>> parts, engine::Vector3 position,
                                                 float power);
};
