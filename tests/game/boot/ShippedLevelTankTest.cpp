#include <gtest/gtest.h>

#include "game/hero/HeroTestSupport.h"
#include "engine/core/SceneManager.h"
#include "game/boot/GameBoot.h"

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
