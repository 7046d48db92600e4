#pragma once

// Makes the start-up scene's service components known to scene files by name: "ABConfig",
// "ABChanger", "TestRemConf", "AnalyticsSend", "AppmetricaManager", "GameManager".
void RegisterServiceComponents();
