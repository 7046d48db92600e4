/*
 * Walks the consent flow from its start to the finished callback with a scripted consent platform,
 * checking stored keys, windows and log lines on the way. Start begins the flow and runs the frame
 * after which the platform is initialised. The tests then play the platform's side with Ready,
 * Fail and Dismiss and press the window's button themselves. The GDPR answer is kept under "cons"
 * and the consent screen's under "conscmp", so a test that stores "cons" first goes past the
 * window. Some tests also open the screens from the settings, outside the flow.
 */
#include <gtest/gtest.h>

#include "engine/base/PlayerPrefs.h"
#include "engine/core/Time.h"
#include "game/core/AdsTestSupport.h"
#include "game/core/consent/GDPRWindowController.h"
#include "game/core/consent/SettingsCmpStep.h"
#include "game/core/consent/UserConsentFlowRunner.h"

using adstest::AdsTest;
using Orvane::UserConsentManager;

namespace {

class ConsentFlow : public AdsTest {
protected:
    void Start() {
        // A counter rather than a flag, so that a flow finishing twice would not pass as 1.
        UserConsentManager::Instance().StartFlow([this] { ++finished; });
        Frame(); // the init step waits a frame before it starts the platform
    }

    // Searches by name on each call and gives null when no window is open. Tests can therefore
    // check for its absence too, and do not depend on a pointer to a closed window.
    [[nodiscard]] static Orvane::GDPRWindowController* Window() {
        engine::GameObject* window = engine::GameObject::Find("GDPRWindow(Clone)");
        return window != nullptr ? window->GetComponent<Orvane::GDPRWindowController>() : nullptr;
    }

    // Just the first field varies between tests: it says whether the region requires the consent
    // screen. Both listed services start without consent.
    static CmpReadyStatus Status(bool shouldCollect) {
        return CmpReadyStatus{shouldCollect, {{"t1", "Ad mediation", false}, {"t2", "Analytics", false}}, true, "DE", "BY"};
    }

    int finished = 0;
};

} // namespace

TEST_F(ConsentFlow, StoredGdprAnswerSkipsTheWindow) {
    engine::PlayerPrefs::SetInt("cons", 1);
    Start();
    EXPECT_EQ(platform->initializeCount, 1);
    EXPECT_EQ(platform->rulesetId, "tw-eu-ruleset-01");
    EXPECT_EQ(platform->initTimeoutMs, 10000);
    EXPECT_TRUE(platform->consentMediation);
    EXPECT_EQ(engine::PlayerPrefs::GetString("consver"), "5.4.3");
    EXPECT_EQ(Window(), nullptr);
    EXPECT_EQ(log.Count("[Velmo User Consent Manager] Found GDPR consent, skip the step."), 1);
    EXPECT_EQ(log.Count("[Velmo User Consent Manager] AttStep is skipped!"), 1);
    platform->Ready(Status(false));
    Frame();
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(platform->showCount, 0) << "the region needs no consent screen";
    // No screen was shown, so there is no answer to store.
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("conscmp"));
    // Stays false while the consent screen has not been answered, even though the platform is
    // ready. It turns true after an answer given from the settings.
    EXPECT_FALSE(UserConsentManager::Instance().NeedShowCmpButton());
    EXPECT_TRUE(UserConsentManager::Instance().CmpIsReadyButNotShown());
}

TEST_F(ConsentFlow, AcceptingTheWindowStoresConsentBeforeTheFlowGoesOn) {
    Start();
    Orvane::GDPRWindowController* window = Window();
    ASSERT_NE(window, nullptr);
    ASSERT_NE(window->headerText.Get(), nullptr);
    EXPECT_EQ(window->headerText->text, "Before you play");
    EXPECT_NE(window->descriptionText->text.find("Studio Games uses data"), std::string::npos);
    // The platform is ready before the player has answered, so it is the open window alone that
    // holds back the consent screen.
    platform->Ready(Status(true));
    RunGameSeconds(1.0f);
    EXPECT_EQ(platform->showCount, 0) << "the consent screen waits for the GDPR window";
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("cons"));

    window->acceptButton->Press();
    // Checked before the next frame, so the press itself has to write the key. An answer saved by
    // a later step would be lost if the game closed right after the press.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("cons"), 1);
    Frame();
    EXPECT_EQ(Window(), nullptr);
    EXPECT_EQ(platform->showCount, 1);
    // One service is in this answer, which is why the context holds one consent below, although
    // the platform listed two.
    platform->Dismiss(CmpConsentResponse{{{"t1", "Ad mediation", true}}});
    Frame();
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("conscmp"), 1);
    EXPECT_EQ(UserConsentManager::Instance().Context().CmpConsents.size(), 1u);
    EXPECT_TRUE(UserConsentManager::Instance().GdprConsent());

    // From the settings the window only informs: accepting it changes no key.
    engine::PlayerPrefs::DeleteKey("cons");
    (void)UserConsentManager::Instance().ShowGdprUnityUI(true, "");
    ASSERT_NE(Window(), nullptr);
    Window()->acceptButton->Press();
    Frame();
    EXPECT_EQ(Window(), nullptr);
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("cons"));
}

TEST_F(ConsentFlow, CmpWaitEndsAfter20sOfUnscaledTime) {
    engine::PlayerPrefs::SetInt("cons", 1);
    engine::Time::SetTimeScale(0.0f); // the wait counts real frames, not game time
    Start();
    // The platform never answers in this test. 19.8 s and then 0.4 s more put the checks at about
    // 19.8 s and 20.2 s, on both sides of the limit.
    RunGameSeconds(19.8f);
    EXPECT_EQ(finished, 0);
    RunGameSeconds(0.4f);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(log.Count("CMP step skipped because of timeout. Probably poor internet connection."), 1);
}

TEST_F(ConsentFlow, ASecondSettingsConsentScreenOnlyLogs) {
    engine::PlayerPrefs::SetInt("cons", 1);
    Start();
    // The flow ends without showing the screen, so showCount below counts requests from the
    // settings alone.
    platform->Ready(Status(false));
    Frame();
    UserConsentManager& manager = UserConsentManager::Instance();
    (void)manager.ShowCmpFromSettings();
    (void)manager.ShowCmpFromSettings();
    EXPECT_EQ(platform->showCount, 1);
    EXPECT_EQ(log.Count("Another instance of settings is showing, or preparing to show!"), 1);
    // The answer ends the first request and so allows another. Even an empty answer counts.
    platform->Dismiss(CmpConsentResponse{});
    Frame();
    EXPECT_TRUE(manager.NeedShowCmpButton());
    (void)manager.ShowCmpFromSettings();
    EXPECT_EQ(platform->showCount, 2) << "once answered, the screen can be opened again";
}

// A settings consent screen whose routine is stopped before the answer no longer counts as
// showing, so the next request shows the screen instead of only logging.
TEST_F(ConsentFlow, AStoppedSettingsConsentScreenLetsTheNextOneShow) {
    engine::PlayerPrefs::SetInt("cons", 1);
    Start();
    platform->Ready(Status(false));
    Frame();
    UserConsentManager& manager = UserConsentManager::Instance();
    // The handle is kept because stopping the routine needs it; the other tests can ignore it.
    const engine::RoutineHandle shown = manager.ShowCmpFromSettings();
    ASSERT_TRUE(shown.IsRunning());
    EXPECT_TRUE(Orvane::Steps::SettingsCmpStep::isShowing());
    engine::GameObject* runner = engine::GameObject::Find(Orvane::UserConsentFlowRunner::ObjectName);
    ASSERT_NE(runner, nullptr);
    // The routine runs on the flow's runner object, so it is stopped there. The flag is checked
    // without a frame in between, which means that stopping has to clear it directly.
    runner->GetComponent<Orvane::UserConsentFlowRunner>()->StopCoroutine(shown);
    EXPECT_FALSE(Orvane::Steps::SettingsCmpStep::isShowing());
    (void)manager.ShowCmpFromSettings();
    // One show from the stopped request and one from the new one.
    EXPECT_EQ(platform->showCount, 2);
    EXPECT_EQ(log.Count("Another instance of settings is showing, or preparing to show!"), 0);
}

TEST_F(ConsentFlow, APlatformErrorSkipsTheConsentScreenAtOnce) {
    engine::PlayerPrefs::SetInt("cons", 1);
    Start();
    // Ends the wait within the next frame instead of leaving the player to sit out the 20 s limit.
    platform->Fail("network unreachable");
    Frame();
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(log.Count("CMP initialization error: network unreachable"), 1);
    // A platform that failed does not count as ready, so there is no screen to offer later.
    EXPECT_FALSE(UserConsentManager::Instance().CmpIsReadyButNotShown());
}

TEST_F(ConsentFlow, MissingSettingsFinishTheFlowWithTheStoredConsent) {
    // Has to come before Start, whose call to Instance is the first in this test.
    engine::ContentFolder::SetRoot(root); // a content folder without the consent assets
    Start();
    // The flow must still finish without its settings, otherwise the game would wait for it
    // forever. Nothing is stored under "cons", so the consent reads as false.
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(log.Count("[Velmo User Consent Manager] Can't find User Consent Settings under Resources folder!"), 2);
    EXPECT_FALSE(UserConsentManager::Instance().GdprConsent());
    EXPECT_EQ(platform->initializeCount, 0);
}

TEST_F(ConsentFlow, TheDeviceLanguagePicksTheClosestEntry) {
    struct Case {
        const char* device;
        const char* chosen;
        // True when no entry shares the language part and English is taken instead. A match on the
        // language part alone, such as "hi" with "hi-IN", logs nothing.
        bool logsMissing;
    };
    const Case cases[] = {
        {"de-DE", "de-DE", false},
        {"DE-at", "de-DE", false},  // same language part, other country; case ignored
        {"he-IL", "iw-IL", false},  // the phone's old code for Hebrew
        {"hi", "hi-IN", false},
        {"nl-NL", "en-US", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.device);
        deviceInfo->languageCode = c.device;
        // Drops the current manager, so the next Instance call builds one that reads the language
        // set above. Otherwise the first row's choice would stay for the others.
        UserConsentManager::Shutdown();
        // The log keeps growing over the rows, so the difference is compared and not the total.
        const int missingBefore = log.Count("Can't find language with iso");
        EXPECT_EQ(UserConsentManager::Instance().Localization().currentLanguage, c.chosen);
        EXPECT_EQ(log.Count("Can't find language with iso") - missingBefore, c.logsMissing ? 1 : 0);
    }
}
