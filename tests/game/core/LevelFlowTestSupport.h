#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "game/core/ServicesTestSupport.h"
#include "game/core/analytics/AnalyticsSend.h"
#include "game/core/level/GameManager.h"
#include "game/core/level/IContinueShoot.h"
#include "game/core/level/IEnemyTankGun.h"
#include "game/core/level/IRobotHealth.h"
#include "game/core/level/LevelFlow.h"
#include "game/core/level/RecordingLevelHud.h"

namespace levelflowtest {

// An enemy of any kind as the game core sees it: it continues, reports its health, and its gun
// answers the fire scheduler as the test sets it.
class TestEnemy final : public engine::Behaviour, public IContinueShoot, public IEnemyTankGun, public IRobotHealth {
public:
    void ContinueShoot() override { ++continues; }
    [[nodiscard]] float LastFire() const override { return lastFire; }
    [[nodiscard]] bool IsBoss() const override { return boss; }
    bool Shoot() override {
        shotOrder.push_back(gameObject()->name());
        ++shots;
        return firesWhenAsked;
    }
    [[nodiscard]] float Health() const override { return health; }

    float lastFire = -100.0f;
    bool boss = false;
    bool firesWhenAsked = true;
    float health = 10.0f;
    int continues = 0;
    int shots = 0;
    static inline std::vector<std::string> shotOrder; // names of the tanks asked to shoot, in order
};

// What the game core told the level through its events, as the HUD and the aiming camera hear it.
class LevelWatch {
public:
    LevelWatch()
        : gameState(GameManager::GameStateChanged(), [this](GameManager::GameState state) { states.push_back(state); }),
          enemyCount(LevelFlow::EnemyCountChanged(), [this] { ++enemyCountChanges; }),
          winPause(LevelFlow::WinPauseStarted(), [this] { ++winPauses; }) {}
    LevelWatch(const LevelWatch&) = delete;
    LevelWatch& operator=(const LevelWatch&) = delete;

    std::vector<GameManager::GameState> states; // every new state, in order
    int enemyCountChanges = 0;
    int winPauses = 0;

private:
    engine::ScopedSubscription gameState;
    engine::ScopedSubscription enemyCount;
    engine::ScopedSubscription winPause;
};

// A world with the first scene's game manager and analytics sender on a profile, the app-event
// service recording, and helpers to register enemies.
class LevelFlowTest : public servicestest::ServicesTest {
protected:
    void SetUpWorld() override {
        ServicesTest::SetUpWorld();
        appEvents = GameServices::Install(std::make_unique<RecordingAppEventService>());
    }

    void SetUp() override {
        ServicesTest::SetUp();
        profile = &UseProfile();
        auto* core = engine::GameObject::Create("Core");
        core->AddComponent<AnalyticsSend>();
        manager = core->AddComponent<GameManager>();
        Frame();
        appEvents->FinishInit(true);
        TestEnemy::shotOrder.clear();
    }

    // An enemy object registered in `registry`.
    TestEnemy* AddEnemy(GameManager::Registry& registry, const std::string& name = "Enemy") {
        auto* object = engine::GameObject::Create(name);
        registry.emplace_back(object);
        return object->AddComponent<TestEnemy>();
    }

    RecordingLevelHud* AddHud() { return engine::GameObject::Create("HUD")->AddComponent<RecordingLevelHud>(); }

    // Every event of that name the app-event service received.
    [[nodiscard]] std::vector<const RecordingAppEventService::Event*> Events(const std::string& name) const {
        std::vector<const RecordingAppEventService::Event*> found;
        for (const auto& e : appEvents->events) {
            if (e.name == name) found.push_back(&e);
        }
        return found;
    }

    [[nodiscard]] static std::string Text(const RecordingAppEventService::Event& event, const std::string& key) {
        const AnalyticsValue* value = event.parameters.Find(key);
        return value != nullptr ? AnalyticsValueText(*value) : std::string("<absent>");
    }

    // Registers an empty scene under the build index; loading it counts in `loads`.
    void AddScene(const std::string& name, int buildIndex) {
        engine::SceneManager::RegisterScene(engine::SceneInfo{name, buildIndex, "", [this, buildIndex](engine::Scene) {
                                                                 loadedScenes.push_back(buildIndex);
                                                                 return true;
                                                             }});
    }

    RecordingAppEventService* appEvents = nullptr;
    MainValues* profile = nullptr;
    GameManager* manager = nullptr;
    std::vector<int> loadedScenes;
};

} // namespace levelflowtest
