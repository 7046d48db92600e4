#pragma once
#include <functional>
#include <optional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/data/ComponentFields.h"
#include "game/core/services/AnalyticsParams.h"

// Builds the events of the JSON analytics service: the campaign ones that AnalyticsSend forwards
// ("level_start", "level_finish", "video_ads_watch") and the base-camp ones the base screens and
// the base fight call directly. A table that lacks a parameter or holds a bad number gives a
// logged fallback ("unknown", empty text or 0) instead of a lost event. It sits in the first scene
// and survives scene loads; a later copy removes its own object.
class AppmetricaManager : public engine::Behaviour {
public:
    // What the fight events read of the enemy squad prepared for the next base fight.
    struct EnemySquadInfo {
        std::string attackType = "Attack"; // "Attack", "Revenge" or "CounterAttack"
        bool strongSquad = false;
    };
    // What the fight finish reads of the road-gate controller of the fight scene.
    struct GateCounts {
        int goodGatesActive = 0;
        int badGatesActive = 0;
    };

    // The reporter; null when none exists (callers then skip their report).
    [[nodiscard]] static AppmetricaManager* instance();

    // The base camp and the fight register where their data is read; without a source the
    // fight events report an "Attack" of medium difficulty and no gates.
    static void SetEnemySquadSource(std::function<EnemySquadInfo()> source);
    // The source returns empty while no road-gate controller exists.
    static void SetGateCountsSource(std::function<std::optional<GateCounts>()> source);

    int fightLevelStart = -1; // level id of the base fight under way; -1 when none
    ENGINE_COMPONENT(AppmetricaManager)

    // Campaign events, from AnalyticsSend: the three listed names are reported, others ignored.
    void SendEvent(const std::string& message, const AnalyticsParams& param);
    void SendStartLevel(const std::string& message, const AnalyticsParams& param);
    void SendFinishLevel(const std::string& message, const AnalyticsParams& param);
    void SendAdsWatch(const std::string& message, const AnalyticsParams& param);

    // Base-camp events
    void SendFightBaseStart(int level);
    void SendFightBaseFinish(bool gameResult);
    void BuildingComplete(const std::string& name);
    void BuildingUpgrade(const std::string& name, int level);

    // Turns the service's sending on and sends what it buffered (the ad start-up, after consent).
    void EnableAnalytics();

    // Lifecycle
    void Awake() override;
    void OnDestroy() override;

private:
    [[nodiscard]] static int CurrentTankId();
    [[nodiscard]] static int GlobalLevel();
    [[nodiscard]] static int FightCount();
};
