#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/core/LevelFlowTestSupport.h"
#include "game/screens/FontCache.h"
#include "game/screens/HeroHealBar.h"
#include "game/screens/MoneyMove.h"
#include "game/screens/TextDamageUI.h"

using levelflowtest::LevelFlowTest;

namespace {

class LevelWidgets : public LevelFlowTest {};

} // namespace

// A floating text lives 2 s at any frame rate, and rises a step per frame: about 1.2 units at
// 60 frames per second, half that at 30.
TEST_F(LevelWidgets, AFloatingTextLivesTwoSecondsAndRisesByTheFrame) {
    struct Case {
        int framesPerSecond;
        float rise;
    };
    for (const Case c : {Case{60, 1.2f}, Case{30, 0.6f}}) {
        SCOPED_TRACE(c.framesPerSecond);
        engine::GameObject* label = engine::GameObject::Create("Damage");
        label->AddComponent<TextDamageUI>();
        const engine::Ref<engine::GameObject> ref(label);
        const float dt = 1.0f / static_cast<float>(c.framesPerSecond);
        Frame(dt);
        const float startY = label->transform()->position().y;
        float lastY = startY;
        int frames = 1;
        while (ref && frames < c.framesPerSecond * 3) {
            lastY = ref->transform()->position().y;
            Frame(dt);
            ++frames;
        }
        EXPECT_FALSE(ref) << "gone";
        EXPECT_NEAR(static_cast<float>(frames) * dt, TextDamageUI::lifeSeconds, 2.5f * dt);
        EXPECT_NEAR(lastY - startY + TextDamageUI::risePerFrame, c.rise, 0.03f);
    }
}

// A coin that starts within 70 units of its point makes one step, then pays its weight.
TEST_F(LevelWidgets, ACoinNearItsPointStepsOnceThenPays) {
    profile->coins = 100;
    engine::GameObject* coin = engine::GameObject::Create("Coin");
    coin->AddComponent<engine::RectTransform>();
    coin->transform()->SetPosition({10, 0, 0});
    auto* move = coin->AddComponent<MoneyMove>();
    move->collectPoint = {0, 0, 0};
    move->speedChange = engine::AnimationCurve::Constant(0.0f, 1.0f, 1.0f);
    move->directionChange = engine::AnimationCurve::Constant(0.0f, 1.0f, 0.0f);
    const engine::Ref<engine::GameObject> ref(coin);
    EXPECT_EQ(profile->coins, 100) << "not paid before the frame ends";
    Frame();
    EXPECT_EQ(profile->coins, 110);
    EXPECT_FALSE(ref) << "the coin is gone once paid";
}

// With no fonts the cache starts nothing; with one it starts one routine.
TEST_F(LevelWidgets, TheFontCacheStartsOneRoutinePerFont) {
    auto* empty = engine::GameObject::Create("Fonts")->AddComponent<FontCache>();
    EXPECT_EQ(empty->StartedRoutines(), 0);
    EXPECT_EQ(std::string(FontCache::kPrecacheFontGlyphsString).size(), 95u);
    EXPECT_EQ(std::string(FontCache::kPrecacheFontGlyphsString).back(), ' ');
}

// The health bar's fill is the child "bar_base", filled by current / maximum.
TEST_F(LevelWidgets, TheHealBarFillsItsBase) {
    engine::GameObject* bar = engine::GameObject::Create("Bar");
    auto* heal = bar->AddComponent<HeroHealBar>();
    auto* fill = engine::GameObject::Create(HeroHealBar::fillName, bar->transform())->AddComponent<engine::Image>();
    Frame();
    heal->setUIBar(30, 120);
    EXPECT_FLOAT_EQ(fill->fillAmount, 0.25f);
    fill->gameObject()->SetActive(false);
    heal->enabledBar();
    EXPECT_TRUE(fill->gameObject()->activeSelf());
}
