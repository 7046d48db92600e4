#pragma once
#include <string>

#include "game/core/services/AnalyticsParams.h"

class GameManager;
struct MainValues;

// The level-progress analytics of GameManager: which parameters each event carries, in which
// order, and the level finish that is left pending in the settings store while the app is in
// the background, so a level abandoned by closing the app is still reported at the next launch.
class LevelEvents {
public:
    static constexpr const char* pendingFinishKey = "IsNeedSendEventOnStart";
    static constexpr const char* firstTechnicalKey = "FirstTechnicalEnd";

    // Events (each logs and sends nothing without a profile where it needs one)
    static void SendTechnical(const std::string& stepName);
    static void SendLevelStart(GameManager& manager);
    static void SendWin(GameManager& manager);
    static void SendLose(GameManager& manager);
    static void SendRestart(GameManager& manager);
    static void SendResultWindow(int multiplier, int money);
    static void SendMainWindow(const GameManager& manager);
    static void SendSoftCurrency(const std::string& cat, const std::string& item, float value);
    static void SendFreeBundleWindow(const std::string& skinName, const std::string& result);
    static void SendUnlock(const std::string& unlockType, const std::string& name);
    [[nodiscard]] static AnalyticsParams AddGlobalParams(AnalyticsParams param);

    // Pending finish: written at every pause change while a finish is owed; sent after the
    // next scene load, then cleared.
    static void StorePendingFinish(const GameManager& manager);
    static void SendPendingFinish();

    // Measures
    // Game-clock seconds since the level started, halves to even.
    [[nodiscard]] static int Time(const GameManager& manager);
    // Percent of the level's enemies gone, halves to even; 0 for a level without enemies.
    [[nodiscard]] static int Progress(int maxEnemysOnLevel, int enemiesLeft);

private:
    static AnalyticsParams& AddLevelIdentity(AnalyticsParams& param, const MainValues& profile);
    static void AddFinishMeasures(AnalyticsParams& param, const GameManager& manager, const MainValues& profile);
    [[nodiscard]] static std::string SkinName(const MainValues& profile);
    [[nodiscard]] static const MainValues* ProfileFor(const char* event);
    static void Send(const std::string& name, const AnalyticsParams& param);
};
