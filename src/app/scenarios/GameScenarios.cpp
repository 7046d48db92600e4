/*
 * Builds each scenario declared in GameScenarios.h and adds it to ScenarioRegistry. A new factory
 * needs both its declaration there and a line here, or it stays out of the registry.
 */
#include "app/scenarios/GameScenarios.h"

// The one list of the game's scenarios: `tankwar --list-scenarios` prints it and ctest runs each
// of them.
void RegisterGameScenarios() {
    ScenarioRegistry::Add(BootScenario());
    ScenarioRegistry::Add(FirstLevelToBaseScenario());
    ScenarioRegistry::Add(SecondStartInBaseScenario());
    ScenarioRegistry::Add(HealthBarsScenario());
    ScenarioRegistry::Add(ConsentAcceptedAnalyticsScenario());
    ScenarioRegistry::Add(ConsentDeclinedAnalyticsScenario());
    ScenarioRegistry::Add(EnemyShotsScenario());
    ScenarioRegistry::Add(HeroShotsScenario());
    ScenarioRegistry::Add(HeroSpecialShotsScenario());
    ScenarioRegistry::Add(AimFromCoverScenario());
    ScenarioRegistry::Add(LevelHudLoopScenario());
    ScenarioRegistry::Add(RateUsAtLevelTenScenario());
    ScenarioRegistry::Add(HelicopterFlightScenario());
    // Shares its helpers with the flight scenario above, but each factory creates its own Pilot,
    // so neither sees the other's progress.
    ScenarioRegistry::Add(HelicopterCrashAndContinueScenario());
    ScenarioRegistry::Add(PlaneLevelScenario());
    ScenarioRegistry::Add(InfantryLevelScenario());
    ScenarioRegistry::Add(LoseOutOfCoverScenario());
    ScenarioRegistry::Add(DroneFlightsScenario());
    ScenarioRegistry::Add(StaticDefencesScenario());
    ScenarioRegistry::Add(MechLevelScenario());
    ScenarioRegistry::Add(RobotLevelScenario());
    // Called with its default argument, so the registered loop judges the payments; the variant
    // that plays on regardless is not added here.
    ScenarioRegistry::Add(RewardAndDefeatLoopScenario());
    ScenarioRegistry::Add(AutoplayScenario());
    ScenarioRegistry::Add(MapTemplateViewScenario());
    ScenarioRegistry::Add(TopViewRangeScenario());
    ScenarioRegistry::Add(ScreensScenario());
    ScenarioRegistry::Add(StoppedMidSaveScenario());
}
