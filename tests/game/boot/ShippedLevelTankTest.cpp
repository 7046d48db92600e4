#include <gtest/gtest.h>

#include <algorithm>

#include "game/hero/HeroTestSupport.h"
#include "engine/core/SceneManager.h"
#include "game/boot/GameBoot.h"
#include "game/ground/enemies/Soldier.h"
#include "game/ground/scenery/WallPiece.h"

namespace {

// The hero's world with every kind the shipped scenes name (fonts and clips included).
class ShippedLevel : public herotest::HeroTest {
protected:
    void SetUp() override {
        GameBoot::RegisterComponents();
        HeroTest::SetUp();
        ASSERT_TRUE(GameBoot::RegisterScenes("tables/BuildScenes.json"));
    }
};

} // namespace

// Level 1 as shipped builds the profile's current tank where the level's hero stands.
TEST_F(ShippedLevel, TheProfilesCurrentTankStandsInTheLevel) {
    for (const auto& [id, name] : {std::pair{0, "Scout"}, {7, "Cobra"}, {19, "Sovereign"}}) {
        SCOPED_TRACE(name);
        profile->currentTank->id = id;
        ASSERT_TRUE(engine::SceneManager::LoadScene(1));
        for (int frame = 0; frame < 3; ++frame) Frame();
        const Hero* levelHero = Hero::Instance();
        ASSERT_NE(levelHero, nullptr);
        EXPECT_TRUE(levelHero->IsTankMode());
        EXPECT_EQ(levelHero->CurrentTank().tankName, name);
        const engine::GameObject* container = levelHero->tankContainer.Get();
        ASSERT_NE(container, nullptr);
        ASSERT_EQ(container->children().size(), 1u);
        EXPECT_EQ(container->children().front()->name(), name);
    }
    EXPECT_EQ(log.Count("rror"), 0);
}

// Level 3's rifleman at the house's upper window stands on its upper floor, counted among the
// level's soldiers, until the floor piece breaks loose; then he falls.
TEST_F(ShippedLevel, TheWindowSoldierOfLevelThreeStandsOnTheHouseFloorUntilItBreaksLoose) {
    ASSERT_TRUE(engine::SceneManager::LoadScene(3));
    for (int frame = 0; frame < 60; ++frame) Frame();
    engine::GameObject* object = engine::GameObject::Find("Infantry/Window Soldier");
    ASSERT_NE(object, nullptr);
    Soldier* soldier = object->GetComponent<Soldier>();
    ASSERT_NE(soldier, nullptr);
    EXPECT_FALSE(soldier->IsDead());
    EXPECT_NEAR(soldier->startCheckGround, 0.05f, 0.01f) << "his feet just clear the floor";
    const auto& listed = GameManager::soldiers();
    EXPECT_TRUE(std::any_of(listed.begin(), listed.end(), [object](const auto& entry) { return entry.Get() == object; }));

    engine::GameObject* floor = engine::GameObject::Find("Scenery/House/Upper Floor");
    ASSERT_NE(floor, nullptr);
    ASSERT_TRUE(floor->GetComponent<WallPiece>()->Activate());
    for (int frame = 0; frame < 5; ++frame) Frame();
    EXPECT_TRUE(soldier->IsDead());
}
