#include <cmath>
#include <string>

#include "ShotTestSupport.h"
#include "engine/render/TrailRenderer.h"
#include "game/ground/projectiles/EnemyRocket.h"

using shottest::kStep;

namespace {

const char* const missile = "prebaf/EnemyBulletEffects/Missile";

class EnemyRocketFlight : public shottest::ShotScene {
protected:
    void SetUp() override {
        ShotScene::SetUp();
        // The rocket tank down the field, its missile loaded on a mount inside its hull.
        engine::GameObject* enemies = engine::GameObject::Create("Enemies");
        launcher = Box("Rocket tank", {0.0f, 1.0f, 20.0f}, {2.0f, 2.0f, 3.0f}, enemies->transform());
        mount = engine::GameObject::Create("Mount", launcher->transform());
        mount->transform()->SetPosition({0.0f, 1.6f, 19.5f});
    }

    // A missile loaded on the mount a frame ago, then fired at `target`.
    EnemyRocket* Launch(engine::GameObject* target) {
        engine::GameObject* shot = Make(missile, mount->transform()->position());
        if (shot == nullptr) return nullptr;
        shot->transform()->SetParent(mount->transform(), true);
        auto* rocket = shot->GetComponent<EnemyRocket>();
        Frame(kStep);
        rocket->enemyTank = launcher;
        rocket->target = target;
        rocket->Fire();
        return rocket;
    }

    engine::GameObject* Point(const std::string& name, engine::Vector3 at) const {
        engine::GameObject* point = engine::GameObject::Create(name);
        point->transform()->SetPosition(at);
        return point;
    }

    engine::GameObject* launcher = nullptr;
    engine::GameObject* mount = nullptr;
};

} // namespace

// A rocket ends only by meeting the hero's tank (one enemy tank shell's damage, truncated), a miss
// point or the ground (harmless bursts), or by its 3 s limit (no burst at all); it flies through
// scenery and out of its own launcher, and a target straight above it lands on at once.
TEST_F(EnemyRocketFlight, EndsOnlyOnTheTankAMissPointTheGroundOrItsTimeLimit) {
    enum class End { Hero, Burst, TimeOut };
    struct Case {
        const char* what;
        engine::Vector3 target;
        bool wall;
        End end;
    };
    for (const Case& c : {Case{"the hit point on the tank's face", {0.0f, 0.7f, 1.5f}, false, End::Hero},
                          Case{"a point on the tank's top", {0.5f, 1.4f, 0.0f}, false, End::Hero},
                          Case{"past a wall", {0.0f, 0.7f, 1.5f}, true, End::Hero},
                          Case{"the miss point", {4.0f, 0.7f, 0.0f}, false, End::Burst},
                          Case{"a point below the ground", {10.0f, -3.0f, 5.0f}, false, End::Burst},
                          Case{"straight above the launcher", {0.0f, 12.0f, 19.5f}, false, End::Burst},
                          Case{"far beyond its reach", {0.0f, 1.0f, -300.0f}, false, End::TimeOut}}) {
        SCOPED_TRACE(c.what);
        engine::GameObject* wall = c.wall ? Box("Wall", {0.0f, 5.0f, 10.0f}, {8.0f, 10.0f, 0.4f}) : nullptr;
        const float before = Lost();
        const int bursts = Count("Boom_effect_hit");
        const int flashes = Count("TankShoot");
        EnemyRocket* rocket = Launch(Point("Aim", c.target));
        ASSERT_NE(rocket, nullptr);
        EXPECT_EQ(rocket->transform()->parent(), launcher->transform()->parent()) << "off its mount, beside its tank";
        const engine::Ref<EnemyRocket> flying(rocket);
        bool finite = true;
        const float flown = StepUntil([&] {
            if (!flying) return true;
            const engine::Vector3 at = flying->transform()->position();
            finite = finite && std::isfinite(at.x) && std::isfinite(at.y) && std::isfinite(at.z);
            return false;
        }, 3.5f);
        EXPECT_TRUE(finite);
        ASSERT_GT(flown, 0.0f) << "it ended";
        EXPECT_EQ(Lost() - before, c.end == End::Hero ? 70.0f : 0.0f);
        EXPECT_EQ(Count("Boom_effect_hit") - bursts, c.end == End::TimeOut ? 0 : 1);
        EXPECT_EQ(Count("TankShoot") - flashes, c.end == End::Hero ? 1 : 0);
        if (c.end == End::TimeOut) EXPECT_NEAR(flown, 3.0f, 2 * kStep);
        if (c.end != End::TimeOut) {
            const engine::Transform* trail = container->transform()->Find("Trail");
            ASSERT_NE(trail, nullptr) << "its trail stays behind";
            EXPECT_NE(trail->GetComponent<engine::TrailRenderer>(), nullptr);
        }
        if (wall != nullptr) engine::Object::Destroy(wall);
        StepFor(2.5f); // bursts and trails are gone
        EXPECT_EQ(container->transform()->Find("Trail"), nullptr) << "the trail outlives its rocket by a second";
    }
    EXPECT_EQ(hud->Count("ShowDamageHeroUI"), 3);
}
