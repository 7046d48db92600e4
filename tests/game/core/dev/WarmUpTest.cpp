/*
 * Tests two warm-up components by stepping world time by hand and looking between the stages.
 * PreloadTest makes one copy of each listed template and drops the copies about two seconds later.
 * PreloadTank gives the tank a material of its own, puts a hole in it facing the camera, then
 * breaks the tank into loose physics pieces and finally removes it. The tank fixture keeps its
 * object inactive until materials, pieces and body are in place.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/data/Template.h"
#include "engine/math/Vector4.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture2D.h"
#include "game/core/AimingRigTestSupport.h"
#include "game/core/dev/PreloadTank.h"
#include "game/core/dev/PreloadTest.h"

using namespace engine;

namespace {

using aimingtest::AimingRig;

// The source object is detached and so not part of the world, which means a search by tag counts
// only the copies made from the template. The template takes over ownership of the object.
std::unique_ptr<Template> TaggedTemplate(const std::string& name, const std::string& tag) {
    auto root = GameObject::CreateDetached(name);
    root->SetTag(tag);
    return std::make_unique<Template>(std::move(root));
}

TEST(WarmUp, PreloadMakesOneCopyOfEachTemplateOnceAndDropsThemAfterTwoSeconds) {
    World world;
    const std::unique_ptr<Template> smoke = TaggedTemplate("Smoke", "WarmUp");
    const std::unique_ptr<Template> sparks = TaggedTemplate("Sparks", "WarmUp");
    auto* warmUp = GameObject::Create("Preload")->AddComponent<PreloadTest>();
    warmUp->preload = {AssetRef<Template>(smoke.get()), AssetRef<Template>(sparks.get())};

    warmUp->Init();
    EXPECT_TRUE(warmUp->IsPreloaded());
    ASSERT_EQ(GameObject::FindGameObjectsWithTag("WarmUp").size(), 2u);
    const GameObject* copy = GameObject::Find("Smoke(Clone)");
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->transform()->position(), Vector3::zero);

    warmUp->Init();
    EXPECT_EQ(GameObject::FindGameObjectsWithTag("WarmUp").size(), 2u) << "a second Init must not warm up again";

    // The checks at 1.9 s and 2.1 s close in on the two-second lifetime from both sides.
    world.RunSeconds(1.9f);
    EXPECT_EQ(GameObject::FindGameObjectsWithTag("WarmUp").size(), 2u);
    world.RunSeconds(0.2f);
    EXPECT_TRUE(GameObject::FindGameObjectsWithTag("WarmUp").empty());
}

// A tank of two pieces in front of the aiming camera, which looks from +z.
class TankWarmUp : public testing::Test {
protected:
    void SetUp() override {
        Debug::SetStderrEnabled(false);
        paint = std::make_unique<Texture2D>("Paint", 4, 4);
        burn = std::make_unique<Texture2D>("Burn", 4, 4);
        // The two textures sit on different materials so that the break-up test can see both
        // arrive on one: the paint from the look and the burn from the crash material.
        look.SetMainTexture(paint.get());
        crash.SetTexture("_CrashTex", burn.get());

        GameObject* rig = GameObject::Create("CameraRig");
        Camera* camera = GameObject::Create("Main Camera")->AddComponent<Camera>();
        // With the tank at the origin and the camera straight out on +z, the direction towards the
        // camera is (0, 0, 1), which makes the expected hole position easy to work out.
        camera->transform()->SetPosition({0, 0, 10});
        rig->AddComponent<AimingRig>()->mainCamera = camera;

        GameObject* tankObject = GameObject::Create("Tank");
        tankObject->SetActive(false); // wakes once its settings are in
        tank = tankObject->AddComponent<PreloadTank>();
        tank->mainMat = &look;
        tank->crashTankMaterial = &crash;
        AddPiece("Hull", tankObject->transform());
        // The barrel hangs one level deeper, under the turret, so the test can tell whether
        // breaking the tank moves it directly under the tank.
        AddPiece("Barrel", GameObject::Create("Turret", tankObject->transform())->transform());
        tank->body = tankObject->transform()->Find("Hull")->gameObject();
        tankObject->SetActive(true);
    }
    void TearDown() override { Debug::SetStderrEnabled(true); }

    void AddPiece(const std::string& name, Transform* parent) {
        GameObject* piece = GameObject::Create(name, parent);
        piece->AddComponent<MeshFilter>()->SetSharedMesh(Mesh::SharedPrimitive(PrimitiveType::Cube));
        piece->AddComponent<MeshRenderer>();
        // Each piece starts with a capsule collider so that its replacement by a box collider
        // shows once the tank breaks.
        piece->AddComponent<CapsuleCollider>();
    }

    World world;
    std::unique_ptr<Texture2D> paint;
    std::unique_ptr<Texture2D> burn;
    Material look{"Tank"};
    Material crash{"TankCrash"};
    PreloadTank* tank = nullptr;
};

TEST_F(TankWarmUp, OneHoleFacingTheCameraThenLoosePiecesThenNothing) {
    world.RunFrames(1);
    ASSERT_NE(tank->tankMat, nullptr);
    // rfind with position 0 can match only at the start, so this is a prefix test.
    EXPECT_EQ(tank->tankMat->name().rfind("mat", 0), 0u);
    EXPECT_EQ(look.GetVector("_positionsHole1"), Vector4::zero) << "the shared look must stay untouched";
    for (const MeshRenderer* renderer : tank->GetComponentsInChildren<MeshRenderer>()) {
        // All pieces share the tank's one copy, so a hole position set on it reaches hull and
        // barrel alike.
        EXPECT_EQ(renderer->sharedMaterial(), tank->tankMat.get());
    }
    ASSERT_EQ(tank->holes.size(), 1u);
    // The hole lies 0.3 from the tank's position towards the camera, and the same point goes to
    // the material.
    EXPECT_EQ(tank->holes[0]->transform()->position(), Vector3(0, 0, 0.3f));
    EXPECT_EQ(tank->tankMat->GetVector("_positionsHole1"), Vector4(0, 0, 0.3f, 0));
    // Only one hole exists so far; the second slot holds a position far off at x = -100.
    EXPECT_EQ(tank->tankMat->GetVector("_positionsHole2"), Vector4(-100, 0, 0, 0));

    world.RunSeconds(1.0f);
    EXPECT_NE(tank->transform()->Find("Barrel"), nullptr) << "every piece hangs straight under the tank once broken";
    for (const MeshRenderer* renderer : tank->GetComponentsInChildren<MeshRenderer>()) {
        SCOPED_TRACE(renderer->name());
        const Rigidbody* body = renderer->GetComponent<Rigidbody>();
        ASSERT_NE(body, nullptr);
        EXPECT_EQ(body->mass(), 30.0f);
        EXPECT_EQ(body->drag(), 0.5f);
        EXPECT_NE(renderer->GetComponent<BoxCollider>(), nullptr);
        EXPECT_EQ(renderer->GetComponent<CapsuleCollider>(), nullptr);
        const Material* broken = renderer->sharedMaterial();
        ASSERT_NE(broken, nullptr);
        EXPECT_EQ(broken->shader(), "TankCrash");
        EXPECT_EQ(broken->GetTexture("_MainTex"), paint.get());
        EXPECT_EQ(broken->GetTexture("_CrashTex"), burn.get());
    }

    // The tank pointer must not be used once its object is destroyed. The Ref is taken beforehand
    // because it can still be asked whether its target is gone.
    const Ref<GameObject> tankObject = tank->gameObject();
    world.RunSeconds(1.1f);
    EXPECT_TRUE(tankObject.IsNull());
}

TEST_F(TankWarmUp, ThirdHitMovesTheFirstHoleAgain) {
    world.RunFrames(1);
    // The first frame made hole one and this hit makes hole two. The list stays at two, so the
    // next hit goes back to the first object instead of creating a third.
    tank->Hit();
    ASSERT_EQ(tank->holes.size(), 2u);
    const Ref<GameObject> first = tank->holes[0];
    // Moving the tank makes the reused hole's new place differ from its old one. The camera is no
    // longer straight ahead on one axis, so only the distance of 0.3 is checked.
    tank->transform()->SetPosition({5, 0, 0});
    tank->Hit();
    ASSERT_EQ(tank->holes.size(), 2u);
    EXPECT_EQ(tank->holes[0], first);
    EXPECT_EQ(tank->holeId, 2);
    const Vector3 moved = first->transform()->position();
    EXPECT_NEAR((moved - Vector3(5, 0, 0)).magnitude(), 0.3f, 1e-5f);
    EXPECT_EQ(tank->tankMat->GetVector("_positionsHole1"), Vector4(moved));
}

} // namespace
