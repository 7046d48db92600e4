#pragma once
#include <string>

#include "game/core/services/AnalyticsParams.h"

class GameManager;
struct MainValues;

// The level-progress reports of GameManager: which parameters each event carries, in which
// order, and the level finish that is left pending in the settings store while the app is in
// the background, so a level abandoned by closing the app is still reported at the next launch.
// It only reports: the level identity it records at a level start (LevelReport) and whether a
// finish is owed are report state; the game state is GameManager's.
class LevelEvents {
public:
    static constexpr const char* pendingFinishKey = "IsNeedSendEventOnStart";
    static constexpr const char* firstTechnicalKey = "FirstTechnicalEnd";

    bool sendFinish = false; // a started level still owes its finishing event
    bool firstTech = true;   // the first scene load of the process is not reported yet

    // Events (each logs and sends nothing without a profile where it needs one)
    static void SendTechnical(const std::string& stepName);
    // The level start of the profile as it now stands; a finish is owed from here on.
    void SendLevelStart(const MainValues& profile);
    void SendWin(const GameManager& manager);
    void SendLose(const GameManager& manager);
    void SendRestart(const GameManager& manager);
    static void SendResultWindow(int multiplier, int money);
    static void SendMainWindow();
    static void SendSoftCurrency(const std::string& cat, const std::string& item, float value);
    static void SendFreeBundleWindow(const std::string& skinName, const std::string& result);
    static void SendUnlock(const std::string& unlockType, const std::string& name);

    // Scene loads: the first one of the process finishes the start-up report; each one sends a
    // finish a closed app left pending and clears it.
    void SendSceneLoaded();

    // Pending finish: written at every pause change while a finish is owed; sent after the
    // next scene load, then cleared.
    void StorePendingFinish(const GameManager& manager) const;
    static void SendPendingFinish();
    // Nothing is pending any more, on disk too.
    static void ClearPendingFinish();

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
