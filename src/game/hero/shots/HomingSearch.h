#pragma once
#include <optional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "game/hero/catalogue/WeaponTemplates.h"

namespace engine {
class Camera;
}
class IRobot;

// How the hero's homing shots and chain hops pick the enemy they steer at, from the game core's
// enemy registries: the nearest candidate that passes the shot's tests, and on it the point to
// aim at (an offset above its origin, a robot's armour part, a ship's live part). Raw pointers
// in the results are for the caller's call only.
class HomingSearch {
public:
    using TargetList = std::vector<engine::Ref<engine::GameObject>>;

    // What a candidate must pass.
    struct Tests {
        engine::Vector3 position; // the shot's
        engine::Vector3 forward;  // the shot's heading
        float distance = 0.0f;    // strictly closer than this
        float angle = 0.0f;       // degrees: strictly inside this cone around forward; negative skips the test
        const TargetList* taken = nullptr;   // candidates in it are skipped (the volley's homingList)
        const engine::Camera* screen = nullptr; // when set: on screen, viewport x and y within 0.1..0.9
    };

    // The enemies of one priority: Air the air enemies; Ground the tanks (and other ground and
    // naval vehicles), then robots, then jeeps; Soldiers the soldiers; any other value none.
    [[nodiscard]] static std::vector<engine::GameObject*> Candidates(WeaponTemplates::HomingPriority priority);
    // Every registered enemy: air enemies, tanks, robots, jeeps, soldiers.
    [[nodiscard]] static std::vector<engine::GameObject*> AllCandidates();
    // The nearest candidate passing `tests`; on equal distances the earlier one. Null when none.
    [[nodiscard]] static engine::GameObject* Nearest(const std::vector<engine::GameObject*>& candidates, const Tests& tests);

    // One search of a shot: in homingOnWay mode the record's priorities in order, the first that
    // has a candidate passing `tests` ending it; in homingOnShoot mode the same when the record
    // uses priorities, else one pass over every enemy. Null when none passes.
    [[nodiscard]] static engine::GameObject* Choose(const WeaponTemplates::HomingParams& params, WeaponTemplates::HomingType type,
                                                    const Tests& tests);

    // Where on a chosen enemy a homing shot aims.
    struct Aim {
        engine::GameObject* target = nullptr;    // the enemy, or the part of it aimed at
        std::optional<engine::Vector3> offset;   // from the target's origin; empty keeps the shot's
    };
    // Settles the aim on `chosen`: its kind's offset, a robot's part (taken into `taken` at once),
    // a ship's live part.
    [[nodiscard]] static Aim AimAt(engine::GameObject& chosen, TargetList& taken);
    // A robot's part for the next shot of a volley: body entry `firstBodyEntry` (a body-armour
    // holder) while the body was hit at most twice, else the head holder while the head was hit
    // at most twice, else the first shown armour plate, each only when not yet in `taken` (the
    // part chosen joins it); last the skeleton's bone 12, which does not join it.
    [[nodiscard]] static engine::GameObject* RobotPart(const IRobot& robot, TargetList& taken, int firstBodyEntry);

    [[nodiscard]] static bool Contains(const TargetList& list, const engine::GameObject* object);
};
