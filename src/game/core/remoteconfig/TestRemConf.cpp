/*
 * Reads one remote value and puts it on screen and in the log at three moments: at start, on the
 * loading decision and on request. All three go through Show, which needs a live ABConfig.
 */
#include "game/core/remoteconfig/TestRemConf.h"

#include "engine/base/Log.h"
#include "engine/core/Ref.h"
#include "game/core/remoteconfig/ABConfig.h"
#include "game/core/services/AnalyticsParams.h"

TestRemConf::TestRemConf() { RegisterOperation("PrintTestValue", [this] { PrintTestValue(); }); }

void TestRemConf::Start() {
    ABConfig* config = ABConfig::Instance();
    if (config == nullptr) {
        engine::Debug::LogWarning("TestRemConf: no ABConfig in this run; nothing to show");
        return;
    }
    // Read ahead of subscribing, so before the decision this logs the in-code default, "100", and
    // the callback below then shows the value in force after it.
    const std::string shown = Show();
    engine::Debug::Log("Remote Test text from start " + shown + " " + (config->IsFetchedAndActivated() ? "True" : "False"));
    // If the decision has already been made, the callback runs before this call returns.
    config->SubscribeToLoadingCompleted([self = engine::Ref<TestRemConf>(this)](ABConfig::LoadingResultType result) {
        TestRemConf* test = self.Get();
        if (test == nullptr) return;
        engine::Debug::Log("Remote " + std::string(ToString(result)) + " callback info");
        test->Show();
        engine::Debug::Log("Remote Test text from collback");
    });
}

void TestRemConf::PrintTestValue() {
    if (ABConfig::Instance() == nullptr) return;
    engine::Debug::Log("Remote Test text from repeat " + Show());
}

// Uses the ABConfig instance without a null check; Start and PrintTestValue test it first, and the
// callback is called by the ABConfig itself.
std::string TestRemConf::Show() {
    testValue = ABConfig::Instance()->GetFloat(ABConfigKeys::testValue);
    std::string shown = AnalyticsValueText(testValue);
    if (engine::Text* text = testText.Get()) text->text = shown;
    return shown;
}
