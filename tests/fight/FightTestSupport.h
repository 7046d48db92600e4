#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/AnimationTypes.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/data/ContentFolder.h"
#include "engine/data/ContentResources.h"
#include "engine/data/Instantiate.h"
#include "engine/data/Template.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderComponents.h"
#include "engine/ui/UiComponents.h"
#include "fight/FightComponents.h"
#include "fight/assault/Fight.h"
#include "fight/kit/IBulletTopView.h"
#include "fight/kit/ITopViewHitChecks.h"
#include "fight/kit/TankParamsTV.h"
#include "game/core/ServicesTestSupport.h"
#include "game/core/level/CoreComponents.h"
#include "game/ground/GroundComponents.h"
#include "game/hero/HeroComponents.h"
#include "game/hero/level/LevelContainer.h"

namespace fighttest {

constexpr float kStep = 0.02f; // one physics step per frame, so flights can be timed to the step

// The hit checks as a recording double: every report in order, the red units it is given, and a
// direct check that answers with the unit (a Fight on the hit object or a parent) it struck.
class RecordingHitChecks : public engine::Behaviour, public ITopViewHitChecks {
public:
    struct Call {
        bool direct = false;    // BulletHitCheck; false: the splash
        float damage = 0.0f;
        engine::Vector3 point;
        std::string struck;     // the hit collider's object; empty for a record with only a point
        std::string hitTank;    // the splash's spared tank
        std::optional<int> tankId; // the shooter's score record
    };

    std::vector<Call> calls;
    std::vector<engine::Ref<engine::GameObject>> red;

    DirectHit BulletHitCheck(const engine::RaycastHit& hit, float damageValue,
                             const std::optional<GameZone::TankData>& tankData) override {
        Call call{true, damageValue, hit.point, {}, {}, std::nullopt};
        DirectHit answer;
        if (const engine::Collider* collider = hit.collider.Get()) {
            call.struck = collider->gameObject()->name();
            if (auto* unit = collider->gameObject()->GetComponentInParent<BaseCamp::Fight>(true)) answer.hitTank = unit->gameObject();
        }
        if (tankData) call.tankId = tankData->tankId;
        calls.push_back(call);
        return answer;
    }

    void BulletHitCheckSpheraCast(const engine::RaycastHit& hit, float damageValue, const std::optional<GameZone::TankData>& tankData,
                                  const engine::GameObject* hitTank, bool /*hitHouse*/) override {
        Call call{false, damageValue, hit.point, {}, hitTank != nullptr ? hitTank->name() : std::string(), std::nullopt};
        if (const engine::Collider* collider = hit.collider.Get()) call.struck = collider->gameObject()->name();
        if (tankData) call.tankId = tankData->tankId;
        calls.push_back(call);
    }

    [[nodiscard]] std::vector<engine::GameObject*> RedUnits() const override {
        std::vector<engine::GameObject*> units;
        for (const auto& unit : red) {
            if (unit) units.push_back(unit.Get());
        }
        return units;
    }

    void Awake() override { (void)Serve(*this); }
    void OnDestroy() override { StopServing(*this); }

    [[nodiscard]] std::vector<Call> Directs() const { return Only(true); }
    [[nodiscard]] std::vector<Call> Splashes() const { return Only(false); }

private:
    [[nodiscard]] std::vector<Call> Only(bool direct) const {
        std::vector<Call> found;
        for (const Call& call : calls) {
            if (call.direct == direct) found.push_back(call);
        }
        return found;
    }
};

// A top-view world on the shipped content: the level container, a main camera and, for tests
// that want them, the recording hit checks. Shooters stand at the origin and fire down +z.
class FightTest : public servicestest::ServicesTest {
protected:
    void SetUp() override {
        ServicesTest::SetUp();
        engine::ContentFolder::SetRoot(std::filesystem::path(TANK_SOURCE_DIR) / "content");
        engine::RegisterRenderComponents();
        engine::RegisterPhysicsComponents();
        engine::RegisterAnimationTypes();
        engine::RegisterUiComponents();
        RegisterCoreComponents();
        RegisterHeroComponents();
        RegisterGroundComponents();
        RegisterFightComponents();
        engine::ContentResources::Install();
        level = engine::GameObject::Create("Level Container")->AddComponent<LevelContainer>()->transform();
        engine::GameObject* camera = engine::GameObject::Create("Main Camera");
        camera->SetTag("MainCamera");
        camera->transform()->SetPosition({0.0f, 15.0f, -5.0f});
        camera->AddComponent<engine::Camera>();
        Frame(kStep);
    }

    void TearDown() override {
        ServicesTest::TearDown();
        engine::ContentFolder::SetRoot({});
    }

    RecordingHitChecks* Checks() {
        if (checks == nullptr) checks = engine::GameObject::Create("Hit checks")->AddComponent<RecordingHitChecks>();
        return checks;
    }

    static engine::GameObject* Box(const std::string& name, engine::Vector3 position, engine::Vector3 size,
                                   engine::Transform* parent = nullptr) {
        engine::GameObject* box = engine::GameObject::Create(name, parent);
        box->transform()->SetPosition(position);
        box->AddComponent<engine::BoxCollider>()->SetSize(size);
        return box;
    }

    // A unit of `side` standing on the ground at `position`: a 1.6 × 2 × 1.6 hull with its health
    // on its TankParamsTV.
    static engine::GameObject* Unit(const std::string& name, engine::Vector3 position, BaseCamp::Fight::Types side) {
        engine::GameObject* unit = engine::GameObject::Create(name);
        unit->transform()->SetPosition(position);
        unit->AddComponent<BaseCamp::Fight>()->botSide = side;
        unit->AddComponent<TankParamsTV>()->health = 1000.0f;
        Box(name + " hull", position + engine::Vector3(0.0f, 1.0f, 0.0f), {1.6f, 2.0f, 1.6f}, unit->transform());
        return unit;
    }

    [[nodiscard]] static float Health(const engine::GameObject* unit) { return unit->GetComponent<TankParamsTV>()->health; }

    // The shipped template at `path` under the level container.
    engine::GameObject* Make(const std::string& path, engine::Vector3 position,
                             engine::Quaternion rotation = engine::Quaternion::identity) const {
        const auto* original = engine::Resources::Load<engine::Template>(path);
        EXPECT_NE(original, nullptr) << path;
        return original != nullptr ? engine::Instantiate(*original, position, rotation, level) : nullptr;
    }

    // A top-view bullet of the shipped template `name` at `position`, handed `data` as a shooter does.
    template <class T> T* Fire(const std::string& name, engine::Vector3 position, const IBulletTopView::BulletData& data,
                               engine::Quaternion rotation = engine::Quaternion::identity) {
        engine::GameObject* made = Make("prebaf/TopViewBullets/" + name, position, rotation);
        if (made == nullptr) return nullptr;
        T* bullet = made->GetComponentInChildren<T>(true);
        EXPECT_NE(bullet, nullptr) << name;
        if (bullet != nullptr) bullet->SetData(data);
        return bullet;
    }

    template <class Done> float StepUntil(Done done, float seconds) {
        for (float t = kStep; t <= seconds + kStep / 2; t += kStep) {
            Frame(kStep);
            if (done()) return t;
        }
        return -1.0f;
    }

    void StepFor(float seconds) { (void)StepUntil([] { return false; }, seconds); }

    // Live copies of a template under the level container.
    [[nodiscard]] int Count(const std::string& name) const {
        int n = 0;
        for (const auto& child : level->gameObject()->children()) n += child->name() == name + "(Clone)" && !child->IsPendingDestroy() ? 1 : 0;
        return n;
    }

    engine::Transform* level = nullptr;
    RecordingHitChecks* checks = nullptr;
};

} // namespace fighttest
