#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "FightTestSupport.h"
#include "engine/core/DevPanels.h"
#include "engine/core/IDevGui.h"
#include "engine/core/SceneManager.h"
#include "engine/data/SceneFile.h"
#include "fight/bullets/Bullet.h"
#include "fight/bullets/Missile.h"
#include "fight/pools/ObjectPoolManager.h"
#include "fight/range/RangeHitChecks.h"
#include "fight/range/RangeShooter.h"
#include "fight/range/TopViewRange.h"
#include "fight/range/TopViewRangePanel.h"

using namespace fighttest;
using engine::Vector3;

namespace {

// The overlay as a stand-in: notes windows and labels, and clicks the button with one caption.
class ClickingGui final : public engine::IDevGui {
public:
    explicit ClickingGui(std::string click) : click(std::move(click)) {}
    bool BeginWindow(int, std::string_view title, engine::Rect&) override {
        windows.emplace_back(title);
        return true;
    }
    void EndWindow() override {}
    void BeginScrollView(engine::Vector2&, int) override {}
    void EndScrollView() override {}
    void Label(std::string_view text, engine::Color) override { labels.emplace_back(text); }
    bool Button(std::string_view text, std::string_view) override {
        buttons.emplace_back(text);
        return text == click;
    }
    bool Toggle(bool value, std::string_view, std::string_view) override { return value; }
    void SameLine() override {}

    std::string click;
    std::vector<std::string> windows, labels, buttons;
};

class TargetRange : public FightTest {
protected:
    // The shipped range scene, loaded with its programme held, so a test runs one step of it.
    TopViewRange* LoadRange() {
        engine::SceneFile::Register("TopViewRange", TopViewRangePanel::rangeScene, "scenes/TopViewRange.json");
        EXPECT_TRUE(engine::SceneManager::LoadScene(TopViewRangePanel::rangeScene));
        Frame(kStep); // the scene comes in at the frame's end, awake and not yet started
        TopViewRange* range = TopViewRange::Instance();
        EXPECT_FALSE(range != nullptr && !range->Bursts().empty());
        if (range != nullptr) range->runOnStart = false;
        Frame(kStep);
        level = LevelContainer::Instance()->transform();
        return range;
    }

    static float DamageOf(const RangeHitChecks& checks, int dummy) {
        const engine::GameObject* unit = checks.RedUnits()[static_cast<std::size_t>(dummy)];
        return 100000.0f - unit->GetComponent<TankParamsTV>()->health;
    }
};

} // namespace

// The range's five dummies are its red units, in their row's order, and its turntable tank fires
// from two muzzles.
TEST_F(TargetRange, DummiesAreTheRedUnitsAndTheTankHasTwoMuzzles) {
    TopViewRange* range = LoadRange();
    ASSERT_NE(range, nullptr);
    ASSERT_EQ(ITopViewHitChecks::Current(), range->checks.Get());
    const auto red = range->checks->RedUnits();
    ASSERT_EQ(red.size(), 5u);
    for (std::size_t i = 1; i < red.size(); ++i) EXPECT_LT(red[i - 1]->transform()->position().x, red[i]->transform()->position().x);
    EXPECT_EQ(range->shooter->Params()->tankParts.firePoints.size(), 2u);
    EXPECT_EQ(log.Count("rror"), 0);
}

// The bullet and missile the scene places fly once switched on: each damages the dummy it hits
// directly (15 and 25) and shows its impact from the "Expl" pool, which takes it back after 3 s.
TEST_F(TargetRange, PlacedBulletAndMissileStrikeTheirDummies) {
    TopViewRange* range = LoadRange();
    ASSERT_NE(range, nullptr);
    const RangeHitChecks& checks = *range->checks;
    range->rangeBullet->SetActive(true);
    range->rangeMissile->SetActive(true);
    BaseCamp::ObjectPool* impacts = BaseCamp::ObjectPoolManager::Instance()->FindPool("Expl");
    ASSERT_NE(impacts, nullptr);
    int mostOut = 0;
    (void)StepUntil([&] {
        mostOut = std::max(mostOut, impacts->ActiveCount());
        return false;
    }, 2.5f);
    EXPECT_EQ(DamageOf(checks, 0), 15.0f);
    EXPECT_EQ(DamageOf(checks, 4), 25.0f);
    EXPECT_EQ(mostOut, 2);
    EXPECT_FALSE(range->rangeBullet) << "the bullet's root goes with its hit";
    StepFor(3.5f);
    EXPECT_EQ(impacts->ActiveCount(), 0);
    EXPECT_TRUE(checks.Reports().empty()) << "they damage the unit directly, not through the checks";
}

// The developer overlay's panel opens the range; inside it shows the step being run and runs the
// programme again from its start.
TEST_F(TargetRange, PanelOpensTheRangeAndRunsItAgain) {
    engine::SceneFile::Register("TopViewRange", TopViewRangePanel::rangeScene, "scenes/TopViewRange.json");
    engine::GameObject::Create("TopViewRangePanel")->AddComponent<TopViewRangePanel>();
    ClickingGui open("Open the range");
    engine::DevPanels::DrawAll(open);
    EXPECT_EQ(open.windows, std::vector<std::string>{"Top-view range"});
    StepFor(0.5f);
    TopViewRange* range = TopViewRange::Instance();
    ASSERT_NE(range, nullptr) << "the range scene is open";
    EXPECT_EQ(range->Bursts().size(), 1u);
    ClickingGui again("Run again");
    engine::DevPanels::DrawAll(again);
    ASSERT_FALSE(again.labels.empty());
    EXPECT_EQ(again.labels.front(), "Now: Standard Ranger");
    ASSERT_EQ(range->Bursts().size(), 1u) << "from the first burst again, the tank already facing its dummy";
    EXPECT_EQ(range->Bursts()[0].type, TankParamsTV::TankType::Ranger);
    StepFor(1.5f);
    ASSERT_EQ(range->Bursts().size(), 2u);
    EXPECT_EQ(range->Bursts()[1].type, TankParamsTV::TankType::Crusher);
}

// A missile placed without a target says so and never moves.
TEST_F(TargetRange, MissileWithoutATargetStaysIdle) {
    engine::GameObject* object = engine::GameObject::Create("Missile");
    object->SetActive(false);
    object->transform()->SetPosition({1.0f, 2.0f, 3.0f});
    auto* missile = object->AddComponent<BaseCamp::Missile>();
    object->SetActive(true);
    StepFor(0.5f);
    EXPECT_EQ(log.Count("Target not assigned to missile!"), 1);
    EXPECT_FALSE(missile->isMoving);
    EXPECT_EQ(object->transform()->position(), Vector3(1.0f, 2.0f, 3.0f));
}
