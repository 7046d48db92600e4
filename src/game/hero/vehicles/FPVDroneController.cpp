/*
 * Feeds a drone level one drone at a time. AddDrone builds a drone on the stand and slides the
 * stand home, StandArrived then sets the state to Idle, and AimPressed, accepted just in Idle,
 * launches through ShootDrone and sets Wait. dronesCount measured against drones decides whether
 * another drone comes or the HUD shows the loss. Awake has to run before Start, because Start's
 * AddDrone switches on the listener that Awake found or added.
 */
#include "game/hero/vehicles/FPVDroneController.h"

#include <functional>

#include "engine/base/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/data/Instantiate.h"
#include "engine/data/Template.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/RectTransform.h"
#include "game/core/level/GameManager.h"
#include "game/core/level/ILevelHud.h"
#include "game/core/profile/MainValues.h"
#include "game/hero/vehicles/FPVDrone.h"
#include "game/hero/catalogue/HeroTankTemplate.h"

namespace {

using State = GameManager::GameState;

engine::Ref<FPVDroneController> instance;

// Goes depth first and hands over a parent before its children; object itself is not visited. The
// callback should not add or remove children, since the walk is iterating over them.
void ForEachBelow(engine::GameObject& object, const std::function<void(engine::GameObject&)>& visit) {
    for (const auto& child : object.children()) {
        visit(*child);
        ForEachBelow(*child, visit);
    }
}

void ShowHints(bool shown) {
    const ILevelHud* hud = ILevelHud::Current();
    if (engine::GameObject* hints = hud != nullptr ? hud->HelperLayer() : nullptr) hints->SetActive(shown);
}

} // namespace

FPVDroneController* FPVDroneController::Instance() { return instance.Get(); }

void FPVDroneController::Awake() {
    instance = this;
    engine::AudioListener* ears = GetComponent<engine::AudioListener>();
    audioListener = ears != nullptr ? ears : gameObject()->AddComponent<engine::AudioListener>();
    RegisterOperation("AimPressed", [this] { AimPressed(); });
}

void FPVDroneController::Start() {
    AddDrone();
    UpdateHero();
    const ILevelHud* hud = ILevelHud::Current();
    if (engine::GameObject* cross = hud != nullptr ? hud->Cross() : nullptr) {
        const engine::Vector3 local = cross->transform()->localPosition();
        cross->transform()->SetLocalPosition(engine::Vector3(local.x, crossOffset, local.z));
    }
}

void FPVDroneController::OnDestroy() {
    standMove.Kill();
    // A newer controller may have taken the slot in its own Awake, and then its entry must stay.
    if (instance.Get() == this) instance = nullptr;
}

// The launch button

void FPVDroneController::AimPressed() {
    // Presses are dropped from a launch until the next stand arrives, and also before the first
    // arrival, since the state starts as Wait.
    if (controllerStates != DroneControllerStates::Idle) return;
    // AddDronesRestart leaves this flag set, so a continue does not report a second level start.
    if (!isFirstShootPress) {
        if (ILevelHud* hud = ILevelHud::Current()) hud->HideLobby();
        if (GameManager* manager = GameManager::Instance()) manager->SendLevelStartEvent();
        isFirstShootPress = true;
    }
    ShowHints(false);
    ShootDrone();
}

void FPVDroneController::ShootDrone() {
    // Both early returns come before the state changes, so the controller stays Idle and a later
    // press can still launch.
    if (GameManager::RegisteredEnemyCount() == 0) return;
    FPVDrone* drone = currentDrone.Get();
    if (drone == nullptr) return;
    ILevelHud* hud = ILevelHud::Current();
    if (hud != nullptr) hud->SetExitButtonState(false);
    // The level music starts with the alarm, so it tells whether the alarm was raised.
    if (GameManager* manager = GameManager::Instance(); manager != nullptr && !manager->IsFirst()) manager->FirstPlayerShoot();
    drone->Init();
    if (hud != nullptr) hud->SetDroneCountState(false);
    controllerStates = DroneControllerStates::Wait;
}

void FPVDroneController::InitDrone() {
    if (FPVDrone* drone = currentDrone.Get()) drone->Init();
}

// The supply

void FPVDroneController::AddDronesRestart() {
    // AddDrone takes the first drone at once, so dronesCount becomes 1 and DronesLeft gives 10 - 1
    // + 1 = 10.
    dronesCount = 0;
    drones = continueSupply;
    AddDrone();
}

void FPVDroneController::AddDrone() {
    SetAudioListnerState(true);
    // With drones = 3, calls made at counts 0, 1 and 2 bring a drone and the call at 3 ends here.
    if (dronesCount >= drones) {
        // Out of drones while the fight goes on; after the last enemy fell nothing is lost.
        if (GameManager::gameState() == State::InGame) {
            if (ILevelHud* hud = ILevelHud::Current()) hud->ShowLose();
        }
        return;
    }
    engine::GameObject* stand = droneContainer.Get();
    const engine::Template* model = engine::Resources::Load<engine::Template>(FPVDrone::templatePath);
    if (stand == nullptr || model == nullptr) {
        engine::Debug::LogError("FPVDroneController: no drone stand or no drone template \"" + std::string(FPVDrone::templatePath) +
                                "\"; no drone comes");
        return;
    }
    engine::Transform* standNode = stand->transform();
    // Home is read once, before the stand is first sent to startPos; read later, it could be a
    // point halfway through an approach.
    if (!hasStandHome) {
        standHome = standNode->position();
        hasStandHome = true;
    }
    // The drone is parented to the stand before the stand jumps to startPos, so it rides along on
    // the approach.
    engine::GameObject* drone = engine::Instantiate(*model, standNode->position(), standNode->rotation(), standNode);
    currentDrone = drone->GetComponent<FPVDrone>();
    standMove.Kill();
    if (const engine::GameObject* from = startPos.Get()) standNode->SetPosition(from->transform()->position());
    const engine::Ref<FPVDroneController> self(this);
    standMove = engine::DOMove(standNode, standHome, standMoveSeconds)
                    .SetDelay(standDelaySeconds)
                    .SetEase(engine::Ease::OutSine)
                    .SetLink(gameObject())
                    .OnComplete([self] {
                        if (FPVDroneController* controller = self.Get()) controller->StandArrived();
                    });
    // Counted after the failure returns above, so a missing template does not use up the supply.
    ++dronesCount;
    const State state = GameManager::gameState();
    if (state != State::Lobby && state != State::Merge) UpdateDroneCountText();
}

void FPVDroneController::StandArrived() {
    controllerStates = DroneControllerStates::Idle;
    // The first drone can arrive while the lobby is still open, and then the hints stay off.
    if (GameManager::gameState() == State::InGame) ShowHints(true);
}

void FPVDroneController::UpdateDroneCountText() {
    ILevelHud* hud = ILevelHud::Current();
    if (hud == nullptr) return;
    hud->SetDroneCountState(true);
    hud->UpdateDroneCountText(DronesLeft());
}

void FPVDroneController::SetAudioListnerState(bool state) {
    if (engine::AudioListener* listener = audioListener.Get()) listener->SetEnabled(state);
}

// The player figure

void FPVDroneController::UpdateHero() {
    if (engine::GameObject* figures = heroContainer.Get()) {
        for (const auto& figure : figures->children()) figure->SetActive(false);
        const HeroTankTemplate* catalogue = HeroTankTemplate::Instance();
        const MainValues* profile = MainValues::mv();
        int position = 0;
        if (catalogue != nullptr && profile != nullptr && !catalogue->tankMan.empty()) {
            // A negative or too large profile index falls back to the first entry.
            const int index = profile->currentTankMan >= 0 && static_cast<std::size_t>(profile->currentTankMan) < catalogue->tankMan.size()
                                  ? profile->currentTankMan
                                  : 0;
            position = catalogue->tankMan[static_cast<std::size_t>(index)].posInContainer;
        }
        // posInContainer indexes the figures, not the catalogue; when it is out of range, no
        // figure is shown.
        if (position >= 0 && static_cast<std::size_t>(position) < figures->children().size())
            figures->children()[static_cast<std::size_t>(position)]->SetActive(true);
    }
    // Covers nodes at any depth below the controller, inactive ones too, and goes by exact name.
    ForEachBelow(*gameObject(), [](engine::GameObject& node) {
        const std::string& name = node.name();
        if (name == "FPV_pult" || name == "FPV_glasses") node.SetActive(true);
        else if (name == "glasses") node.SetActive(false);
    });
}
