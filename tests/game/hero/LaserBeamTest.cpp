#include <gtest/gtest.h>

#include <memory>

#include "game/hero/HeroTestSupport.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/core/Resources.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/hero/shots/Custom_Laser.h"
#include "game/hero/shots/HoleWorldPos.h"

using herotest::HeroTest;

namespace {

class LaserBeam : public HeroTest {
protected:
    // A beam at the origin looking along +z, 30 units long, its end effect with a particle system.
    Custom_Laser* AddBeam() {
        engine::GameObject* end = engine::GameObject::Create("Hit effect");
        end->AddComponent<engine::ParticleSystem>()->main.playOnAwake = false;
        return herotest::Spawn<Custom_Laser>("Beam", [end](Custom_Laser& beam) {
            beam.gameObject()->AddComponent<engine::LineRenderer>()->SetEnabled(false);
            beam.HitEffect = end;
            beam.HitOffset = 0.5f;
            beam.MaxLength = 30.0f;
            beam.MainTextureLength = 2.0f;
        });
    }
};

} // namespace

// The beam runs forward to the first thing it meets, its end effect standing off the surface, or
// to its full length; its line comes on with its first frame and its texture repeats along it.
// Going out stops it following its cast.
TEST_F(LaserBeam, EndsAtWhatItMeetsOrAtItsFullLength) {
    Custom_Laser* beam = AddBeam();
    Frame();
    const engine::LineRenderer* line = beam->Laser.Get();
    ASSERT_NE(line, nullptr);
    EXPECT_TRUE(line->enabled());
    EXPECT_EQ(line->GetPosition(1), engine::Vector3(0.0f, 0.0f, 30.0f));
    EXPECT_EQ(beam->HitEffect->transform()->position(), engine::Vector3(0.0f, 0.0f, 30.0f));

    engine::GameObject* wall = engine::GameObject::Create("Wall");
    wall->transform()->SetPosition({0.0f, 0.0f, 10.5f});
    wall->AddComponent<engine::BoxCollider>();
    Frame();
    Frame();
    EXPECT_EQ(line->GetPosition(0), engine::Vector3::zero);
    EXPECT_EQ(line->GetPosition(1), engine::Vector3(0.0f, 0.0f, 10.0f));
    EXPECT_EQ(beam->HitEffect->transform()->position(), engine::Vector3(0.0f, 0.0f, 9.5f)) << "half a unit off the face";
    EXPECT_FLOAT_EQ(beam->Length.x, 20.0f) << "two texture lengths per unit of beam";
    EXPECT_EQ(beam->Hit.size(), 1u);

    beam->DisablePrepare();
    engine::Object::Destroy(wall);
    Frame();
    Frame();
    EXPECT_FALSE(line->enabled());
    EXPECT_EQ(line->GetPosition(1), engine::Vector3(0.0f, 0.0f, 10.0f)) << "it no longer follows its cast";
}

// The two hole nodes' world positions reach the renderer's shared material every frame, with
// w = 0, wherever the nodes have moved.
TEST_F(LaserBeam, HolePositionsFollowTheirNodes) {
    engine::GameObject* first = engine::GameObject::Create("Hole 1");
    engine::GameObject* second = engine::GameObject::Create("Hole 2");
    first->transform()->SetPosition({1.0f, 2.0f, 3.0f});
    auto owned = std::make_unique<engine::Material>("Unlit/Color");
    engine::Material* shield = owned.get();
    engine::Resources::Register("Test/Shield", std::move(owned));
    HoleWorldPos* holes = herotest::Spawn<HoleWorldPos>("Shield", [first, second, shield](HoleWorldPos& h) {
        h.gameObject()->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(shield);
        h._hole1Pos = first;
        h._hole2Pos = second;
    });
    Frame();
    second->transform()->SetPosition({-4.0f, 0.5f, 9.0f});
    Frame();
    ASSERT_EQ(holes->GetComponent<engine::MeshRenderer>()->sharedMaterial(), shield);
    EXPECT_TRUE(shield->GetVector("_positionsHole1") == engine::Vector4(1.0f, 2.0f, 3.0f, 0.0f));
    EXPECT_TRUE(shield->GetVector("_positionsHole2") == engine::Vector4(-4.0f, 0.5f, 9.0f, 0.0f));
}
