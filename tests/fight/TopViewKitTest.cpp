/*
 * Checks how top-view bullets leave a tank: which muzzle comes next, which template each tank type
 * fires, how shots are rotated and sized, and how broken parts are marked. The fixture builds a
 * shooter with three muzzles; tests run a burst on it as a coroutine or fire one shot directly.
 * Results are read back from two places, the shooter's own list of placed bullets and the clones
 * found by name under the level object. Bursts need frames stepped before their later shots can be
 * read.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "FightTestSupport.h"
#include "engine/core/LayerMask.h"
#include "engine/math/Quaternion.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "fight/bullets/LaserTV.h"
#include "fight/bullets/StandartBulletTV.h"
#include "fight/kit/FirePointCursor.h"
#include "fight/kit/TopViewBurst.h"
#include "fight/kit/TopViewDebris.h"
#include "fight/range/RangeShooter.h"

using namespace fighttest;
using engine::Quaternion;
using engine::Vector3;
using Type = TankParamsTV::TankType;

namespace {

class TopViewKit : public FightTest {
protected:
    // The range's turntable tank with three muzzles on a turret, at the origin facing +z.
    RangeShooter* Shooter(Quaternion body = Quaternion::identity, Quaternion turret = Quaternion::identity) {
        engine::GameObject* tank = engine::GameObject::Create("Shooter");
        // The tank stays inactive while its tower, muzzles and components are put together, and is
        // switched on once the fire points are listed.
        tank->SetActive(false);
        tank->transform()->SetRotation(body);
        engine::GameObject* tower = engine::GameObject::Create("Tower", tank->transform());
        tower->transform()->SetLocalPosition({0.0f, 1.0f, 0.0f});
        tower->transform()->SetLocalRotation(turret);
        auto* params = tank->AddComponent<TankParamsTV>();
        params->tankParts.tower = tower->transform();
        for (int i = 0; i < 3; ++i) {
            engine::GameObject* point = engine::GameObject::Create("FirePoint " + std::to_string(i), tower->transform());
            // The muzzles sit side by side one unit ahead of the tower: i = 0, 1, 2 gives x =
            // -0.5, 0, 0.5, so point 1 is the middle one.
            point->transform()->SetLocalPosition({0.5f * static_cast<float>(i - 1), 0.0f, 1.0f});
            params->tankParts.firePoints.emplace_back(point->transform());
        }
        auto* shooter = tank->AddComponent<RangeShooter>();
        tank->SetActive(true);
        // The aim point lies one unit ahead along the body's own forward, so the facing agrees
        // with the rotation set above.
        shooter->FaceTowards(tank->transform()->position() + body * Vector3::forward);
        return shooter;
    }

    // Looks at the level object's direct children alone and needs an exact name match. The
    // pointers do not own the objects, so use them before the clones are destroyed.
    [[nodiscard]] std::vector<engine::GameObject*> Clones(const std::string& name) const {
        std::vector<engine::GameObject*> found;
        for (const auto& child : level->gameObject()->children()) {
            if (child->name() == name + "(Clone)") found.push_back(child.get());
        }
        return found;
    }
};

} // namespace

TEST(FirePointCursor, TakesTheNextMuzzleAndWrapsAtTheCount) {
    struct Case {
        int count;
        std::vector<int> taken;
    };
    for (const Case& c : {Case{1, {0, 0}}, Case{3, {1, 2, 0}}, Case{2, {1, 0, 1}}}) {
        // A new cursor for each row, since the position carries over from call to call. The
        // expected values follow (last + 1) % count from 0: with 3 muzzles that is 1, 2, 0.
        FirePointCursor cursor;
        std::vector<int> got;
        for (std::size_t i = 0; i < c.taken.size(); ++i) got.push_back(cursor.Next(c.count));
        EXPECT_EQ(got, c.taken) << c.count << " muzzles";
    }
    // Next(3) moves the cursor to 1 and Take(0, true) puts it back to 0. Had Take left the
    // position alone, the last Next(3) would give 2 instead of 1.
    FirePointCursor cursor;
    (void)cursor.Next(3);
    EXPECT_EQ(cursor.Take(0, true), 0);
    EXPECT_EQ(cursor.Next(3), 1) << "a burst from point 0 goes on from there";
}

// Every tank type's standard burst, as every shooter fires it: the templates, how many, from
// which muzzles (the burst takes the next one, 1, first), 0.2 s apart or together, and the type
// a laser's record carries.
TEST_F(TopViewKit, StandardBurstOfEveryTankType) {
    // The length of muzzles is also the expected number of bullets, and an empty laserType skips
    // the laser check.
    struct Case {
        Type type;
        const char* bullet;
        std::vector<int> muzzles;
        bool together;
        std::optional<EnemyBot::TankType> laserType;
    };
    // Thunder and Devastator fire from points 0 and 1, the other two-shot types from 1 and 2.
    // Devastator is the one row whose shots share a moment.
    const Case cases[] = {
        {Type::Ranger, TopViewBurst::standart, {1}, false, std::nullopt},
        {Type::Crusher, TopViewBurst::standart, {1}, false, std::nullopt},
        {Type::Archer, TopViewBurst::missile, {1}, false, std::nullopt},
        {Type::Tesla, TopViewBurst::laserBlue, {1}, false, EnemyBot::TankType::Tesla},
        {Type::Thunder, TopViewBurst::standart, {0, 1}, false, std::nullopt},
        {Type::Chaos, TopViewBurst::missile, {1}, false, std::nullopt},
        {Type::Annihilator, TopViewBurst::laserBlue, {1, 2}, false, EnemyBot::TankType::Annihilator},
        {Type::Avenger, TopViewBurst::standart, {1, 2}, false, std::nullopt},
        {Type::Eagleeye, TopViewBurst::standart, {1}, false, std::nullopt},
        {Type::Flicker, TopViewBurst::laserBlue, {1}, false, EnemyBot::TankType::Flicker},
        {Type::Devastator, TopViewBurst::standart, {0, 1}, true, std::nullopt},
    };
    engine::GameObject* target = Box("Target", {0.0f, 1.0f, 40.0f}, {2.0f, 2.0f, 2.0f});
    for (const Case& c : cases) {
        SCOPED_TRACE(TankParamsTV::TankTypeName(c.type));
        RangeShooter* shooter = Shooter();
        IBulletTopView::BulletData data;
        data.speed = 5.0f;
        data.damage = 10.0f;
        data.enemyTarget = target;
        // Flashes of earlier rows are not destroyed here and may still be present, so the check
        // uses the difference.
        const int flashes = Count("TankShoot");
        shooter->StartCoroutine(TopViewBurst::Standard(engine::Ref<engine::Component>(shooter), c.type, data));
        // No frame has been stepped yet, so the flash has to appear while StartCoroutine is still
        // running the burst's first part.
        EXPECT_EQ(Count("TankShoot") - flashes, 1) << "one muzzle flash a burst";
        // Longer than the 0.2 s gap, so the second shot of a spaced burst is out before the
        // bullets are counted.
        StepFor(0.3f);
        const auto& placed = shooter->PlacedBullets();
        // Stops the test on a mismatch, because the indexing and placed.back() below rely on this
        // size.
        ASSERT_EQ(placed.size(), c.muzzles.size());
        for (std::size_t i = 0; i < placed.size(); ++i) EXPECT_EQ(placed[i].firePoint, c.muzzles[i]) << "shot " << i;
        // A wait ends in the first frame at or past its time.
        if (placed.size() == 2) EXPECT_NEAR(placed[1].time - placed[0].time, c.together ? 0.0f : 0.2f + kStep / 2, kStep * 0.6f);
        const auto bullets = Clones(c.bullet);
        EXPECT_EQ(bullets.size(), c.muzzles.size()) << c.bullet;
        if (c.laserType) {
            for (engine::GameObject* bullet : bullets) EXPECT_EQ(bullet->GetComponentInChildren<LaserTV>()->tankType, *c.laserType);
        }
        EXPECT_EQ(shooter->LastFire(), placed.back().time) << "the reload counts from the last bullet";
        // Several rows share a template, so bullets left over would be counted again by a later
        // row's Clones.
        for (engine::GameObject* bullet : bullets) engine::Object::Destroy(bullet);
        engine::Object::Destroy(shooter->gameObject());
        Frame(kStep);
    }
}

// Bullets leave the muzzle with the shooter's own rotation, never the turret's; the flash takes
// the muzzle's.
TEST_F(TopViewKit, BulletTakesTheShootersRotationAndTheFlashTheMuzzles) {
    // The turret's turn is local to the body, so the muzzle points at 30 - 40 = -10 degrees.
    // Bullet and flash therefore differ by 40 degrees, far beyond the 0.01 tolerance.
    const Quaternion body = Quaternion::Euler(0.0f, 30.0f, 0.0f);
    RangeShooter* shooter = Shooter(body, Quaternion::Euler(0.0f, -40.0f, 0.0f));
    const engine::Transform* muzzle = shooter->GetFirePoint(1, false);
    IBulletTopView::BulletData data;
    data.speed = 5.0f;
    (void)TopViewBurst::Fire(*shooter, TopViewBurst::standart, *muzzle, data);
    TopViewBurst::MuzzleFlash(*muzzle);
    const auto bullets = Clones(TopViewBurst::standart);
    ASSERT_EQ(bullets.size(), 1u);
    EXPECT_LT(Quaternion::Angle(bullets[0]->transform()->rotation(), body), 0.01f);
    // Holds because no frame runs between firing and this check, so the bullet has not moved yet.
    EXPECT_LT((bullets[0]->transform()->position() - muzzle->position()).magnitude(), 1e-4f);
    const auto flashes = Clones("TankShoot");
    ASSERT_EQ(flashes.size(), 1u);
    EXPECT_LT(Quaternion::Angle(flashes[0]->transform()->rotation(), muzzle->rotation()), 0.01f);
    // Fire adds a record to the shooter; the muzzle flash adds none.
    EXPECT_EQ(shooter->PlacedBullets().size(), 1u);
}

// A record's size of -1 keeps the shipped straight bullet's scale and widths; any other size
// scales the root, sets the beam's widths and scales the trail's curve.
TEST_F(TopViewKit, SizeScalesTheStraightBulletUnlessItIsMinusOne) {
    for (const float size : {IBulletTopView::keepScale, 2.0f}) {
        SCOPED_TRACE(size);
        engine::GameObject* root = Make("prebaf/TopViewBullets/BulletVFXStandart", {0.0f, 1.0f, 0.0f});
        const auto* line = root->GetComponentInChildren<engine::LineRenderer>(true);
        const auto* trail = root->GetComponentInChildren<engine::TrailRenderer>(true);
        // The shipped values are read before SetData, which may change them, so both cases have
        // something to compare with.
        const Vector3 scale = root->transform()->localScale();
        const float start = line->startWidth();
        const float end = line->endWidth();
        const float trailHead = trail->widthCurve.Evaluate(0.0f);
        IBulletTopView::BulletData data;
        data.size = size;
        root->GetComponentInChildren<BaseCamp::StandartBulletTV>(true)->SetData(data);
        if (size == IBulletTopView::keepScale) {
            EXPECT_EQ(root->transform()->localScale(), scale);
            EXPECT_FLOAT_EQ(line->startWidth(), start);
            EXPECT_FLOAT_EQ(line->endWidth(), end);
            EXPECT_FLOAT_EQ(trail->widthCurve.Evaluate(0.0f), trailHead);
        } else {
            // Root scale and beam widths are set to the size itself, whatever they were before,
            // while the trail is multiplied: a head width of 0.5 would become 1.
            EXPECT_EQ(root->transform()->localScale(), Vector3(2.0f, 2.0f, 2.0f));
            EXPECT_FLOAT_EQ(line->startWidth(), 2.0f);
            EXPECT_FLOAT_EQ(line->endWidth(), 2.0f);
            EXPECT_FLOAT_EQ(trail->widthCurve.Evaluate(0.0f), trailHead * 2.0f);
        }
        engine::Object::Destroy(root);
        Frame(kStep);
    }
}

TEST_F(TopViewKit, DebrisIsListedTaggedAndLayeredWithItsChildren) {
    engine::GameObject* piece = engine::GameObject::Create("Track");
    engine::GameObject* child = engine::GameObject::Create("Wheel", piece->transform());
    child->SetActive(false);
    TopViewDebris::Mark(*piece);
    const int debris = engine::LayerMask::NameToLayer("BrknParts");
    EXPECT_EQ(piece->tag(), "BrknParts");
    EXPECT_EQ(piece->layer(), debris);
    EXPECT_EQ(child->layer(), debris) << "inactive children too";
    // The list is static and may already hold other parts, so the checks look at its last entry;
    // back() needs a list that is not empty.
    ASSERT_FALSE(LevelContainer::partsList.empty());
    EXPECT_EQ(LevelContainer::partsList.back().part.Get(), piece);
    // No frame passes after Mark, so the stored time must equal the current game time.
    EXPECT_FLOAT_EQ(LevelContainer::partsList.back().time, engine::Time::time());
}
