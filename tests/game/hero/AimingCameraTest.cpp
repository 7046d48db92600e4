#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "game/core/LevelFlowTestSupport.h"
#include "engine/core/Singleton.h"
#include "game/core/level/IAimingCamera.h"
#include "game/core/level/ILevelHero.h"
#include "game/hero/camera/CameraController.h"

using levelflowtest::LevelFlowTest;
using State = GameManager::GameState;

namespace {

// A tank level's hero: only the tank goes back into cover and zooms out at the win.
class TankLevelHero final : public engine::Behaviour, public ILevelHero {
public:
    void Awake() override { (void)engine::Singleton<ILevelHero>::ClaimForScene(*this); }
    void OnDestroy() override { engine::Singleton<ILevelHero>::Release(*this); }
    [[nodiscard]] bool IsTankMode() const override { return true; }
};

class AimingCamera : public LevelFlowTest {
protected:
    CameraController* AddRig(bool withCamera) {
        CameraController* rig = engine::GameObject::Create("CameraRig")->AddComponent<CameraController>();
        if (withCamera) {
            camera = engine::GameObject::Create("Main Camera")->AddComponent<engine::Camera>();
            camera->fieldOfView = 60.0f;
            rig->mainCamera = camera;
        }
        return rig;
    }

    engine::Camera* camera = nullptr;
};

} // namespace

// The rig is the game core's aiming camera: the core reads its main camera, and the last enemy's
// death takes the tank back into cover while the core zooms the camera out for the win.
TEST_F(AimingCamera, TheLastEnemyTakesTheTankIntoCoverAndTheCoreZoomsOut) {
    engine::GameObject::Create("Hero")->AddComponent<TankLevelHero>();
    CameraController* rig = AddRig(true);
    EXPECT_EQ(CameraController::Instance(), rig);
    EXPECT_EQ(IAimingCamera::CurrentMainCamera(), camera);
    GameManager::SetGameState(State::InGame);
    manager->CheckLeftEnemys();
    EXPECT_TRUE(rig->isInCover);
    for (int i = 0; i < 120; ++i) Frame();
    EXPECT_NEAR(camera->fieldOfView, GameManager::winFieldOfView, 0.01f);
}

TEST_F(AimingCamera, ARigWithoutItsCameraStaysPutAndEndsWithItsScene) {
    CameraController* rig = AddRig(false);
    GameManager::SetGameState(State::InGame);
    manager->CheckLeftEnemys();
    EXPECT_FALSE(rig->isInCover) << "only a rig with its camera takes part in the win's zoom-out";
    engine::Object::Destroy(rig->gameObject());
    Frame();
    EXPECT_EQ(IAimingCamera::Current(), nullptr);
    EXPECT_EQ(CameraController::Instance(), nullptr);
}
