/*
 * Checks three health bars in which one part shows the new health at once and another trails
 * behind it. The world bar is driven by SomeHelper on fields its owner holds, the gradual bar is a
 * component whose effect is started by a call, and the screen bar resizes two images and switches
 * itself off when they agree. Hits and values are applied between frames, and the frames then run
 * the trailing and the hiding. Expected positions therefore follow from the number of frames run.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/hero/level/HealthBarBeh.h"
#include "game/hero/level/HealthBarGradual.h"
#include "game/hero/level/SomeHelper.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// An enemy's side of its world bar: the bar with its red and orange children, the fade and the flag.
class BarOwner : public engine::Behaviour {
public:
    engine::GameObject* healthBar = nullptr;
    engine::Transform* red = nullptr;
    engine::Transform* orange = nullptr;
    // Kept on the owner between hits, so that a new hit can replace the fade still running from
    // the last one.
    engine::Sequence healthSequence;
    bool isHealthBarOn = false;
    int startHealth = 100;

    void Hit(int health) {
        // The returned value sets the flag at the hit. The member pointers let the fade reach the
        // same fields later, which is how the flag drops when the bar hides without another call
        // to Hit.
        isHealthBarOn = SomeHelper::UpdateHealthBar(orange, red, health, startHealth, healthBar, this, &BarOwner::healthSequence,
                                                    &BarOwner::isHealthBarOn);
    }
};

class WorldBar : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Tweens::Init();
        owner = engine::GameObject::Create("Jeep")->AddComponent<BarOwner>();
        owner->healthBar = engine::GameObject::Create("HealthBar", owner->transform());
        owner->red = engine::GameObject::Create("HP_R", owner->healthBar->transform())->transform();
        owner->orange = engine::GameObject::Create("HP_O", owner->healthBar->transform())->transform();
        // Starts hidden, so the first hit has to show it.
        owner->healthBar->SetActive(false);
    }

    [[nodiscard]] float Red() const { return owner->red->localScale().x; }
    [[nodiscard]] float Orange() const { return owner->orange->localScale().x; }
    [[nodiscard]] bool Shown() const { return owner->healthBar->activeSelf(); }

    engine::World world;
    BarOwner* owner = nullptr;
};

TEST_F(WorldBar, HitShowsTheHealthLeftAndTheOrangeBarSlidesAfterIt) {
    owner->Hit(60);
    EXPECT_FLOAT_EQ(Red(), 0.6f);
    EXPECT_FLOAT_EQ(Orange(), 1.0f) << "orange starts at the health before the hit";
    EXPECT_TRUE(Shown());
    EXPECT_TRUE(owner->isHealthBarOn);

    world.RunFrames(1, kFrame);
    // Each frame closes 5 % of the gap to red: 1.0 - 0.05 x 0.4 = 0.98. After 60 frames 0.4 x
    // 0.95^60, about 0.018, is left of it.
    EXPECT_NEAR(Orange(), 0.98f, 1e-5f);
    world.RunFrames(59, kFrame);
    EXPECT_NEAR(Orange(), 0.6f + 0.4f * std::pow(0.95f, 60.0f), 1e-4f);
    // Zero tolerance: the slide changes x alone and leaves the height exactly as it was.
    EXPECT_NEAR(owner->orange->localScale().y, 1.0f, 0.0f);
}

TEST_F(WorldBar, BarHidesTwoSecondsAfterTheLastHit) {
    owner->Hit(60);
    world.RunFrames(60, kFrame);
    owner->Hit(30);
    EXPECT_FLOAT_EQ(Red(), 0.3f);
    // Orange had slid only to about 0.618 by then, so it jumps the rest of the way.
    EXPECT_FLOAT_EQ(Orange(), 0.6f) << "orange restarts from the red bar of the last hit";

    world.RunFrames(60, kFrame);
    EXPECT_TRUE(Shown()) << "2 s after the first hit, 1 s after the second";
    EXPECT_TRUE(owner->isHealthBarOn);
    int hides = 0;
    // The hide is due about 60 frames in. Counting the changes from shown to hidden over 120
    // frames also catches a bar that comes back and hides again.
    for (int frame = 0; frame < 120; ++frame) {
        const bool wasShown = Shown();
        world.RunFrames(1, kFrame);
        if (wasShown && !Shown()) ++hides;
    }
    EXPECT_EQ(hides, 1);
    EXPECT_FALSE(Shown());
    EXPECT_FALSE(owner->isHealthBarOn);
}

TEST_F(WorldBar, RedBarIsTheClampedHealthFraction) {
    struct Case {
        int health;
        int startHealth;
        float red;
    };
    // With a start health of 0 there is no fraction to take: health above 0 reads as full,
    // anything else as empty. No frame runs between the cases, so red is set within the hit
    // itself.
    for (const Case& c : {Case{60, 100, 0.6f}, Case{0, 100, 0.0f}, Case{-20, 100, 0.0f}, Case{150, 100, 1.0f}, Case{10, 0, 1.0f},
                          Case{0, 0, 0.0f}, Case{-1, 0, 0.0f}}) {
        owner->startHealth = c.startHealth;
        owner->Hit(c.health);
        EXPECT_FLOAT_EQ(Red(), c.red) << c.health << " of " << c.startHealth;
    }
}

TEST_F(WorldBar, FadeOutlivesTheBarAndItsOwner) {
    owner->Hit(60);
    engine::Object::Destroy(owner->orange->gameObject());
    world.RunFrames(30, kFrame);
    EXPECT_TRUE(Shown());
    // The sequence is a field of the owner, destroyed here 0.5 s into the fade. The 150 frames
    // after it run past the 2 s hide, and no tween may be left by then.
    engine::Object::Destroy(owner->gameObject());
    world.RunFrames(150, kFrame);
    EXPECT_EQ(engine::Tweens::TotalActiveTweens(), 0);
}

TEST(GradualBar, OnlyBossAndDefenceTanksKeepTheIcon) {
    struct Case {
        bool isBoss;
        bool defence;
        bool keepsIcon;
    };
    for (const Case& c : {Case{false, false, false}, Case{true, false, true}, Case{false, true, true}}) {
        engine::World world;
        engine::GameObject* tank = engine::GameObject::Create("Enemy tank");
        auto* bar = engine::GameObject::Create("HealthBar", tank->transform())->AddComponent<HealthBarGradual>();
        const engine::Ref<engine::GameObject> icon(engine::GameObject::Create("Icon", bar->transform()));
        bar->Init(tank->transform(), c.isBoss, c.defence);
        // The icon's removal is checked only after a frame has run.
        world.RunFrames(1, kFrame);
        EXPECT_EQ(icon.IsNull(), !c.keepsIcon) << "boss " << c.isBoss << ", defence " << c.defence;
    }
}

TEST(GradualBar, DamageEffectShowsTheBarSlidesTheOrangeBarAndHidesAgain) {
    engine::World world;
    engine::GameObject* object = engine::GameObject::Create("HealthBar");
    // The test passes the bar no references to its children, so they are in place under these
    // names before the component is added.
    engine::Transform* red = engine::GameObject::Create("HP_R", object->transform())->transform();
    engine::Transform* orange = engine::GameObject::Create("HP_O", object->transform())->transform();
    auto* bar = object->AddComponent<HealthBarGradual>();
    object->SetActive(false);

    orange->SetLocalScale({0.9f, 1.0f, 1.0f});
    red->SetLocalScale({0.5f, 1.0f, 1.0f});
    bar->PlayDamageEffect();
    EXPECT_TRUE(object->activeSelf());
    EXPECT_FLOAT_EQ(orange->localScale().x, 0.5f) << "the owner moves the bars; the effect starts from red";

    // Red moves on after the effect has started, which opens the gap that orange must close once
    // its delay is over.
    red->SetLocalScale({0.2f, 1.0f, 1.0f});
    // 23 frames are 0.38 s, just short of the delay. The later checks fall at 53 frames (0.88 s),
    // 133 (2.22 s) and 153 (2.55 s), on both sides of the hide at 2.4 s.
    world.RunFrames(23, kFrame);
    EXPECT_FLOAT_EQ(orange->localScale().x, 0.5f) << "still within the first 0.4 s";
    world.RunFrames(30, kFrame);
    EXPECT_LT(orange->localScale().x, 0.5f);
    world.RunFrames(80, kFrame);
    EXPECT_TRUE(object->activeSelf());
    world.RunFrames(20, kFrame);
    EXPECT_FALSE(object->activeSelf()) << "hidden 0.4 s + 2 s after the effect started";
}

TEST(ScreenBar, TrailingFillFollowsAtItsOwnPaceThenTheBarSleeps) {
    engine::World world;
    engine::GameObject* object = engine::GameObject::Create("Health");
    const auto image = [object](const char* name) {
        engine::RectTransform* rect = engine::RectTransform::Create(name, object->transform());
        rect->SetSizeDelta({400.0f, 30.0f});
        return rect->gameObject()->AddComponent<engine::Image>();
    };
    engine::Image* slow = image("Slow");
    engine::Image* fill = image("Fill");
    auto* bar = object->AddComponent<HealthBarBeh>();
    bar->fillImg = fill;
    bar->slowFillImg = slow;
    world.RunFrames(1, kFrame);
    // The full width is known after the first frame; later values are fractions of it, so 0.5
    // gives 200.
    EXPECT_FLOAT_EQ(bar->initWidth, 400.0f);
    EXPECT_FALSE(bar->enabled()) << "caught up at once, it sleeps";

    bar->SetValue(0.5f, true);
    EXPECT_FLOAT_EQ(fill->rectTransform()->rect().width, 200.0f);
    EXPECT_FLOAT_EQ(fill->rectTransform()->rect().height, 30.0f);
    EXPECT_TRUE(bar->enabled());
    world.RunFrames(30, kFrame);
    // The trailing fill moves at a steady 0.66 of the full width per second: after 0.5 s it has
    // lost 0.33 of it and stands at 268.
    EXPECT_NEAR(slow->rectTransform()->rect().width, 400.0f * (1.0f - 0.66f * 0.5f), 0.5f);
    ASSERT_TRUE(world.RunUntil([bar] { return !bar->enabled(); }, 120, kFrame));
    // The world's clock includes the frame run before SetValue, hence the extra frames on top of
    // 0.5 / 0.66.
    EXPECT_NEAR(world.time().time, 0.5 / 0.66 + 2 * kFrame, 3 * kFrame) << "about 0.76 s to follow";
    EXPECT_FLOAT_EQ(slow->rectTransform()->rect().width, 200.0f);

    bar->SetValue(0.25f, false);
    EXPECT_FLOAT_EQ(slow->rectTransform()->rect().width, 100.0f) << "without the animation the trailing fill jumps too";
    // With both fills at the same width there is nothing to follow, so the bar stays asleep.
    EXPECT_FALSE(bar->enabled());
}

} // namespace
