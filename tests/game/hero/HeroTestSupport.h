#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "game/core/ServicesTestSupport.h"
#include "engine/anim/AnimationTypes.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/ContentFolder.h"
#include "engine/data/ContentResources.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/render/RenderComponents.h"
#include "engine/ui/UiComponents.h"
#include "game/core/level/CoreComponents.h"
#include "game/core/level/GameManager.h"
#include "game/core/level/RecordingLevelHud.h"
#include "game/hero/camera/CameraController.h"
#include "game/hero/vehicles/Hero.h"
#include "game/hero/HeroComponents.h"
#include "game/hero/catalogue/HeroTankTemplate.h"
#include "game/hero/catalogue/WeaponTemplates.h"

namespace herotest {

// A component made on an inactive object, so the test can set its scene data before it wakes.
template <class T, class Setup> T* Spawn(const std::string& name, Setup setup, engine::Transform* parent = nullptr) {
    engine::GameObject* object = engine::GameObject::Create(name, parent);
    object->SetActive(false);
    T* component = object->AddComponent<T>();
    setup(*component);
    object->SetActive(true);
    return component;
}

// A level world on the shipped content: the first scene's two catalogues, a profile as a new game
// has it, a HUD that notes every call, and a tank-mode hero whose tank is built on the first frame.
class HeroTest : public servicestest::ServicesTest {
protected:
    void SetUp() override {
        ServicesTest::SetUp();
        engine::ContentFolder::SetRoot(std::filesystem::path(TANK_SOURCE_DIR) / "content");
        RegisterKinds();
        profile = &UseProfile();
        for (auto& man : profile->tankMan) man.emplace();
        profile->tankMan[0]->isOpen = true;
        profile->tankMan[0]->level = 1;
        tanks = Spawn<HeroTankTemplate>("HeroTankTemplate", [](HeroTankTemplate& c) {
            c.catalogue = engine::AssetRef<HeroTankTemplate::CatalogueAsset>("Catalogues/HeroTanks");
        });
        weapons = Spawn<WeaponTemplates>("WeaponTemplates", [](WeaponTemplates& c) {
            c.catalogue = engine::AssetRef<WeaponTemplates::CatalogueAsset>("Catalogues/Weapons");
        });
        hud = engine::GameObject::Create("HUD")->AddComponent<RecordingLevelHud>();
    }

    void TearDown() override {
        ServicesTest::TearDown();
        engine::ContentFolder::SetRoot({});
    }

    static void RegisterKinds() {
        engine::RegisterRenderComponents();
        engine::RegisterPhysicsComponents();
        engine::RegisterAnimationTypes();
        engine::RegisterUiComponents();
        RegisterCoreComponents();
        RegisterHeroComponents();
        engine::ContentResources::Install();
    }

    // The level's hero in `mode`, started (and its tank built) by one frame.
    Hero* AddHero(Hero::GameTypes mode = Hero::GameTypes::Tank) {
        engine::GameObject* level = engine::GameObject::Create("Level");
        hero = Spawn<Hero>("Hero", [mode, level](Hero& h) {
            h.gameType = mode;
            h.tankContainer = engine::GameObject::Create("TankContainer", level->transform());
            h.patternMat = engine::AssetRef<engine::Material>("Hero/Materials/Pattern");
            h.decalMat = engine::AssetRef<engine::Material>("Hero/Materials/Decal");
        }, level->transform());
        Frame();
        return hero;
    }

    // The model the hero built: the tank container's last child.
    [[nodiscard]] engine::GameObject* Model() const {
        const engine::GameObject* container = hero->tankContainer.Get();
        if (container == nullptr || container->children().empty()) return nullptr;
        return container->children().back().get();
    }

    MainValues* profile = nullptr;
    HeroTankTemplate* tanks = nullptr;
    WeaponTemplates* weapons = nullptr;
    RecordingLevelHud* hud = nullptr;
    Hero* hero = nullptr;
};

} // namespace herotest
