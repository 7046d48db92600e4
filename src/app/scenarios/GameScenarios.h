#pragma once
#include "app/Scenario.h"

// The game's scenarios, one flow per file.
[[nodiscard]] Scenario BootScenario();
[[nodiscard]] Scenario FirstLevelToBaseScenario();
[[nodiscard]] Scenario SecondStartInBaseScenario();
[[nodiscard]] Scenario HealthBarsScenario();
[[nodiscard]] Scenario ConsentAcceptedAnalyticsScenario();
[[nodiscard]] Scenario ConsentDeclinedAnalyticsScenario();
[[nodiscard]] Scenario EnemyShotsScenario();
[[nodiscard]] Scenario HeroShotsScenario();
[[nodiscard]] Scenario HeroSpecialShotsScenario();
[[nodiscard]] Scenario AimFromCoverScenario();
[[nodiscard]] Scenario LevelHudLoopScenario();
[[nodiscard]] Scenario RateUsAtLevelTenScenario();
[[nodiscard]] Scenario HelicopterFlightScenario();
[[nodiscard]] Scenario HelicopterCrashAndContinueScenario();
[[nodiscard]] Scenario PlaneLevelScenario();
[[nodiscard]] Scenario InfantryLevelScenario();
[[nodiscard]] Scenario LoseOutOfCoverScenario();
[[nodiscard]] Scenario DroneFlightsScenario();
[[nodiscard]] Scenario StaticDefencesScenario();
[[nodiscard]] Scenario MechLevelScenario();
[[nodiscard]] Scenario RobotLevelScenario();
// With `checkPayments` false the loop plays on whatever the payments come to (a profile whose
// counters sit at the edges of int saturates them), and no payment is judged.
[[nodiscard]] Scenario RewardAndDefeatLoopScenario(bool checkPayments = true);
[[nodiscard]] Scenario AutoplayScenario();
[[nodiscard]] Scenario MapTemplateViewScenario();
[[nodiscard]] Scenario TopViewRangeScenario();
[[nodiscard]] Scenario ScreensScenario();
[[nodiscard]] Scenario StoppedMidSaveScenario();
