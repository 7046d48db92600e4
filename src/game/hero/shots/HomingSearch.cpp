/*
 * Picks an enemy for a homing shot or chain hop, then the point on it to aim at. Choose gathers
 * candidates from the GameManager registries, by priority or all at once, and Nearest filters them
 * through the caller's tests. AimAt then turns the chosen enemy into a target and offset, with
 * RobotPart spreading a volley over a robot's parts. Nothing is kept between calls: the caller's
 * taken list is the only memory, so shots of one volley must pass the same list.
 */
#include "game/hero/shots/HomingSearch.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/level/GameManager.h"
#include "game/hero/contracts/IHomingTarget.h"
#include "game/hero/contracts/IRobot.h"

namespace {

constexpr float kScreenMargin = 0.1f; // viewport share left out at each edge
constexpr int kHeadEntry = 2;
constexpr int kLastResortBone = 12;
constexpr int kMostHitsForArmourAim = 2;

void Append(std::vector<engine::GameObject*>& into, const GameManager::Registry& registry) {
    for (const auto& entry : registry) {
        // Dropping null and dying entries here lets Nearest dereference its candidates unchecked.
        if (engine::GameObject* enemy = entry.Get(); enemy != nullptr && !enemy->IsPendingDestroy()) into.push_back(enemy);
    }
}

bool OnScreen(const engine::Camera& camera, engine::Vector3 position) {
    const engine::Vector3 viewport = camera.WorldToViewportPoint(position);
    // Both edges count as inside: 0.1 passes, 0.05 and 0.95 do not.
    const auto inside = [](float v) { return v >= kScreenMargin && v <= 1.0f - kScreenMargin; };
    return inside(viewport.x) && inside(viewport.y);
}

engine::GameObject* EntryAt(const std::vector<engine::Ref<engine::GameObject>>& list, int index) {
    // The negative test comes first, since the cast would turn -1 into a huge index.
    if (index < 0 || static_cast<std::size_t>(index) >= list.size()) return nullptr;
    return list[static_cast<std::size_t>(index)].Get();
}

bool IsShown(const engine::GameObject& part) {
    const auto* renderer = part.GetComponent<engine::MeshRenderer>();
    return renderer != nullptr && renderer->enabled();
}

// A cruiser or submarine hands its live part; others keep the object.
engine::GameObject* LivePart(engine::GameObject& target) {
    auto* ship = target.GetComponent<IHomingTarget>();
    engine::GameObject* part = ship != nullptr ? ship->GetHomingObject() : nullptr;
    return part != nullptr ? part : &target;
}

} // namespace

std::vector<engine::GameObject*> HomingSearch::Candidates(WeaponTemplates::HomingPriority priority) {
    using Priority = WeaponTemplates::HomingPriority;
    std::vector<engine::GameObject*> candidates;
    switch (priority) {
    case Priority::Air:
        Append(candidates, GameManager::airEnemies());
        break;
    case Priority::Ground:
        Append(candidates, GameManager::tanks());
        Append(candidates, GameManager::robot());
        Append(candidates, GameManager::jeeps());
        break;
    case Priority::Soldiers:
        Append(candidates, GameManager::soldiers());
        break;
    }
    return candidates;
}

std::vector<engine::GameObject*> HomingSearch::AllCandidates() {
    std::vector<engine::GameObject*> candidates;
    Append(candidates, GameManager::airEnemies());
    Append(candidates, GameManager::tanks());
    Append(candidates, GameManager::robot());
    Append(candidates, GameManager::jeeps());
    Append(candidates, GameManager::soldiers());
    return candidates;
}

engine::GameObject* HomingSearch::Nearest(const std::vector<engine::GameObject*>& candidates, const Tests& tests) {
    engine::GameObject* best = nullptr;
    // The caller's range is the first distance to beat, so an infinite range admits enemies
    // however far away.
    float bestDistance = tests.distance;
    for (engine::GameObject* candidate : candidates) {
        const engine::Vector3 position = candidate->transform()->position();
        const engine::Vector3 toCandidate = position - tests.position;
        const float distance = toCandidate.magnitude();
        // With a range of 50 and candidates at 30, 30 and 20, the first 30 is taken, the second
        // fails as not closer, and 20 replaces it. The cheap distance test also spares farther
        // candidates the list search and camera projection.
        if (!(distance < bestDistance)) continue;
        if (tests.angle >= 0.0f && !(engine::Vector3::Angle(tests.forward, toCandidate) < tests.angle)) continue;
        if (tests.taken != nullptr && Contains(*tests.taken, candidate)) continue;
        if (tests.screen != nullptr && !OnScreen(*tests.screen, position)) continue;
        best = candidate;
        bestDistance = distance;
    }
    return best;
}

engine::GameObject* HomingSearch::Choose(const WeaponTemplates::HomingParams& params, WeaponTemplates::HomingType type,
                                         const Tests& tests) {
    if (type == WeaponTemplates::HomingType::homingOnShoot && !params.usePriorities) return Nearest(AllCandidates(), tests);
    // Order outranks distance: with Air listed before Soldiers, a plane at 40 units wins over a
    // soldier at 5. An empty list finds nothing.
    for (const WeaponTemplates::HomingPriority priority : params.homingPriorities) {
        if (engine::GameObject* chosen = Nearest(Candidates(priority), tests)) return chosen;
    }
    return nullptr;
}

HomingSearch::Aim HomingSearch::AimAt(engine::GameObject& chosen, TargetList& taken) {
    if (const auto* robot = chosen.GetComponent<IRobot>()) {
        engine::GameObject* part = RobotPart(*robot, taken, 1);
        // If no part can be had the robot itself is the target; the empty offset leaves the shot's
        // own in force.
        return {part != nullptr ? part : &chosen, std::nullopt};
    }
    Aim aim{&chosen, std::nullopt};
    // Read from the chosen enemy before a live part replaces it as target, so the offset is the
    // enemy's even when the aim moves to a part.
    if (const auto* kind = chosen.GetComponent<IHomingTarget>()) aim.offset = kind->HomingOffset();
    // A cruiser hands one of its parts; should that be a submarine, it hands one of its own.
    engine::GameObject* part = LivePart(chosen);
    aim.target = part != &chosen ? LivePart(*part) : part;
    return aim;
}

engine::GameObject* HomingSearch::RobotPart(const IRobot& robot, TargetList& taken, int firstBodyEntry) {
    const auto takeIfFree = [&taken](engine::GameObject* part) -> engine::GameObject* {
        if (part == nullptr || Contains(taken, part)) return nullptr;
        // Recorded at the moment of choice, so the volley's next shot already passes over this
        // part.
        taken.emplace_back(part);
        return part;
    };
    // Hit counts 0, 1 and 2 still qualify; from the third hit on, the body holder is passed over.
    if (robot.BodyHit() <= kMostHitsForArmourAim) {
        if (engine::GameObject* part = takeIfFree(EntryAt(robot.Body(), firstBodyEntry))) return part;
    }
    if (robot.HeadHit() <= kMostHitsForArmourAim) {
        if (engine::GameObject* part = takeIfFree(EntryAt(robot.Body(), kHeadEntry))) return part;
    }
    for (const auto& plate : robot.Armor()) {
        engine::GameObject* part = plate.Get();
        if (part != nullptr && IsShown(*part)) {
            if (engine::GameObject* free = takeIfFree(part)) return free;
        }
    }
    // Left out of the taken list so that several shots can share it; a skeleton with fewer than 13
    // entries gives null, which callers must handle.
    return EntryAt(robot.Skelet(), kLastResortBone);
}

bool HomingSearch::Contains(const TargetList& list, const engine::GameObject* object) {
    return std::any_of(list.begin(), list.end(), [object](const engine::Ref<engine::GameObject>& entry) { return entry.Get() == object; });
}
