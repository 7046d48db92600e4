#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Resources.h"
#include "engine/math/Vector4.h"
#include "engine/render/MeshRenderer.h"
#include "game/ground/scenery/House.h"
#include "game/ground/scenery/WallPiece.h"
#include "game/ground/scenery/WindowsConnections.h"
#include "PropsTestSupport.h"

using namespace propstest;
using engine::Vector3;

namespace {

class HouseWindows : public PropScene {
protected:
    void SetUp() override {
        PropScene::SetUp();
        house = Spawn<House>("House", [](House& h) {
            h.coordUV = engine::Vector2(0.3f, 0.6f);
            h.wallsHealth = 500.0f;
        });
        house->center = engine::GameObject::Create("Center", house->transform());
    }

    engine::GameObject* Wall(const std::string& name, Vector3 position) {
        return Box(name, position, house->transform());
    }

    // A pane in front of `walls`: its mesh and box, and the inactive holder of two pieces.
    WindowsConnections* Window(const std::string& name, Vector3 position, std::vector<engine::GameObject*> walls) {
        return Spawn<WindowsConnections>(name, [&](WindowsConnections& window) {
            window.transform()->SetPosition(position);
            window.gameObject()->AddComponent<engine::MeshRenderer>();
            window.gameObject()->AddComponent<engine::BoxCollider>();
            engine::GameObject* holder = engine::GameObject::Create("Pieces", window.transform());
            holder->SetActive(false);
            for (int i = 0; i < 2; ++i) {
                engine::GameObject* piece = Box("Shard", position + Vector3(i - 0.5f, 0.0f, 0.0f), holder->transform());
                piece->AddComponent<engine::Rigidbody>()->SetMass(0.4f);
            }
            for (engine::GameObject* wall : walls) window.connectedWalls.emplace_back(wall);
            window.house = house;
        }, house->transform());
    }

    static bool Burst(const WindowsConnections* window) {
        return !window->GetComponent<engine::MeshRenderer>()->enabled();
    }

    House* house = nullptr;
};

} // namespace

// A wall that moves by less than the rounding to one decimal keeps its window; one that
// crosses it, or goes, bursts it.
TEST_F(HouseWindows, WindowBurstsWhenItsWallMovesByRoundedPlace) {
    struct Case {
        const char* name;
        float fromX, toX;
        bool hideWall;
        bool bursts;
    };
    const Case cases[] = {
        {"1.06 to 1.14 both round to 1.1", 1.06f, 1.14f, false, false},
        {"1.04 to 1.06 crosses from 1.0 to 1.1", 1.04f, 1.06f, false, true},
        {"the wall is gone", 1.0f, 1.0f, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::GameObject* wall = Wall("Wall", Vector3(c.fromX, 1.0f, 0.0f));
        WindowsConnections* window = Window("Window", Vector3(c.fromX, 1.0f, -0.5f), {wall});
        Steps(1);
        wall->transform()->SetPosition(Vector3(c.toX, 1.0f, 0.0f));
        if (c.hideWall) wall->SetActive(false);
        Steps(1);
        EXPECT_EQ(Burst(window), c.bursts);
        EXPECT_EQ(window->GetComponent<engine::BoxCollider>()->enabled(), !c.bursts);
        EXPECT_EQ(window->transform()->GetChild(0)->gameObject()->activeSelf(), c.bursts);
        EXPECT_EQ(house->partsList.size(), c.bursts ? 0u : 1u);
        engine::Object::Destroy(wall);
        engine::Object::Destroy(window->gameObject());
        house->partsList.clear();
        Steps(1);
    }
}

// Two walls that move in one frame burst their windows in list order, one per frame; a step
// after a burst its pieces fly away from the house's centre as debris of the level container.
TEST_F(HouseWindows, OneWindowPerFrameAndPiecesFlyFromTheCentre) {
    engine::GameObject* left = Wall("Left", Vector3(-3.0f, 1.0f, 0.0f));
    engine::GameObject* right = Wall("Right", Vector3(3.0f, 1.0f, 0.0f));
    WindowsConnections* first = Window("Window A", Vector3(-3.0f, 1.0f, 1.0f), {left});
    WindowsConnections* second = Window("Window B", Vector3(3.0f, 1.0f, 1.0f), {right});
    Steps(1);
    left->transform()->SetPosition(Vector3(-3.0f, 0.0f, 0.0f));
    right->transform()->SetPosition(Vector3(3.0f, 0.0f, 0.0f));
    Steps(1);
    EXPECT_TRUE(Burst(first));
    EXPECT_FALSE(Burst(second));
    Steps(1);
    EXPECT_TRUE(Burst(second));

    // The first window's shards left one step after its burst, pushed outward (away from the
    // centre at the origin, so towards -x and +z).
    Steps(1);
    ASSERT_EQ(parts->transform()->childCount(), 4);
    const engine::Rigidbody* shard = parts->transform()->GetChild(0)->gameObject()->GetComponent<engine::Rigidbody>();
    EXPECT_LT(shard->velocity().x, 0.0f);
    EXPECT_GT(shard->velocity().z, 0.0f);
    EXPECT_EQ(shard->mass(), 0.4f) << "pane pieces keep their own mass";
    EXPECT_EQ(LevelContainer::partsList.size(), 4u);
}

// A window that is no longer in play when its wall moves leaves the watch without bursting; a
// window on two walls bursts at the first that moves, once.
TEST_F(HouseWindows, InactiveWindowLeavesTheWatchQuietly) {
    engine::GameObject* a = Wall("A", Vector3(-1.0f, 1.0f, 0.0f));
    engine::GameObject* b = Wall("B", Vector3(1.0f, 1.0f, 0.0f));
    WindowsConnections* hidden = Window("Window Hidden", Vector3(0.0f, 3.0f, 0.0f), {a});
    WindowsConnections* both = Window("Window Both", Vector3(0.0f, 1.0f, 1.0f), {a, b});
    Steps(1);
    ASSERT_EQ(house->partsList.size(), 3u);
    hidden->gameObject()->SetActive(false);
    a->transform()->SetPosition(Vector3(-1.0f, 5.0f, 0.0f));
    Steps(1);
    EXPECT_FALSE(Burst(hidden));
    EXPECT_EQ(house->partsList.size(), 2u);
    Steps(1);
    EXPECT_TRUE(Burst(both));
    b->transform()->SetPosition(Vector3(1.0f, 5.0f, 0.0f));
    Steps(2);
    EXPECT_TRUE(house->partsList.empty());
    EXPECT_EQ(parts->transform()->childCount(), 2) << "the second wall found no pieces left to push";
}

// The collapse sound: every cut puts it back at full volume for 4 s; it sinks towards 0.2 while
// 3 s to 1.5 s are left, towards silence in the last second, and stops at the end.
TEST_F(HouseWindows, CollapseSoundEnvelope) {
    const std::unique_ptr<engine::AudioClip> clip =
        engine::AudioClip::Create("fall", 1, 1000, std::vector<float>(10000, 0.2f));
    auto* sound = house->gameObject()->AddComponent<engine::AudioSource>();
    sound->clip = clip.get();
    sound->volume = 0.8f;
    Steps(1); // the house has started (with no sound catalogue here, so the test gives it its source)
    house->houseFallSound = sound;
    house->houseFallMaxVloume = 0.8f;

    house->PlayHouseFall();
    EXPECT_TRUE(sound->isPlaying());
    Steps(49); // just over 3 s left
    EXPECT_FLOAT_EQ(sound->volume, 0.8f);
    house->PlayHouseFall();
    Steps(49); // just over 3 s left again after the refresh: still full
    EXPECT_FLOAT_EQ(sound->volume, 0.8f);
    Steps(26); // 2.5 s left
    EXPECT_LT(sound->volume, 0.8f);
    EXPECT_GT(sound->volume, 0.2f);
    Steps(51); // just under 1.5 s left
    const float quiet = sound->volume;
    Steps(23); // on to just over 1 s left: no change
    EXPECT_FLOAT_EQ(sound->volume, quiet);
    Steps(49);
    EXPECT_TRUE(sound->isPlaying());
    EXPECT_LT(sound->volume, quiet);
    Steps(3);
    EXPECT_FALSE(sound->isPlaying());
    EXPECT_LE(house->houseFallSoundPlayTime, 0.0f);
}

// Wall pieces take their house's cut-face patch and strength; a lone piece has no patch and 300.
// Helicopter-mode hits wear the strength down; a cluster piece falling loose damps a jolt.
TEST_F(HouseWindows, WallPieceTakesItsHouseValuesAndDampsJolts) {
    auto* inHouse = Spawn<WallPiece>("Brick", [](WallPiece& p) { p.simulationType = engine::DemolitionRigid::SimulationType::Kinematic; },
                                     house->transform());
    auto* lone = Spawn<WallPiece>("Fence", [](WallPiece& p) { p.simulationType = engine::DemolitionRigid::SimulationType::Kinematic; });
    Steps(1);
    EXPECT_EQ(inHouse->house.Get(), house);
    EXPECT_FLOAT_EQ(inHouse->colorUV.x, 0.3f);
    EXPECT_FLOAT_EQ(inHouse->colorUV.w, 0.601f);
    EXPECT_EQ(inHouse->wallHealth, 500.0f);
    EXPECT_EQ(lone->house.Get(), nullptr);
    EXPECT_EQ(lone->colorUV, engine::Vector4());
    EXPECT_EQ(lone->wallHealth, 300.0f);
    EXPECT_EQ(lone->HitWall(299.0f), 1.0f);
    EXPECT_LE(lone->HitWall(1.0f), 0.0f);

    auto* chunk = Spawn<WallPiece>("Chunk", [](WallPiece& p) {
        p.objectType = engine::DemolitionRigid::ObjectType::ConnectedCluster;
        p.gameObject()->AddComponent<engine::BoxCollider>();
    });
    chunk->body()->SetUseGravity(false);
    Steps(2);
    chunk->body()->SetVelocity(Vector3(0.0f, 0.0f, 20.0f));
    Steps(1);
    EXPECT_LT(chunk->body()->velocity().magnitude(), 0.1f) << "a jolt of 20 is let through at 0.01 x 0.02";
}
