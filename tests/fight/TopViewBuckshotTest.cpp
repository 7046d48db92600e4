#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "FightTestSupport.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "fight/bullets/BuckTV.h"
#include "fight/bullets/StandartBulletTV.h"

using namespace fighttest;
using engine::Vector3;

namespace {

class TopViewBuckshot : public FightTest {
protected:
    void SetUp() override {
        FightTest::SetUp();
        Checks();
        Box("Ground", {0.0f, -0.5f, 0.0f}, {100.0f, 1.0f, 100.0f});
        wall = Box("Wall", {0.0f, 1.0f, 3.13f}, {6.0f, 3.0f, 0.4f});
        Frame(kStep);
    }

    // A buckshot shell at the wall, with the arena shooter's record 7.
    engine::Ref<engine::GameObject> Shoot(float damage) {
        IBulletTopView::BulletData data;
        data.speed = 20.0f;
        data.damage = damage;
        data.buck = true;
        data.shootPoint = {0.0f, 1.0f, 10.0f};
        GameZone::TankData record;
        record.tankId = 7;
        data.tankData = record;
        return Fire<BaseCamp::StandartBulletTV>("BulletVFXBuckShot", {0.0f, 1.0f, 0.0f}, data)->gameObject();
    }

    [[nodiscard]] std::vector<BuckTV*> Bomblets() const {
        std::vector<BuckTV*> found;
        for (const auto& child : level->gameObject()->children()) {
            if (auto* bomblet = child->GetComponent<BuckTV>(); bomblet != nullptr && !child->IsPendingDestroy()) found.push_back(bomblet);
        }
        return found;
    }

    engine::GameObject* wall = nullptr;
};

} // namespace

// Six bomblets, one a physics step, thrown up and away, with fuses a third of a second apart
// from 0.5 s, the shell's damage rounded half to even, a reach of 1.6 and the shooter's record.
TEST_F(TopViewBuckshot, SixBombletsWithTheirFusesAndDamage) {
    struct Case {
        float damage;
        int bomblet;
    };
    for (const Case& c : {Case{2.5f, 2}, Case{3.5f, 4}}) {
        SCOPED_TRACE(c.damage);
        (void)Shoot(c.damage);
        float highest = -1.0f; // above the shell's strike, of any bomblet
        (void)StepUntil([&] {
            for (const BuckTV* bomblet : Bomblets()) highest = std::max(highest, bomblet->transform()->position().y - 1.0f);
            return false;
        }, 0.45f);
        EXPECT_GT(highest, 0.04f) << "thrown up";
        const std::vector<BuckTV*> bomblets = Bomblets();
        ASSERT_EQ(bomblets.size(), 6u);
        std::vector<float> fuses;
        for (const BuckTV* bomblet : bomblets) {
            fuses.push_back(bomblet->DestroyTime());
            EXPECT_EQ(bomblet->Damage(), c.bomblet);
            EXPECT_FLOAT_EQ(bomblet->ExplosionRadius(), 1.6f);
            ASSERT_TRUE(bomblet->TankData().has_value());
            EXPECT_EQ(bomblet->TankData()->tankId, 7);
        }
        const std::vector<float> want{0.5f, 0.5f + 1.0f / 3.0f, 0.5f + 2.0f / 3.0f, 1.5f, 0.5f + 4.0f / 3.0f, 0.5f + 5.0f / 3.0f};
        ASSERT_EQ(fuses.size(), want.size());
        for (std::size_t i = 0; i < want.size(); ++i) EXPECT_NEAR(fuses[i], want[i], 1e-5f) << "bomblet " << i;
        StepFor(2.6f);
        EXPECT_TRUE(Bomblets().empty()) << "each goes half a second after its blast";
        checks->calls.clear();
    }
}

// Each bomblet's blast is a splash alone where it lies, with its own damage; its bomblet hides
// and its collider goes off as it blasts.
TEST_F(TopViewBuckshot, EachBlastIsASplashAlone) {
    (void)Shoot(3.5f);
    StepFor(0.45f);
    BuckTV* first = Bomblets().front();
    const engine::Ref<BuckTV> watched(first);
    const int splashesBefore = static_cast<int>(checks->Splashes().size());
    const float fuse = first->DestroyTime();
    StepFor(fuse); // past its blast, not yet the half second after it
    ASSERT_TRUE(watched);
    EXPECT_FALSE(watched->gameObject()->children()[1]->activeSelf());
    EXPECT_FALSE(watched->GetComponent<engine::SphereCollider>()->enabled());
    StepFor(2.5f);
    std::vector<RecordingHitChecks::Call> alone;
    const auto splashes = checks->Splashes();
    for (std::size_t i = static_cast<std::size_t>(splashesBefore); i < splashes.size(); ++i) alone.push_back(splashes[i]);
    ASSERT_EQ(alone.size(), 6u);
    for (const auto& blast : alone) {
        EXPECT_EQ(blast.damage, 4.0f);
        EXPECT_TRUE(blast.struck.empty()) << "a record with only the point";
        EXPECT_TRUE(blast.hitTank.empty());
        EXPECT_EQ(blast.tankId, 7);
    }
}

// The throw ends early when the shell's object goes first.
TEST_F(TopViewBuckshot, BurstStopsWhenTheShellGoesFirst) {
    const engine::Ref<engine::GameObject> shell = Shoot(3.0f);
    (void)StepUntil([&] { return shell && shell->GetComponent<BaseCamp::StandartBulletTV>()->isHit; }, 1.0f);
    StepFor(3 * kStep);
    if (engine::GameObject* root = shell ? shell->parent()->parent() : nullptr) engine::Object::Destroy(root);
    StepFor(0.5f);
    const std::size_t made = Bomblets().size();
    EXPECT_GT(made, 0u);
    EXPECT_LT(made, 6u);
}
