#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "FightTestSupport.h"
#include "engine/render/LineRenderer.h"
#include "fight/bullets/HomingBulletTV.h"
#include "fight/bullets/LaserChainTV.h"
#include "fight/bullets/LaserTV.h"

using namespace fighttest;
using engine::Vector3;
using Side = BaseCamp::Fight::Types;

namespace {

const Vector3 muzzle{0.0f, 1.0f, 0.0f};

class SpecialBullets : public FightTest {
protected:
    void SetUp() override {
        FightTest::SetUp();
        Checks();
        shooter = engine::GameObject::Create("Shooter");
    }

    // A red unit the checks list, in the order added.
    engine::GameObject* Red(const std::string& name, Vector3 at) {
        engine::GameObject* unit = Unit(name, at, Side::Red);
        checks->red.emplace_back(unit);
        return unit;
    }

    LaserTV* Laser(engine::GameObject* target, float damage, bool chain, bool flicker, engine::GameObject* templateTarget = nullptr) {
        engine::GameObject* root = Make("prebaf/TopViewBullets/BulletVFXLaserBlue", muzzle);
        auto* laser = root->GetComponentInChildren<LaserTV>(true);
        laser->target = templateTarget;
        IBulletTopView::BulletData data;
        data.speed = 30.0f;
        data.damage = damage;
        data.enemyTarget = target;
        data.chain = chain;
        data.flickerHoming = flicker;
        data.mainTank = shooter;
        data.tankType = EnemyBot::TankType::Flicker;
        laser->SetData(data);
        return laser;
    }

    // Every copy of `name` seen under the level container while stepping `seconds`.
    std::set<std::uint64_t> Seen(const std::string& name, float seconds, std::vector<engine::Ref<HomingBulletTV>>* bolts = nullptr) {
        std::set<std::uint64_t> seen;
        (void)StepUntil([&] {
            for (const auto& child : level->gameObject()->children()) {
                if (child->name() != name + "(Clone)" || !seen.insert(child->GetInstanceID()).second || bolts == nullptr) continue;
                bolts->emplace_back(child->GetComponent<HomingBulletTV>());
            }
            return false;
        }, seconds);
        return seen;
    }

    engine::GameObject* shooter = nullptr;
};

} // namespace

// A chain laser of 100 reports its own hit at 100; its hops, each at the nearest unit the chain
// has not struck, report splashes alone of 50, 25 and 12, and the third makes no fourth.
TEST_F(SpecialBullets, ChainLaserHalvesItsDamageForThreeHops) {
    engine::GameObject* first = Red("Red 1", {0.0f, 0.0f, 8.0f});
    Red("Red 2", {3.0f, 0.0f, 9.0f});
    Red("Red 3", {-4.0f, 0.0f, 10.0f});
    Red("Red 4", {7.0f, 0.0f, 12.0f});
    (void)Laser(first, 100.0f, true, false);
    const auto hops = Seen("BulletVFXLaserBlueChain", 3.0f);
    EXPECT_EQ(hops.size(), 3u);
    ASSERT_EQ(checks->Directs().size(), 1u);
    EXPECT_EQ(checks->Directs()[0].damage, 100.0f);
    EXPECT_EQ(checks->Directs()[0].struck, "Red 1 hull");
    std::vector<float> alone;
    std::vector<float> xs;
    for (const auto& splash : checks->Splashes()) {
        if (!splash.struck.empty()) continue; // the laser's own splash
        alone.push_back(splash.damage);
        xs.push_back(splash.point.x);
    }
    EXPECT_EQ(alone, (std::vector<float>{50.0f, 25.0f, 12.0f}));
    EXPECT_EQ(xs, (std::vector<float>{0.0f, 3.0f, 7.0f})) << "the struck unit first, then the nearest to the last strike";
    EXPECT_EQ(Count("BulletVFXLaserBlueChain"), 0);
}

// A hop that finds no red unit left goes at once; the template's target and the shooter are never
// struck by the chain.
TEST_F(SpecialBullets, ChainEndsWithTheUnitsAndLeavesOutItsTemplateTarget) {
    engine::GameObject* first = Red("Red 1", {0.0f, 0.0f, 8.0f});
    engine::GameObject* spared = Red("Red 2", {1.5f, 0.0f, 8.0f});
    Red("Red 3", {-3.0f, 0.0f, 9.0f});
    (void)Laser(first, 100.0f, true, false, spared);
    const auto hops = Seen("BulletVFXLaserBlueChain", 3.0f);
    std::vector<float> xs;
    for (const auto& splash : checks->Splashes()) {
        if (splash.struck.empty()) xs.push_back(splash.point.x);
    }
    EXPECT_EQ(xs, (std::vector<float>{0.0f, -3.0f})) << "Red 2 is the laser's template target";
    EXPECT_EQ(hops.size(), 3u) << "the third hop is made, finds no one and goes";
}

// The flicker laser's volley: one homing bolt for each red unit not claimed, at most five; the
// template's target and the shooter never get one. Each bolt follows its unit and strikes it.
TEST_F(SpecialBullets, VolleySendsOneBoltToEachFreeUnit) {
    struct Case {
        const char* what;
        int units;
        bool templateTarget; // the second unit is the laser's template target
        int bolts;
    };
    for (const Case& c : {Case{"three free units", 3, false, 3}, Case{"seven units", 7, false, 5},
                          Case{"one left out", 3, true, 2}}) {
        SCOPED_TRACE(c.what);
        checks->calls.clear();
        checks->red.clear();
        // The laser's target in the middle, the others round it, so no bolt's path crosses another unit.
        std::vector<engine::GameObject*> units{Red("Red 1", {0.0f, 0.0f, 9.0f})};
        for (int i = 1; i < c.units; ++i) {
            const float a = 6.2831853f * static_cast<float>(i) / static_cast<float>(c.units - 1);
            units.push_back(Red("Red " + std::to_string(i + 1), {4.5f * std::cos(a), 0.0f, 9.0f + 4.5f * std::sin(a)}));
        }
        Frame(kStep);
        engine::GameObject* leftOut = c.templateTarget ? units[1] : nullptr;
        (void)Laser(units[0], 40.0f, false, true, leftOut);
        std::vector<engine::Ref<HomingBulletTV>> bolts;
        const auto seen = Seen("BulletVFXLaserBlueHoming", 0.5f, &bolts);
        EXPECT_EQ(static_cast<int>(seen.size()), c.bolts);
        std::set<std::string> followed;
        for (const auto& bolt : bolts) {
            ASSERT_TRUE(bolt);
            EXPECT_EQ(bolt->searchAngle, 180.0f);
            EXPECT_FLOAT_EQ(bolt->speed, 30.0f * 0.25f);
            followed.insert(bolt->homingObject->name());
        }
        EXPECT_EQ(static_cast<int>(followed.size()), c.bolts) << "one unit a bolt";
        if (leftOut != nullptr) EXPECT_FALSE(followed.contains(leftOut->name()));
        StepFor(3.0f);
        std::set<std::string> struck;
        for (const auto& direct : checks->Directs()) struck.insert(direct.struck);
        for (const std::string& unit : followed) EXPECT_TRUE(struck.contains(unit + " hull")) << unit;
        for (engine::GameObject* unit : units) engine::Object::Destroy(unit);
        Frame(kStep);
    }
}

// A bolt keeps a target that has left its cone and flies straight on, ignoring a unit ahead;
// once that target is destroyed it searches again and takes the one ahead.
TEST_F(SpecialBullets, HomingBoltKeepsItsTargetOutsideTheConeUntilItIsGone) {
    engine::GameObject* aside = Red("Aside", {12.0f, 0.0f, 1.0f});
    engine::GameObject* ahead = Red("Ahead", {3.0f, 0.0f, 14.0f});
    IBulletTopView::BulletData data;
    data.speed = 6.0f;
    data.damage = 20.0f;
    data.direction = {0.0f, 0.0f, 1.0f};
    data.searchAngle = 40.0f;
    data.homingObject = aside;
    auto* bolt = Fire<HomingBulletTV>("BulletVFXLaserBlueHoming", muzzle, data);
    const engine::Ref<HomingBulletTV> flying(bolt);
    StepFor(0.5f);
    ASSERT_TRUE(flying);
    EXPECT_EQ(flying->homingObject.Get(), aside);
    EXPECT_EQ(flying->_vec, Vector3(0.0f, 0.0f, 1.0f)) << "straight on, the target outside its cone";
    engine::Object::Destroy(aside);
    StepFor(0.2f);
    ASSERT_TRUE(flying);
    EXPECT_EQ(flying->homingObject.Get(), ahead);
    StepFor(2.0f);
    ASSERT_EQ(checks->Directs().size(), 1u);
    EXPECT_EQ(checks->Directs()[0].struck, "Ahead hull");
}

// A burst's bolts get a cone of 0 from their record: they fly straight past every unit.
TEST_F(SpecialBullets, BurstBoltsFlyStraight) {
    Red("Beside", {2.5f, 0.0f, 8.0f});
    IBulletTopView::BulletData data;
    data.speed = 10.0f;
    data.direction = {0.0f, 0.0f, 1.0f};
    data.tankType = EnemyBot::TankType::Tesla;
    const engine::Ref<HomingBulletTV> bolt(Fire<HomingBulletTV>("BulletVFXLaserBlueHoming", muzzle, data));
    StepFor(1.5f);
    ASSERT_TRUE(bolt);
    EXPECT_FALSE(bolt->homingObject);
    EXPECT_EQ(bolt->_vec, Vector3(0.0f, 0.0f, 1.0f));
    EXPECT_TRUE(checks->calls.empty());
}

// Where a laser strikes its beam thins out over 0.4 s (each update scaling the width again), and
// the laser's root goes 2 s after its start.
TEST_F(SpecialBullets, LaserBeamThinsOutAndItsRootGoes) {
    engine::GameObject* unit = Red("Red 1", {0.0f, 0.0f, 6.0f});
    LaserTV* laser = Laser(unit, 10.0f, false, false);
    const engine::Ref<engine::GameObject> root(laser->gameObject()->parent()->parent());
    const engine::LineRenderer* line = laser->lineRenderer.Get();
    ASSERT_EQ(line, nullptr) << "taken at start";
    Frame(kStep);
    const float started = engine::Time::time();
    line = laser->lineRenderer.Get();
    ASSERT_NE(line, nullptr);
    const float width = line->endWidth();
    (void)StepUntil([&] { return laser->isHit; }, 1.0f);
    StepFor(0.45f);
    EXPECT_LT(line->endWidth(), width * 0.01f);
    (void)StepUntil([&] { return !root; }, 2.0f);
    EXPECT_NEAR(engine::Time::time() - started, 2.0f, 2 * kStep);
}
