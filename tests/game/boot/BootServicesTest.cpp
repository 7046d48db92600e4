#include <gtest/gtest.h>

#include "engine/base/PlayerPrefs.h"
#include "game/boot/GameBoot.h"
#include "game/core/ServicesTestSupport.h"
#include "game/core/analytics/AppMetricaActivator.h"
#include "game/core/services/ConsentAutoAnswer.h"
#include "game/core/services/IJsonAnalyticsService.h"

using BootServices = servicestest::ContentServicesTest;

// The app's boot activates the JSON analytics service before the first scene: what the start-up
// reports waits in its buffer until the ads turn sending on, instead of being dropped.
TEST_F(BootServices, TheBootActivatesTheJsonAnalyticsServiceWithItsSendingOff) {
    ASSERT_TRUE(GameBoot::Boot());
    IJsonAnalyticsService* json = GameServices::JsonAnalytics();
    ASSERT_NE(json, nullptr);
    EXPECT_TRUE(engine::PlayerPrefs::HasKey(AppMetricaActivator::firstActivationKey));

    json->ReportEvent("level_start", R"({"level_number":1,"time":0,"tank_id":1})");
    EXPECT_EQ(log.Count("reported before activation; dropped"), 0);
    EXPECT_EQ(FileText(root / "analytics.jsonl").find("json_analytics"), std::string::npos) << "sending is off until consent";
    json->SetDataSendingEnabled(true);
    json->SendEventsBuffer();
    EXPECT_NE(FileText(root / "analytics.jsonl").find(R"("service":"json_analytics","name":"level_start")"), std::string::npos);
    ConsentAutoAnswerSetting::Set(ConsentAutoAnswer::Off);
}
