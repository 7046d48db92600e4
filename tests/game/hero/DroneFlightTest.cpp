#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/hero/ShotTestSupport.h"
#include "engine/physics/DemolitionRigid.h"
#include "game/hero/vehicles/DroneZone.h"
#include "game/hero/vehicles/FPVDrone.h"
#include "game/hero/vehicles/FPVDroneController.h"
#include "game/hero/camera/PostprocessingBehSingleCamera.h"

using namespace shottest;

namespace {

using Ready = FPVDroneController::DroneControllerStates;
using DroneState = FPVDrone::State;

// A drone level on the shot fixture: the stand on the camera's line 2 units ahead of it, so a
// launched drone flies straight down +z at the camera's height, with one enemy tank registered
// far off so launches are allowed.
class DroneFlights : public ShotTest {
protected:
    void SetUp() override {
        ShotTest::SetUp();
        hero->gameType = Hero::GameTypes::FPVDrone;
        hero->speed = 20;
        hero->damage = 75.0f;
        GameManager::SetGameState(GameManager::GameState::Lobby);
        Enemy<TankDouble>("Far tank", Vector3(0.0f, -40.0f, 0.0f), GameManager::tanks());
    }

    FPVDroneController* AddController(int drones) {
        engine::GameObject* stand = engine::GameObject::Create("Stand");
        stand->transform()->SetPosition(Vector3(0.0f, 2.0f, -8.0f));
        engine::GameObject* start = engine::GameObject::Create("Stand Start");
        start->transform()->SetPosition(Vector3(0.0f, 0.0f, -8.0f));
        controller = herotest::Spawn<FPVDroneController>("Drone Mode", [&](FPVDroneController& c) {
            c.drones = drones;
            c.droneContainer = stand;
            c.startPos = start;
        });
        return controller;
    }

    // Frames until a drone waits on the stand; false when none comes.
    bool UntilReady() {
        for (int i = 0; i < 200; ++i) {
            Frame(kStep);
            if (controller->ControllerStates() == Ready::Idle) return true;
        }
        return false;
    }

    // The ready drone launched, as the HUD's button and the fight's start do it.
    FPVDrone* Launch() {
        FPVDrone* drone = controller->currentDrone.Get();
        controller->AimPressed();
        GameManager::SetGameState(GameManager::GameState::InGame);
        Frame(kStep);
        return drone;
    }

    // A wall piece held still until a blast takes it.
    static engine::DemolitionRigid* WallPiece(const std::string& name, Vector3 position) {
        engine::GameObject* object = engine::GameObject::Create(name);
        object->SetActive(false);
        object->transform()->SetPosition(position);
        object->AddComponent<engine::BoxCollider>()->SetSize(Vector3(1.0f, 1.0f, 0.5f));
        object->AddComponent<engine::DemolitionRigid>()->simulationType = engine::DemolitionRigid::SimulationType::Kinematic;
        object->SetActive(true);
        return object->GetComponent<engine::DemolitionRigid>();
    }

    // Physics steps until `done` holds, at most `limit`.
    template <class Done> bool StepsUntil(Done done, int limit = 300) {
        for (int i = 0; i < limit; ++i) {
            if (done()) return true;
            Frame(kStep);
        }
        return done();
    }

    [[nodiscard]] std::vector<std::string> SupplyCalls() const {
        std::vector<std::string> seen;
        for (const std::string& call : hud->calls)
            if (call.starts_with("UpdateDroneCountText") || call == "ShowLose") seen.push_back(call);
        return seen;
    }

    FPVDroneController* controller = nullptr;
};

} // namespace

// The first drone comes in the lobby, which shows no counter; each next one shows the drones
// left; the last one's blast, with an enemy left, loses the level; the continue brings a drone
// at once from a fresh supply of 10.
TEST_F(DroneFlights, ASupplyOfThreeCountsDownLosesAndAContinueGivesTen) {
    AddController(3);
    WallAt(6.0f);
    for (int launch = 1; launch <= 3; ++launch) {
        ASSERT_TRUE(UntilReady()) << "drone " << launch << " never came";
        const engine::Ref<FPVDrone> drone(Launch());
        ASSERT_TRUE(StepsUntil([&] { return drone.Get() == nullptr; })) << "drone " << launch << " never hit the wall";
    }
    EXPECT_EQ(SupplyCalls(), (std::vector<std::string>{"UpdateDroneCountText(2)", "UpdateDroneCountText(1)", "ShowLose"}));
    EXPECT_EQ(hud->Count("HideLobby"), 1) << "only the first press starts the fight";

    controller->AddDronesRestart();
    EXPECT_EQ(SupplyCalls().back(), "UpdateDroneCountText(10)");
    EXPECT_NE(controller->currentDrone.Get(), nullptr);
    EXPECT_EQ(controller->drones, 10);
}

// The stand rises from below the ground with the drone on it and the launch moves the drone onto
// the player's line: the flight sweeps from where it starts, so the ground it came through does
// not blow it up, and it flies on to the wall ahead.
TEST_F(DroneFlights, TheFlightSweepsFromTheLaunchNotFromBelowTheGround) {
    Box("Ground", Vector3(0.0f, 0.5f, -8.0f), Vector3(6.0f, 0.4f, 6.0f));
    engine::DemolitionRigid* wall = WallPiece("Wall", Vector3(0.0f, 2.0f, 2.0f));
    AddController(2);
    ASSERT_TRUE(UntilReady());
    const engine::Ref<FPVDrone> drone(Launch());
    ASSERT_TRUE(StepsUntil([&] { return drone.Get() == nullptr || drone->droneState == DroneState::Moving; }));
    for (int i = 0; i < 5; ++i) Frame(kStep);
    ASSERT_NE(drone.Get(), nullptr) << "the drone blew up on the ground under its stand";
    EXPECT_EQ(drone->droneState, DroneState::Moving);
    ASSERT_TRUE(StepsUntil([&] { return drone.Get() == nullptr; })) << "the drone never reached the wall";
    EXPECT_FALSE(wall->gameObject()->activeSelf()) << "the wall came down";
}

// Presses while a drone is on its way are ignored, and with no enemy left nothing is launched.
TEST_F(DroneFlights, PressesOnlyLaunchAReadyDroneAtAnEnemy) {
    AddController(3);
    Frame(kStep);
    controller->AimPressed();
    EXPECT_EQ(hud->Count("HideLobby"), 0) << "the drone is still arriving";
    ASSERT_TRUE(UntilReady());
    GameManager::ClearRegistries();
    controller->AimPressed();
    Frame(kStep);
    ASSERT_NE(controller->currentDrone.Get(), nullptr);
    EXPECT_EQ(controller->currentDrone->droneState, DroneState::Idle);
    EXPECT_EQ(controller->ControllerStates(), Ready::Idle);
}

// Debris is flown through, and the next sweep starts from before it; but debris in front of a
// wall does not let the drone through the wall.
TEST_F(DroneFlights, DebrisIsFlownThroughButHidesNoWallBehindIt) {
    for (const bool wallBehind : {false, true}) {
        AddController(2);
        ASSERT_TRUE(UntilReady());
        engine::GameObject* debris = Box("Debris", Vector3(0.0f, 2.0f, -4.0f), Vector3(3.0f, 3.0f, 0.3f));
        debris->SetTag("BrknParts");
        engine::DemolitionRigid* wall = wallBehind ? WallPiece("Wall", Vector3(0.0f, 2.0f, -3.5f)) : nullptr;
        const engine::Ref<FPVDrone> drone(Launch());
        ASSERT_TRUE(StepsUntil([&] { return drone.Get() == nullptr || drone->transform()->position().z > -3.0f; }));
        if (wallBehind) {
            EXPECT_EQ(drone.Get(), nullptr) << "the drone blew up at the wall";
            EXPECT_FALSE(wall->gameObject()->activeSelf()) << "the wall came down";
        } else {
            ASSERT_NE(drone.Get(), nullptr) << "debris alone stops no drone";
            EXPECT_LT(drone->oldPos.z, -4.0f) << "the sweep still starts from before the debris";
        }
        engine::Object::Destroy(controller->gameObject());
        engine::Object::Destroy(debris);
        if (drone.Get() != nullptr) engine::Object::Destroy(drone->gameObject());
        if (wall != nullptr) engine::Object::Destroy(wall->gameObject());
        Frame(kStep);
    }
}

// The blast breaks up the wall pieces within a unit of where it struck in one go, leaves those
// farther out standing, and everything around takes half the drone's damage rounded towards
// zero: 75 gives 37.
TEST_F(DroneFlights, ABlastBreaksUpTheWallWithinAUnitAndDealsHalfAround) {
    AddController(2);
    ASSERT_TRUE(UntilReady());
    engine::DemolitionRigid* struck = WallPiece("Wall A", Vector3(-0.3f, 2.0f, 0.25f));
    engine::DemolitionRigid* beside = WallPiece("Wall B", Vector3(0.7f, 2.0f, 0.25f));
    engine::DemolitionRigid* farther = WallPiece("Wall C", Vector3(2.8f, 2.0f, 0.25f));
    auto* mech = Box("Mech", Vector3(0.0f, 2.0f, 1.0f), Vector3(0.5f, 0.5f, 0.5f))->AddComponent<ContractEnemy>();
    const engine::Ref<FPVDrone> drone(Launch());
    ASSERT_TRUE(StepsUntil([&] { return drone.Get() == nullptr; }));
    EXPECT_FALSE(struck->gameObject()->activeSelf());
    EXPECT_FALSE(beside->gameObject()->activeSelf());
    EXPECT_TRUE(farther->gameObject()->activeSelf());
    EXPECT_EQ(mech->log.taken, (std::vector<int>{37}));
}

// A drone that flies into an enemy tank hits it once with its whole damage; the area stage does
// not hit the same tank again.
TEST_F(DroneFlights, ATankHitDirectlyIsNotHitAgainByTheArea) {
    AddController(2);
    ASSERT_TRUE(UntilReady());
    auto* tank = Enemy<TankDouble>("Tank", Vector3(0.0f, 2.0f, 2.0f), GameManager::tanks());
    const engine::Ref<FPVDrone> drone(Launch());
    ASSERT_TRUE(StepsUntil([&] { return drone.Get() == nullptr; }));
    EXPECT_EQ(tank->hits, (std::vector<int>{75}));
}

// Turning more than 90 degrees off the launch heading starts the noise countdown even inside
// the zone, as does leaving the zone; the countdown weakens the steering and ends in a blast.
TEST_F(DroneFlights, TurningAwayOrLeavingTheZoneStartsTheNoise) {
    struct Case {
        float yaw;       // degrees turned once steering is on
        float zoneSize;  // radius of the zone around the stand
        bool strays;
    };
    for (const Case& c : {Case{100.0f, 500.0f, true}, Case{80.0f, 500.0f, false}, Case{0.0f, 3.0f, true}}) {
        engine::GameObject* zoneObject = engine::GameObject::Create("Zone");
        zoneObject->transform()->SetPosition(Vector3(0.0f, 2.0f, -8.0f));
        zoneObject->AddComponent<DroneZone>()->zoneSize = c.zoneSize;
        AddController(2);
        ASSERT_TRUE(UntilReady());
        const engine::Ref<FPVDrone> drone(Launch());
        ASSERT_TRUE(StepsUntil([&] { return drone->isInit; }));
        drone->transform()->Rotate(Vector3(0.0f, c.yaw, 0.0f), engine::Space::World);
        const bool strayed = StepsUntil([&] { return drone->droneState == DroneState::MovingOutOfZone; }, 30);
        ASSERT_NE(drone.Get(), nullptr);
        EXPECT_EQ(strayed, c.strays) << c.yaw << " " << c.zoneSize;
        if (c.strays) {
            Steps(50);
            ASSERT_NE(drone.Get(), nullptr);
            EXPECT_LT(drone->rotationSensX, 70.0f) << "the noise takes the steering";
            EXPECT_TRUE(StepsUntil([&] { return drone.Get() == nullptr; }, 120)) << "the countdown ends in a blast";
        }
        engine::Object::Destroy(controller->gameObject());
        engine::Object::Destroy(zoneObject);
        if (drone.Get() != nullptr) engine::Object::Destroy(drone->gameObject());
        Frame(kStep);
    }
}
