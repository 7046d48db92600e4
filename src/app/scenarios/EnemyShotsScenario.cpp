/*
 * Stages one half-second salvo in level 1's lobby and judges it on its last frame. Advance, called
 * through the scenario's done callback, waits out the lobby, has SetUp place the props once, then
 * counts frames and lets FireDue launch whatever is due. The Fire functions build each shot from a
 * template, aim it and record it in a shared ShotsTrace, which Check reads at the end. A launch
 * that finds something missing records nothing, so it surfaces in Check as a wrong count.
 */
#include "app/scenarios/GameScenarios.h"

#include <memory>
#include <string>
#include <vector>

#include "app/scenarios/ScenarioSupport.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/data/Instantiate.h"
#include "engine/data/Template.h"
#include "engine/physics/BoxCollider.h"
#include "game/core/level/GameManager.h"
#include "game/core/services/ConsentAutoAnswer.h"
#include "game/ground/projectiles/EnemyBullet.h"
#include "game/ground/projectiles/EnemyRocket.h"
#include "game/ground/projectiles/SoldierBullet.h"
#include "game/hero/level/LevelContainer.h"
#include "game/hero/level/TargetsContainer.h"

namespace {

using Types = EnemyTank::EnemyBulletTypes;

constexpr int lobbyFramesBeforeShots = 10; // the level's components have started
// Frames after the set-up at which each shot leaves, so that all of them are in flight at the
// last frame (half a second after the set-up): the missile and the triple shots first, the laser
// (a tenth of a second from muzzle to target) last.
constexpr int missileFrame = 9;
// Four frames apart, so at frame 30 the three shots have been under way for 21, 17 and 13 frames
// and hang in a row.
constexpr int tripleFrames[] = {9, 13, 17};
constexpr int fireFrame = 12;
constexpr int standartFrame = 15;
constexpr int rpgFrame = 18;
constexpr int rifleFrame = 23; // through the window pane just before the last frame
// At 60 frames a second the laser's tenth of a second is six frames: leaving at 27 it would land
// near 33, after the last frame.
constexpr int laserFrame = 27;
constexpr int lastFrame = 30;
const engine::Vector3 windowAt{-1.2f, 1.3f, 4.0f};
const engine::Vector3 doorAt{2.6f, 1.05f, 3.0f};
// Same height as the window (1.3) and five units behind it in z, so the pane stands between him
// and the tank.
const engine::Vector3 riflemanAt{-1.6f, 1.3f, 9.0f};
const engine::Vector3 rpgSoldierAt{4.0f, 1.4f, 10.0f};

// Written by Advance and the Fire functions, read by Check. It holds Refs, not raw pointers,
// because a shot may be destroyed during the run and Check must be able to notice that.
struct ShotsTrace {
    int lobbyFrames = 0;
    int frame = -1; // frames since the set-up; -1 before it
    std::vector<engine::Ref<EnemyBullet>> shells;
    engine::Ref<EnemyRocket> missile;
    std::vector<engine::Ref<SoldierBullet>> bullets;
    engine::Ref<engine::GameObject> window;
    engine::Ref<engine::GameObject> rifleman;
    engine::Ref<engine::GameObject> rpgSoldier;
};

// Parents the new object to the level container. Returns null when the template does not load or
// no container exists, so callers test the result before using it.
engine::GameObject* Make(const std::string& path, engine::Vector3 at) {
    const auto* original = engine::Resources::Load<engine::Template>(path);
    const LevelContainer* container = LevelContainer::Instance();
    if (original == nullptr || container == nullptr) return nullptr;
    return engine::Instantiate(*original, at, engine::Quaternion::identity, container->transform());
}

engine::GameObject* Enemy(int number) { return engine::GameObject::Find("Enemy " + std::to_string(number)); }

// One unit above the enemy and two towards negative z. Without an enemy it yields the origin, so
// callers need no test of their own.
engine::Vector3 Muzzle(const engine::GameObject* enemy) {
    return enemy != nullptr ? enemy->transform()->position() + engine::Vector3(0.0f, 1.0f, -2.0f) : engine::Vector3::zero;
}

// The index wraps around the list: with two points, index 2 gives point 0. The empty test has to
// come first, since the remainder by a size of zero is undefined.
engine::GameObject* AimPoint(bool hit, int index) {
    const TargetsContainer* targets = TargetsContainer::Instance();
    const engine::GameObject* points = targets != nullptr ? (hit ? targets->TargetPoints() : targets->MissPoints()) : nullptr;
    if (points == nullptr || points->children().empty()) return nullptr;
    return points->children()[static_cast<std::size_t>(index) % points->children().size()].get();
}

// The template may carry its EnemyBullet on a child, hence the search through the children. Only a
// shell that has both its component and a target is recorded.
void FireShell(ShotsTrace& trace, const char* kind, Types type, int enemy, engine::GameObject* target, bool meantToHit) {
    engine::GameObject* shooter = Enemy(enemy);
    engine::GameObject* shot = Make(std::string("prebaf/EnemyBulletEffects/") + kind, Muzzle(shooter));
    auto* shell = shot != nullptr ? shot->GetComponentInChildren<EnemyBullet>() : nullptr;
    if (shell == nullptr || target == nullptr) return;
    shell->setVector(target);
    shell->enemyTank = shooter;
    shell->bulletTypes = type;
    shell->damageValue = 70.0f;
    shell->isShootInTank = meantToHit;
    trace.shells.emplace_back(shell);
}

void FireMissile(ShotsTrace& trace) {
    engine::GameObject* tank = Enemy(1);
    // The additional offset keeps the missile apart from the first triple shot, which leaves the
    // same tank on the same frame.
    engine::GameObject* shot = Make("prebaf/EnemyBulletEffects/Missile", Muzzle(tank) + engine::Vector3(0.6f, 0.5f, 0.0f));
    auto* missile = shot != nullptr ? shot->GetComponent<EnemyRocket>() : nullptr;
    if (missile == nullptr) return;
    missile->enemyTank = tank;
    missile->target = AimPoint(true, 2);
    // Shooter and target are set before Fire, so the missile already has both when it starts.
    missile->Fire();
    trace.missile = missile;
}

// Both soldiers aim at hit point 2 from their own position. The direction is normalized, so it
// carries no distance, and the shot is turned to face along it.
void FireSoldierShot(ShotsTrace& trace, const char* kind, engine::GameObject* soldier, Soldier::SoldierTypes type) {
    engine::GameObject* target = AimPoint(true, 2);
    if (soldier == nullptr || target == nullptr) return;
    const engine::Vector3 from = soldier->transform()->position();
    engine::GameObject* shot = Make(std::string("prebaf/SoldierBulletEffects/") + kind, from);
    auto* bullet = shot != nullptr ? shot->GetComponentInChildren<SoldierBullet>() : nullptr;
    if (bullet == nullptr) return;
    bullet->shootDirection = (target->transform()->position() - from).normalized();
    shot->transform()->SetRotation(engine::Quaternion::LookRotation(bullet->shootDirection));
    bullet->enemySoldier = soldier;
    bullet->soldierType = type;
    bullet->isShootInTank = true;
    // Only the rocket is handed the target object; the rifle bullet gets a direction alone.
    if (type == Soldier::SoldierTypes::RPG) bullet->target = target;
    trace.bullets.emplace_back(bullet);
}

// The hero's tank gets the hit box that shots look for, and panes stand in the line of fire.
void SetUp(ShotsTrace& trace) {
    if (engine::GameObject* hero = engine::GameObject::Find("Hero")) {
        engine::GameObject* box = engine::GameObject::Create("Hit box", hero->transform());
        // 0.8 is half the box's height of 1.6, so a box centred here stands on the hero's origin.
        box->transform()->SetLocalPosition({0.0f, 0.8f, 0.0f});
        box->AddComponent<engine::BoxCollider>()->SetSize({2.2f, 1.6f, 3.4f});
        box->SetTag("Hero tank");
    }
    trace.window = Make("Ground/Scenery/Window", windowAt);
    Make("Ground/Scenery/Door", doorAt);
    trace.rifleman = engine::GameObject::Create("Rifleman");
    trace.rifleman->transform()->SetPosition(riflemanAt);
    trace.rpgSoldier = engine::GameObject::Create("RPG soldier");
    trace.rpgSoldier->transform()->SetPosition(rpgSoldierAt);
    trace.frame = 0;
}

// Compares for equality, which works because Advance raises the frame by exactly one per call: no
// shot is skipped or fired twice.
void FireDue(ShotsTrace& trace) {
    const int f = trace.frame;
    if (f == missileFrame) FireMissile(trace);
    for (int i = 0; i < 3; ++i) {
        if (f == tripleFrames[i]) FireShell(trace, "BulletVFX3Shoots", Types::TwoShoots, 1, AimPoint(true, i), true);
    }
    if (f == fireFrame) FireShell(trace, "BulletVFXFire", Types::Fire, 3, AimPoint(true, 1), true);
    if (f == standartFrame) FireShell(trace, "BulletVFXStandart", Types::Standart, 2, AimPoint(true, 0), true);
    if (f == rpgFrame) FireSoldierShot(trace, "BulletVFXRocket", trace.rpgSoldier.Get(), Soldier::SoldierTypes::RPG);
    if (f == rifleFrame) FireSoldierShot(trace, "BulletVFXStandart", trace.rifleman.Get(), Soldier::SoldierTypes::Rifle);
    // The one shot aimed at a miss point, and so flagged as not meant to hit.
    if (f == laserFrame) FireShell(trace, "BulletVFXLaser", Types::Laser, 2, AimPoint(false, 1), false);
}

bool Advance(ShotsTrace& trace) {
    if (trace.frame < 0) {
        if (scenarios::ActiveBuildIndex() != scenarios::firstLevelScene || GameManager::gameState() != GameManager::GameState::Lobby) return false;
        // The tenth lobby frame does the set-up and fires nothing; counting starts at 1 on the
        // next call.
        if (++trace.lobbyFrames < lobbyFramesBeforeShots) return false;
        SetUp(trace);
        return false;
    }
    ++trace.frame;
    FireDue(trace);
    return trace.frame >= lastFrame;
}

ScenarioResult Check(const ShotsTrace& trace) {
    // Six shells are three triple shots, fire, standard and laser. Testing the missile here also
    // lets the later isFire test dereference it.
    if (trace.shells.size() != 6 || !trace.missile || trace.bullets.size() != 2) return {false, "not every shot left its gun"};
    for (const auto& shell : trace.shells) {
        if (!shell) return {false, "a shell is gone before the last frame"};
        if (shell->isHit) {
            return {false, "a shell of kind " + std::to_string(static_cast<int>(shell->bulletTypes)) + " landed at z " +
                               std::to_string(shell->transform()->position().z) + " before the last frame"};
        }
        // A shell without a start point has no streak to measure. The limit leaves half a unit of
        // tolerance above the 10 in the message.
        const engine::GameObject* start = shell->startPointObj.Get();
        if (start != nullptr && (start->transform()->position() - shell->transform()->position()).magnitude() > 10.5f)
            return {false, "a streak is longer than 10 units"};
    }
    for (const auto& bullet : trace.bullets) {
        if (!bullet || bullet->isHit) return {false, "a soldier's shot landed before the last frame"};
    }
    if (!trace.missile->isFire) return {false, "the missile ended before the last frame"};
    // The pane must still exist but be inactive: shattering switches it off, and a destroyed
    // window fails too.
    if (!trace.window || trace.window->activeSelf()) return {false, "the rifle bullet did not shatter the window"};
    return {true, "three triple shots, a standard, a fire and a laser shell, a missile, a rifle bullet and a rocket in flight; the "
                  "window shattered"};
}

} // namespace

// Level 1 in its lobby: the hero's tank gets a hit box, a window and a door stand in the line of
// fire, and the stand-in enemies and two soldiers fire every kind of enemy shot at the tank, timed
// so that all of them are in flight at the last frame (with --screenshot, they are in the picture).
Scenario EnemyShotsScenario() {
    // Shared by the done and check callbacks, which outlive this function.
    const auto trace = std::make_shared<ShotsTrace>();
    Scenario scenario;
    scenario.name = "enemy_shots";
    scenario.description = "boots into level 1 and fires every kind of enemy shell, the missile and the soldiers' bullet and rocket at the "
                           "hero's tank, one through a window, ending with all of them in flight (with --screenshot, they are in the "
                           "picture)";
    // No scripted finger exists here to tap the consent window, so its answer is set beforehand.
    scenario.prepare = [](const std::filesystem::path&) { ConsentAutoAnswerSetting::Set(ConsentAutoAnswer::Accept); };
    scenario.done = [trace] { return Advance(*trace); };
    scenario.maxSeconds = 30.0f;
    scenario.check = [trace](engine::World&, const std::filesystem::path&) { return Check(*trace); };
    return scenario;
}
