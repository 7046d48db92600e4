#include "app/scenarios/GameScenarios.h"

#include <algorithm>
#include <memory>
#include <string>

#include "app/scenarios/ScenarioSupport.h"
#include "app/scenarios/ScriptedAim.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "game/core/level/GameManager.h"
#include "game/core/services/ConsentAutoAnswer.h"
#include "game/ground/enemies/Robot.h"
#include "game/hero/camera/CameraController.h"
#include "game/hero/vehicles/Hero.h"

namespace {

using State = GameManager::GameState;
using RobotStates = Robot::RobotStates;

constexpr int robotLevelScene = 10; // campaign level 10: the robot boss lasering a house
constexpr int shotsScripted = 10;   // more than the kill takes; the run ends at the win
constexpr int winFrames = 10;       // frames of the win before the run ends

// What the level run saw on its way, frame by frame.
struct RobotTrace {
    bool askedForLevel = false;
    engine::Ref<Robot> robot;
    bool sawRobot = false;
    bool lasedHouse = false;  // a house fire before the alarm
    bool lasedHero = false;   // a fire at the hero after it
    bool diedAtBurst = false; // "DestroyRobot" ran while the level was on
    float heroHealthLost = 0.0f;
    int framesOfWin = 0;
    int killsAtWin = -1;
    std::shared_ptr<scenarios::AimState> aim = std::make_shared<scenarios::AimState>();
};

Robot* LevelRobot() {
    for (const auto& entry : GameManager::robot()) {
        if (engine::GameObject* object = entry.Get()) return object->GetComponent<Robot>();
    }
    return nullptr;
}

bool Observe(RobotTrace& trace) {
    const int scene = scenarios::ActiveBuildIndex();
    if (!trace.askedForLevel) {
        if (scene == scenarios::firstLevelScene) trace.askedForLevel = engine::SceneManager::LoadScene(robotLevelScene);
        return false;
    }
    if (scene != robotLevelScene) return false;
    if (trace.robot.Get() == nullptr) trace.robot = LevelRobot();
    if (const Robot* robot = trace.robot.Get()) {
        trace.sawRobot = true;
        trace.lasedHouse = trace.lasedHouse || (!robot->firstShoot && robot->robotState == RobotStates::IdleHouseFire);
        trace.lasedHero = trace.lasedHero || (robot->firstShoot && robot->robotState == RobotStates::ActionFire);
        trace.diedAtBurst = trace.diedAtBurst || robot->destroyed;
    }
    if (const Hero* hero = Hero::Instance()) trace.heroHealthLost = std::max(trace.heroHealthLost, hero->HeroTankMaxHealth() - hero->Health());
    if (GameManager::gameState() == State::Win) {
        if (trace.framesOfWin++ == 0 && Hero::Instance() != nullptr) trace.killsAtWin = Hero::Instance()->KilledEnemys();
    }
    return trace.framesOfWin >= winFrames;
}

// The first shot waits for the robot to laser its house, the others for its first fire at the
// hero, so the hero peeks out into the beams.
bool ReadyToShoot(const RobotTrace& trace, int shot) {
    const Robot* robot = trace.robot.Get();
    const CameraController* rig = CameraController::Instance();
    const State state = GameManager::gameState();
    const bool started = state == State::InGame || (state == State::Lobby && engine::GameObject::Find("TapToStart") != nullptr);
    return scenarios::ActiveBuildIndex() == robotLevelScene && started && robot != nullptr && robot->health > 0 && rig != nullptr &&
           !CameraController::IsFingerDown() && rig->CameraState() == CameraController::CameraStates::idle && !rig->IsReloading() &&
           (shot == 0 ? trace.lasedHouse : trace.lasedHero);
}

// The middle of the chest armour, where the two plated halves meet.
engine::Vector2 AimAtChest(RobotTrace& trace) {
    const Robot* robot = trace.robot.Get();
    const engine::GameObject* left = robot != nullptr && robot->body.size() > 1 ? robot->body[0].Get() : nullptr;
    const engine::GameObject* right = robot != nullptr && robot->body.size() > 1 ? robot->body[1].Get() : nullptr;
    if (left == nullptr || right == nullptr) return scenarios::ScreenPointOf(scenarios::shootButtonName);
    const engine::Vector3 chest = (left->transform()->position() + right->transform()->position()) * 0.5f;
    return scenarios::AimAt(*trace.aim, chest + engine::Vector3(0.0f, scenarios::aimAbovePoint, 0.0f));
}

void Script(engine::ScriptedInput& input, const std::shared_ptr<RobotTrace>& trace) {
    for (int shot = 0; shot < shotsScripted; ++shot) {
        input.PressWhen([trace, shot] { return ReadyToShoot(*trace, shot); },
                        [] { return scenarios::ScreenPointOf(scenarios::shootButtonName); })
            .MoveWhen(&scenarios::Aiming, [trace] { return AimAtChest(*trace); })
            .ReleaseWhen([trace] { return scenarios::OnTarget(*trace->aim); }, [trace] { return AimAtChest(*trace); });
    }
}

ScenarioResult Check(const RobotTrace& trace) {
    if (!trace.sawRobot) return {false, "level 10 showed no robot"};
    if (!trace.lasedHouse) return {false, "the robot never lasered its house before the alarm"};
    if (!trace.lasedHero) return {false, "the woken robot never fired its eye lasers at the hero"};
    if (trace.heroHealthLost <= 0.0f) return {false, "the lasers never hurt the hero out of cover"};
    if (!trace.diedAtBurst) return {false, "the robot's dying clip never raised DestroyRobot"};
    if (!GameManager::robot().empty()) return {false, "the robot is still listed after bursting"};
    if (trace.framesOfWin < winFrames) return {false, "level 10 did not end in Win"};
    if (trace.killsAtWin != 1) return {false, "the hero counted " + std::to_string(trace.killsAtWin) + " kills at the win, not 1"};
    return {true, "the robot lasered its house, woke at the first shot, lasered the hero (" +
                      std::to_string(static_cast<int>(trace.heroHealthLost)) + " health lost), fell to aimed shots at its chest and "
                      "burst at the end of its dying clip; level 10 was won"};
}

} // namespace

// Boots, goes to campaign level 10 and plays it as a player would: the robot lasers its house
// until the first shot wakes it; it walks onto the hero and fires its eye lasers while the hero
// peeks out to shoot its chest armour, until it sheds its plates, dies, and at the end of its
// dying clip bursts into its skeleton; the level is won (with --screenshot, the last frame).
Scenario RobotLevelScenario() {
    const auto trace = std::make_shared<RobotTrace>();
    Scenario scenario;
    scenario.name = "robot_level";
    scenario.description = "goes to level 10, where the robot lasers a house; the first shot wakes it, it lasers the hero, the hero "
                           "shoots its chest armour until it dies and bursts at the end of its dying clip, and the level is won";
    scenario.prepare = [](const std::filesystem::path&) { ConsentAutoAnswerSetting::Set(ConsentAutoAnswer::Accept); };
    scenario.script = [trace](engine::ScriptedInput& input) { Script(input, trace); };
    scenario.done = [trace] { return Observe(*trace); };
    scenario.maxSeconds = 90.0f;
    scenario.check = [trace](engine::World&, const std::filesystem::path&) { return Check(*trace); };
    return scenario;
}
