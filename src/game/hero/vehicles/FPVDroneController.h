#pragma once
#include "engine/audio/AudioListener.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/data/ComponentFields.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Tween.h"

class FPVDrone;

// The drone mode's side of a level: the fixed supply of drones, the stand that brings each next
// one into place, the launch on the HUD's shoot button and the player figure with its remote
// control and goggles. When the supply runs out while the fight goes on, the level is lost.
// The level's singleton.
class FPVDroneController : public engine::Behaviour {
public:
    enum class DroneControllerStates { Idle = 0, Wait = 1 }; // a drone is ready / arriving or flying

    static constexpr float standDelaySeconds = 0.3f;
    static constexpr float standMoveSeconds = 1.0f;
    static constexpr int continueSupply = 10; // drones given by a continue after a rewarded ad

    // Scene data
    int drones = 0;                                 // size of the supply
    engine::Ref<engine::GameObject> droneContainer; // the stand: drones are made on it, it carries them in
    engine::Ref<engine::GameObject> startPos;       // where the stand starts its approach
    engine::Ref<engine::GameObject> heroContainer;  // one figure per tank man
    float crossOffset = 0.0f;                       // the HUD crosshair's local height, canvas units
    ENGINE_COMPONENT(FPVDroneController, drones, droneContainer, startPos, heroContainer, crossOffset)

    // State
    engine::Ref<FPVDrone> currentDrone;         // on the stand or in flight
    int dronesCount = 0;                        // drones used so far, the current one included
    engine::Ref<engine::AudioListener> audioListener; // the player's ears while no drone flies
    bool isFirstShootPress = false;

    // The level's controller; null outside a drone level.
    [[nodiscard]] static FPVDroneController* Instance();

    [[nodiscard]] DroneControllerStates ControllerStates() const { return controllerStates; }
    void SetControllerStates(DroneControllerStates state) { controllerStates = state; }
    // Icons the HUD's counter shows: the drones left, the one on the stand included.
    [[nodiscard]] int DronesLeft() const { return drones - dronesCount + 1; }

    // Commands
    // The HUD's shoot button: the first press starts the fight; a ready drone is launched.
    void AimPressed();
    // Launches the current drone while an enemy is left.
    void ShootDrone();
    // The continue after a rewarded ad on the drone lose window: a fresh supply of 10.
    void AddDronesRestart();
    // Brings the next drone onto the stand, or loses the level when the supply is used up.
    void AddDrone();
    // Shows the figure of the profile's tank man with the remote control and goggles.
    void UpdateHero();
    void InitDrone();
    void SetAudioListnerState(bool state);
    void UpdateDroneCountText();

    // Lifecycle
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void StandArrived();

    DroneControllerStates controllerStates = DroneControllerStates::Wait;
    engine::Tween standMove;
    engine::Vector3 standHome; // where the stand carries each drone
    bool hasStandHome = false;
};
