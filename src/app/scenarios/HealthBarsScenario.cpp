#include "app/scenarios/GameScenarios.h"

#include <memory>
#include <string>
#include <vector>

#include "app/scenarios/ScenarioSupport.h"
#include "app/scenarios/ScriptedAim.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "game/core/level/GameManager.h"
#include "game/core/services/ConsentAutoAnswer.h"
#include "game/ground/enemies/EnemyTank.h"
#include "game/hero/level/HealthBarBeh.h"
#include "game/hero/level/SomeHelper.h"

namespace {

constexpr int barHealth = 60;
constexpr int barStartHealth = 100;
constexpr float barFraction = 0.6f;
constexpr int framesAfterHits = 30;       // the orange bars are still on their way down
constexpr int fightFramesBeforeHits = 10; // the fight's HUD is up

struct HealthBarTrace {
    int fightFrames = 0;
    int framesSinceHits = -1; // -1: not hit yet
};

std::vector<engine::Transform*> EnemyHealthBars() {
    std::vector<engine::Transform*> bars;
    const engine::GameObject* enemies = engine::GameObject::Find("Enemies");
    if (enemies == nullptr) return bars;
    for (const auto& enemy : enemies->children()) {
        if (engine::Transform* bar = enemy->transform()->Find(EnemyTank::healthBarName)) bars.push_back(bar);
    }
    return bars;
}

HealthBarBeh* HudHealthBar() {
    const engine::GameObject* bar = engine::GameObject::Find("Health Bar");
    return bar != nullptr ? bar->GetComponent<HealthBarBeh>() : nullptr;
}

bool HitBarsAndHold(HealthBarTrace& trace) {
    if (trace.framesSinceHits >= 0) return ++trace.framesSinceHits >= framesAfterHits;
    if (scenarios::ActiveBuildIndex() != scenarios::firstLevelScene || GameManager::gameState() != GameManager::GameState::InGame) return false;
    if (++trace.fightFrames < fightFramesBeforeHits) return false;
    for (engine::Transform* bar : EnemyHealthBars()) {
        (void)SomeHelper::ShowHealthBar(bar->Find("HP_O"), bar->Find("HP_R"), barHealth, barStartHealth, bar->gameObject(), {}, {});
    }
    if (HealthBarBeh* hud = HudHealthBar()) hud->SetValue(barFraction, true);
    trace.framesSinceHits = 0;
    return false;
}

ScenarioResult Check() {
    const std::vector<engine::Transform*> bars = EnemyHealthBars();
    if (bars.size() != 3) return {false, "level 1 shows " + std::to_string(bars.size()) + " enemy health bars, not 3"};
    for (const engine::Transform* bar : bars) {
        const engine::Transform* red = bar->Find("HP_R");
        const engine::Transform* orange = bar->Find("HP_O");
        if (!bar->gameObject()->activeInHierarchy() || red == nullptr || orange == nullptr) return {false, "a hit enemy's bar is not shown whole"};
        const float redX = red->localScale().x;
        const float orangeX = orange->localScale().x;
        if (redX != barFraction || orangeX <= barFraction || orangeX >= 1.0f)
            return {false, "a bar shows red " + std::to_string(redX) + " and orange " + std::to_string(orangeX)};
    }
    const HealthBarBeh* hud = HudHealthBar();
    const engine::RectTransform* fill = hud != nullptr && hud->fillImg ? hud->fillImg->rectTransform() : nullptr;
    if (fill == nullptr || hud->initWidth <= 0.0f) return {false, "the HUD has no health bar with a fill"};
    if (fill->rect().width != hud->initWidth * barFraction) return {false, "the HUD fill does not show 0.6 of its width"};
    return {true, "three enemy bars at 0.6 with their orange bars sliding, the HUD bar at 0.6"};
}

} // namespace

// Level 1's fight starts at the shoot button; its stand-in enemies take a hit from 100 to 60 on their world bars and the HUD bar drops
// to 0.6; the run holds half a second while the orange bars slide (with --screenshot, the bars
// are in the picture).
Scenario HealthBarsScenario() {
    const auto trace = std::make_shared<HealthBarTrace>();
    Scenario scenario;
    scenario.name = "health_bars";
    scenario.description = "boots into level 1, starts the fight with a finger held on the shoot button, hits every stand-in enemy's health bar from 100 to 60 and the HUD bar to 0.6, and holds "
                           "half a second while the orange bars slide (with --screenshot, the bars are in the picture)";
    scenario.prepare = [](const std::filesystem::path&) { ConsentAutoAnswerSetting::Set(ConsentAutoAnswer::Accept); };
    // A finger held on the shoot button starts the fight, where the HUD shows the hero's bar, and
    // keeps the tank peeking out without a shot.
    scenario.script = [](engine::ScriptedInput& input) {
        input.PressWhen(
            &scenarios::FirstLevelLobbyShown,
            [] { return scenarios::ScreenPointOf(scenarios::shootButtonName); });
    };
    scenario.done = [trace] { return HitBarsAndHold(*trace); };
    scenario.maxSeconds = 30.0f;
    scenario.check = [](engine::World&, const std::filesystem::path&) { return Check(); };
    return scenario;
}
