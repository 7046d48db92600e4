/*
 * Checks three scenery components: one that dresses a level in its biome, one that shows one of
 * two circles, and a water volume that slows bodies. Each test builds its objects in code, hands
 * them to the component through the callback given to Spawn, and then reads the results back from
 * the materials, objects or bodies. When a test reads matters: the biome swap is checked as soon
 * as Spawn returns, the circles both before and after one frame, and the water only after enough
 * frames for a body to sink.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/hero/HeroTestSupport.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Texture2D.h"
#include "game/hero/level/BiomSelect.h"
#include "game/hero/level/CircleSelect.h"
#include "game/hero/level/Water.h"

using herotest::HeroTest;
using herotest::Spawn;

namespace {

class LevelScenery : public HeroTest {};

} // namespace

// The biome is one index into every list: each shared material gets that entry's texture, the
// camera that colour, and the game core notes it.
TEST_F(LevelScenery, TheBiomeSwapTakesOneIndexFromEveryList) {
    // The game core and the tagged camera exist, and have lived through a frame, before the first
    // BiomSelect is spawned, since the swap writes to both.
    auto* core = engine::GameObject::Create("Core");
    GameManager* manager = core->AddComponent<GameManager>();
    engine::GameObject* cameraObject = engine::GameObject::Create("Main Camera");
    cameraObject->SetTag("MainCamera");
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    Frame();

    // The order here is the one the spawn callback and the checks index by: 0 level, 1 people, 2
    // vehicles, 3 robot.
    std::vector<std::unique_ptr<engine::Material>> materials;
    for (const char* n : {"Level", "People", "Vehicles", "Robot"}) materials.push_back(std::make_unique<engine::Material>(n));
    std::vector<std::unique_ptr<engine::Texture2D>> textures;
    // Makes one list of three textures named kind plus biome, so "People" gives "PeopleDesert",
    // "PeopleGreen" and "PeopleSnow". The references stay valid while the vector grows, because a
    // reallocation moves the unique_ptrs and not the textures they own.
    const auto list = [&textures](const std::string& kind) {
        std::vector<engine::AssetRef<engine::Texture>> refs;
        for (const char* biome : {"Desert", "Green", "Snow"}) {
            textures.push_back(std::make_unique<engine::Texture2D>(kind + biome, 2, 2));
            refs.emplace_back(textures.back().get());
        }
        return refs;
    };
    const std::vector<engine::Color> colours{{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}};
    for (const BiomSelect::Bioms biome : {BiomSelect::Bioms::Desert, BiomSelect::Bioms::Green, BiomSelect::Bioms::Snow}) {
        // Drops the twelve textures of the pass before, which the materials were given; the spawn
        // below replaces them before any check reads mainTexture.
        textures.clear();
        Spawn<BiomSelect>("Biome", [&](BiomSelect& b) {
            b.selectBiom = biome;
            b.mainMat = materials[0].get();
            b.mainPeople = materials[1].get();
            b.mainMatVehicles = materials[2].get();
            b.mainMatRobot = materials[3].get();
            b.biomTexture = list("Level");
            b.biomTexturePeople = list("People");
            b.biomTextureVehicles = list("Vehicles");
            b.biomTextureRobot = list("Robot");
            b.biomCameraColor = colours;
        });
        // The enum value doubles as the list index, so its order must match the names: Snow is 2
        // and expects "LevelSnow", "PeopleSnow" and so on.
        const auto i = static_cast<std::size_t>(biome);
        const std::string name = std::vector<std::string>{"Desert", "Green", "Snow"}[i];
        EXPECT_EQ(materials[0]->mainTexture()->name(), "Level" + name);
        EXPECT_EQ(materials[1]->mainTexture()->name(), "People" + name);
        EXPECT_EQ(materials[2]->mainTexture()->name(), "Vehicles" + name);
        EXPECT_EQ(materials[3]->mainTexture()->name(), "Robot" + name);
        // Blue and green are enough to tell the three colours apart: red has neither, green only
        // the second, blue only the first.
        EXPECT_EQ(camera->backgroundColor.b, colours[i].b);
        EXPECT_EQ(camera->backgroundColor.g, colours[i].g);
        EXPECT_EQ(manager->BiomType(), static_cast<int>(biome));
    }
}

// A list too short for the biome is a scene fault: logged, that material keeps its texture.
TEST_F(LevelScenery, AShortBiomeListLeavesItsMaterialAlone) {
    auto material = std::make_unique<engine::Material>("Level");
    auto own = std::make_unique<engine::Texture2D>("Own", 2, 2);
    auto desert = std::make_unique<engine::Texture2D>("Desert", 2, 2);
    material->SetMainTexture(own.get());
    Spawn<BiomSelect>("Biome", [&](BiomSelect& b) {
        // Snow asks for entry 2 while the list holds entry 0 alone.
        b.selectBiom = BiomSelect::Bioms::Snow;
        b.mainMat = material.get();
        b.biomTexture = {engine::AssetRef<engine::Texture>(desert.get())};
    });
    EXPECT_EQ(material->mainTexture(), own.get());
    // The text pins both the field and the index, so a message about another list would not be
    // counted.
    EXPECT_EQ(log.Count("biomTexture has no entry 2"), 1);
}

// The first variant on odd passes through the campaign, the second on even ones.
TEST_F(LevelScenery, TheCircleFollowsTheCampaignPass) {
    for (const int loop : {1, 2, 3, 4}) {
        // Set before the spawn, so that the component finds the pass already in the profile.
        profile->level_loop = loop;
        auto* first = engine::GameObject::Create("Circle 1");
        auto* second = engine::GameObject::Create("Circle 2");
        Spawn<CircleSelect>("Circles", [&](CircleSelect& c) {
            c.circle_1 = first;
            c.circle_2 = second;
        });
        // No frame has run since the spawn, so both are hidden by then; the choice falls in the
        // frame that follows.
        EXPECT_FALSE(first->activeSelf()) << "hidden until start";
        EXPECT_FALSE(second->activeSelf());
        Frame();
        EXPECT_EQ(first->activeSelf(), loop % 2 == 1) << "level_loop " << loop;
        EXPECT_EQ(second->activeSelf(), loop % 2 == 0) << "level_loop " << loop;
    }
}

// Water slows a falling body once its centre has sunk below the surface; a kinematic body, or
// one without gravity, keeps its own values.
TEST_F(LevelScenery, WaterDragsOnlySinkingBodiesThatFallWithGravity) {
    Spawn<Water>("Water", [](Water& w) {
        auto* volume = w.gameObject()->AddComponent<engine::BoxCollider>();
        // As a trigger the volume lets bodies sink through it instead of holding them up.
        volume->SetIsTrigger(true);
        volume->SetSize(engine::Vector3(20.0f, 10.0f, 20.0f)); // from 5 above the surface to 5 below
    });
    struct Case {
        const char* name;
        bool kinematic;
        bool gravity;
        float expectedDrag;
    };
    const Case cases[] = {{"falling", false, true, 8.0f}, {"kinematic", true, true, 0.0f}, {"weightless", false, false, 0.0f}};
    std::vector<engine::Rigidbody*> bodies;
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        auto* object = engine::GameObject::Create(cases[i].name);
        // The falling body starts above the surface; the others lie already sunk.
        const float height = cases[i].kinematic || !cases[i].gravity ? -2.0f : 3.0f;
        // The bodies stand at x = -4, 0 and 4, inside the volume's 10 units to either side and too
        // far apart for their half-unit spheres to touch.
        object->transform()->SetPosition(engine::Vector3(static_cast<float>(i) * 4.0f - 4.0f, height, 0.0f));
        object->AddComponent<engine::SphereCollider>()->SetRadius(0.5f);
        auto* body = object->AddComponent<engine::Rigidbody>();
        body->SetIsKinematic(cases[i].kinematic);
        body->SetUseGravity(cases[i].gravity);
        bodies.push_back(body);
    }
    // Six frames are a tenth of a second, in which the body falls only a few hundredths of a unit
    // from 3.
    for (int f = 0; f < 6; ++f) Frame();
    EXPECT_EQ(bodies[0]->drag(), 0.0f) << "in the volume but above the surface";
    // Two more seconds leave ample time for the fall of 3 units to the surface.
    for (int f = 0; f < 120; ++f) Frame();
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(bodies[i]->drag(), cases[i].expectedDrag) << cases[i].name;
        // The test sets no drag itself, so 0 and 0.05 are the values a new body starts with, and
        // the two exempt bodies must still have them.
        EXPECT_EQ(bodies[i]->angularDrag(), cases[i].expectedDrag == 8.0f ? 0.5f : 0.05f) << cases[i].name;
    }
    EXPECT_LT(bodies[0]->transform()->position().y, 0.0f);
    EXPECT_NE(engine::GameObject::Find("waterLayer"), nullptr);
}
