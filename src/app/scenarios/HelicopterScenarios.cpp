#include "app/scenarios/GameScenarios.h"

#include <memory>
#include <string>

#include "app/scenarios/ScenarioSupport.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "game/core/level/GameManager.h"
#include "game/core/profile/MainValues.h"
#include "game/core/services/ConsentAutoAnswer.h"
#include "game/hero/vehicles/HelicopterController.h"
#include "game/hero/vehicles/Hero.h"
#include "game/ground/enemies/EnemyTank.h"

namespace {

using State = GameManager::GameState;
using engine::Vector2;
using engine::Vector3;

constexpr int helicopterLevel = 5; // campaign level and build index
constexpr const char* shootButton = "Shoot Button";
constexpr int aimSteps = 400;      // finger moves while the gunner aims, one every other frame
constexpr float fireSeconds = 5.0f; // on the attack route with the finger down before the check (or the hit)
constexpr float crashAfterSeconds = 2.0f; // of fire on the attack route before the lethal hit
constexpr float crashLimitSeconds = 8.0f;
constexpr float flyOnSeconds = 2.0f;

// What the scripted gunner sees and does, frame by frame.
struct Pilot {
    bool switched = false;
    int firstLevelFrames = 0;      // frames in level 1's lobby before the change: its enemies have counted in
    int frame = 0;                 // frames since the level's helicopter was ready
    int attackFrames = 0;          // frames on the attack route
    Vector2 finger;                // where the finger is
    float attackSince = -1.0f;     // game time the helicopter took its attack route
    int volleys = 0;
    float lastFire = 0.0f;
    Vector3 lastPosition;
    float travelled = 0.0f;        // on the attack route

    // The crash scenario
    int phase = 0;                 // 0 flying, 1 first crash, 2 flying on, 3 second crash, 4 done
    float phaseSince = 0.0f;
    bool firstImpact = false;
    bool secondImpact = false;
    bool movedOn = false;
    bool freshModelShown = false;
    engine::Ref<engine::GameObject> firstWreck;
    Vector3 continuedAt;
    std::string failure;
};

HelicopterController* Helicopter() { return HelicopterController::Instance(); }

bool Ready() {
    const HelicopterController* helicopter = Helicopter();
    return scenarios::ActiveBuildIndex() == helicopterLevel && helicopter != nullptr && helicopter->lookPointInit &&
           GameManager::gameState() == State::Lobby;
}

bool OnAttackRoute() {
    const HelicopterController* helicopter = Helicopter();
    const WaypointsMove* route = helicopter != nullptr ? helicopter->waypointsMove.Get() : nullptr;
    return route != nullptr && route->circuit && route->circuit.Get() == route->circuitAtack.Get();
}

// The level change a player makes by winning four levels, made at once: the profile's level and
// the level scene.
void GoToHelicopterLevel(Pilot& pilot) {
    if (pilot.switched || scenarios::ActiveBuildIndex() != scenarios::firstLevelScene || GameManager::gameState() != State::Lobby) return;
    if (++pilot.firstLevelFrames < 10) return;
    if (MainValues* profile = MainValues::mv()) profile->level = helicopterLevel;
    GameManager::ClearRegistries();
    if (GameManager* manager = GameManager::Instance()) manager->ResetLevelState();
    pilot.switched = engine::SceneManager::LoadScene(helicopterLevel);
}

engine::GameObject* FirstLivingEnemy() {
    for (const auto& entry : GameManager::tanks()) {
        const engine::GameObject* enemy = entry.Get();
        const auto* standIn = enemy != nullptr ? enemy->GetComponent<EnemyTank>() : nullptr;
        if (standIn != nullptr && !standIn->isDead) return entry.Get();
    }
    return nullptr;
}

// Where the finger goes to bring the crosshair onto the first enemy left: the drag moves the
// crosshair by the finger's travel.
Vector2 AimAtEnemy(Pilot& pilot) {
    const HelicopterController* helicopter = Helicopter();
    const engine::GameObject* enemy = FirstLivingEnemy();
    const engine::Camera* camera = helicopter != nullptr ? helicopter->mainCamera.Get() : nullptr;
    if (enemy == nullptr || camera == nullptr) return pilot.finger;
    const Vector3 seen = camera->WorldToViewportPoint(enemy->transform()->position() + Vector3(0.0f, 0.8f, 0.0f));
    if (seen.z <= 0.0f) return pilot.finger;
    const Vector2 crosshair = helicopter->drag.touchPositionLerp;
    const Vector2 step{(seen.x - crosshair.x) * 0.5f, (seen.y - crosshair.y) * 0.5f};
    pilot.finger = pilot.finger + Vector2(step.x * static_cast<float>(engine::Screen::width()), step.y * static_cast<float>(engine::Screen::height()));
    return pilot.finger;
}

// Press to start and keep the finger down; with `aimAtEnemies` the drag brings the crosshair onto
// the enemies, otherwise it lifts the crosshair over them to the top of its range.
void ScriptGunner(engine::ScriptedInput& input, const std::shared_ptr<Pilot>& pilot, bool aimAtEnemies) {
    input.PressWhen(&Ready, [pilot] {
        pilot->finger = scenarios::ScreenPointOf(shootButton);
        return pilot->finger;
    });
    if (!aimAtEnemies) {
        input.MoveWhen([pilot] { return pilot->attackFrames >= 2; }, [pilot] { return pilot->finger + Vector2(0.0f, 900.0f); });
        return;
    }
    for (int step = 1; step <= aimSteps; ++step) {
        input.MoveWhen([pilot, step] { return pilot->attackFrames >= 2 * step; }, [pilot] { return AimAtEnemy(*pilot); });
    }
}

// Every frame: the level change, then what the gunner notes of the flight.
void Watch(Pilot& pilot) {
    GoToHelicopterLevel(pilot);
    HelicopterController* helicopter = Helicopter();
    if (scenarios::ActiveBuildIndex() != helicopterLevel || helicopter == nullptr || !helicopter->lookPointInit) return;
    ++pilot.frame;
    const Vector3 here = helicopter->transform()->position();
    if (OnAttackRoute()) {
        ++pilot.attackFrames;
        if (pilot.attackSince < 0.0f) pilot.attackSince = engine::Time::time();
        else if (GameManager::gameState() == State::InGame) pilot.travelled += (here - pilot.lastPosition).magnitude();
    }
    pilot.lastPosition = here;
    if (helicopter->drag.lastFire != pilot.lastFire) {
        pilot.lastFire = helicopter->drag.lastFire;
        ++pilot.volleys;
    }
}

bool FiredLongEnough(const Pilot& pilot) {
    return pilot.attackSince >= 0.0f && engine::Time::time() - pilot.attackSince >= fireSeconds;
}

// The level's enemies that took a hit: the killed ones (whose wrecks leave the enemies' node)
// and those still standing with health lost.
int EnemiesHit() {
    const Hero* hero = Hero::Instance();
    int hit = hero != nullptr ? hero->KilledEnemys() : 0;
    const engine::GameObject* enemies = engine::GameObject::Find("Enemies");
    if (enemies == nullptr) return hit;
    for (const auto& child : enemies->children()) {
        const auto* tank = child->GetComponent<EnemyTank>();
        if (tank != nullptr && !tank->isDead && tank->health < tank->startHealth) ++hit;
    }
    return hit;
}

ScenarioResult CheckFlight(const Pilot& pilot) {
    const HelicopterController* helicopter = Helicopter();
    if (helicopter == nullptr || scenarios::ActiveBuildIndex() != helicopterLevel) return {false, "the helicopter level is not on"};
    if (pilot.attackSince < 0.0f) return {false, "the helicopter never took its attack route"};
    if (pilot.travelled < 20.0f) return {false, "the helicopter flew only " + std::to_string(pilot.travelled) + " units of its attack route"};
    if (pilot.volleys < 20) return {false, "the held finger fired only " + std::to_string(pilot.volleys) + " volleys"};
    const engine::GameObject* cross = helicopter->aim.Get();
    if (cross == nullptr || !cross->activeInHierarchy()) return {false, "the crosshair is not shown"};
    const Vector2 at = helicopter->drag.touchPositionLerp;
    if (at.x == 0.5f && at.y == 0.5f) return {false, "the drag never moved the crosshair"};
    if (EnemiesHit() == 0) return {false, "no enemy took a hit"};
    return {true, "the helicopter flew " + std::to_string(static_cast<int>(pilot.travelled)) + " units of its attack route while the held finger fired " +
                      std::to_string(pilot.volleys) + " volleys at the enemies the drag aimed at; " + std::to_string(EnemiesHit()) +
                      " of them were hit"};
}

// The crash scenario's steps, once the gunner has fired on the attack route for a while.
void Lethal() {
    if (Hero* hero = Hero::Instance()) hero->SetDamage(hero->Health() + 1.0f, nullptr);
}

void Continue() {
    // As the defeat window's continue after a rewarded ad does.
    if (HelicopterController* helicopter = Helicopter()) helicopter->RestartHelicopter();
    GameManager::SetGameState(State::InGame);
    if (GameManager* manager = GameManager::Instance()) manager->FirstPlayerShootContinue();
}

void NextPhase(Pilot& pilot, int phase) {
    pilot.phase = phase;
    pilot.phaseSince = engine::Time::time();
}

bool CrashAndContinue(Pilot& pilot) {
    Watch(pilot);
    HelicopterController* helicopter = Helicopter();
    if (helicopter == nullptr || !pilot.failure.empty()) return !pilot.failure.empty();
    const float inPhase = engine::Time::time() - pilot.phaseSince;
    switch (pilot.phase) {
    case 0:
        if (pilot.attackSince < 0.0f || engine::Time::time() - pilot.attackSince < crashAfterSeconds) return false;
        if (GameManager::gameState() != State::InGame) {
            pilot.failure = "the fight was over before the lethal hit";
            return true;
        }
        pilot.firstWreck = helicopter->CrashModel() != nullptr ? helicopter->CrashModel()->gameObject() : nullptr;
        Lethal();
        NextPhase(pilot, 1);
        return false;
    case 1:
        if (helicopter->fallStage == 1) pilot.firstImpact = true;
        if (pilot.firstImpact && inPhase > 0.5f) {
            Continue();
            pilot.continuedAt = helicopter->transform()->position();
            NextPhase(pilot, 2);
        } else if (inPhase > crashLimitSeconds) {
            pilot.failure = "the first crash never hit the ground";
        }
        return false;
    case 2:
        if (inPhase < flyOnSeconds) return false;
        pilot.movedOn = (helicopter->transform()->position() - pilot.continuedAt).magnitude() > 2.0f;
        Lethal();
        NextPhase(pilot, 3);
        return false;
    case 3: {
        const engine::Transform* shown = helicopter->CrashModel();
        if (shown != nullptr && shown->gameObject()->activeSelf() && shown->gameObject() != pilot.firstWreck.Get())
            pilot.freshModelShown = true;
        if (helicopter->fallStage == 1) pilot.secondImpact = true;
        if (pilot.secondImpact && inPhase > 0.5f) NextPhase(pilot, 4);
        else if (inPhase > crashLimitSeconds) pilot.failure = "the second crash never hit the ground";
        return false;
    }
    default: return true;
    }
}

ScenarioResult CheckCrash(const Pilot& pilot) {
    if (!pilot.failure.empty()) return {false, pilot.failure};
    if (pilot.phase < 4) return {false, "the run ended in step " + std::to_string(pilot.phase) + " of the crash and the continue"};
    if (pilot.volleys < 15) return {false, "the held finger fired only " + std::to_string(pilot.volleys) + " volleys"};
    if (pilot.firstWreck) return {false, "the first crash model outlived the continue"};
    if (!pilot.movedOn) return {false, "the helicopter did not fly on after the continue"};
    if (!pilot.freshModelShown) return {false, "the second crash did not show a fresh crash model"};
    if (GameManager::gameState() != State::Lose) return {false, "the game is not lost after the second crash"};
    return {true, "the helicopter fired on its attack route, crashed to the ground, flew on after the continue and crashed again "
                  "with a fresh crash model"};
}

} // namespace

// Boots into the campaign, goes to the helicopter level and plays it as its door gunner: a tap
// starts the attack, the finger stays down to fire and drags the crosshair onto the enemies while
// the helicopter flies its attack route (with --screenshot, the flight is in the picture).
Scenario HelicopterFlightScenario() {
    const auto pilot = std::make_shared<Pilot>();
    Scenario scenario;
    scenario.name = "helicopter_flight";
    scenario.description = "goes to the helicopter level, taps to start the attack and holds the finger down, dragging the crosshair "
                           "onto the enemies while the helicopter flies its attack route and the door gun fires";
    scenario.prepare = [](const std::filesystem::path&) { ConsentAutoAnswerSetting::Set(ConsentAutoAnswer::Accept); };
    scenario.script = [pilot](engine::ScriptedInput& input) { ScriptGunner(input, pilot, true); };
    scenario.done = [pilot] {
        Watch(*pilot);
        return FiredLongEnough(*pilot);
    };
    scenario.maxSeconds = 40.0f;
    scenario.check = [pilot](engine::World&, const std::filesystem::path&) { return CheckFlight(*pilot); };
    return scenario;
}

// The helicopter level as in helicopter_flight, then lethal damage: the helicopter crashes to
// the ground; a continue (as after a rewarded ad) rebuilds it, it flies on, and a second lethal
// hit crashes it again with the fresh crash model.
Scenario HelicopterCrashAndContinueScenario() {
    const auto pilot = std::make_shared<Pilot>();
    Scenario scenario;
    scenario.name = "helicopter_crash_and_continue";
    scenario.description = "flies and fires on the helicopter level, takes lethal damage and crashes, continues and flies on, and "
                           "crashes again with the fresh crash model";
    scenario.prepare = [](const std::filesystem::path&) { ConsentAutoAnswerSetting::Set(ConsentAutoAnswer::Accept); };
    scenario.script = [pilot](engine::ScriptedInput& input) { ScriptGunner(input, pilot, false); };
    scenario.done = [pilot] { return CrashAndContinue(*pilot); };
    scenario.maxSeconds = 60.0f;
    scenario.check = [pilot](engine::World&, const std::filesystem::path&) { return CheckCrash(*pilot); };
    return scenario;
}
