/*
 * Runs the ads against recording and scripted doubles, so a test drives the SDK answers by hand
 * and reads back what the ads sent. SetUp places the process-wide pieces first and then hands over
 * to the base fixture, which calls back into SetUpWorld for the settings and services. Each
 * Install returns a plain pointer that the fixture keeps as its handle on that double. Tests set a
 * profile, then call MakeAdsUnit or StartedAds, and step time with Frame or RunGameSeconds.
 */
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Connectivity.h"
#include "engine/base/FakeDeviceInfo.h"
#include "engine/base/SystemInfo.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/data/ContentFolder.h"
#include "engine/render/RenderAssetFiles.h"
#include "engine/ui/UiComponents.h"
#include "game/core/ServicesTestSupport.h"
#include "game/core/ads/AdsUnit.h"
#include "game/core/analytics/AnalyticsSend.h"
#include "game/core/consent/UserConsentManager.h"
#include "game/core/level/CoreComponents.h"
#include "game/core/services/AdServices.h"
#include "game/core/services/GameSettings.h"
#include "game/core/services/RecordingAttributionService.h"
#include "game/core/services/RecordingSecondAdService.h"
#include "game/core/services/ScriptedAdMediationService.h"
#include "game/core/services/ScriptedConsentPlatformService.h"
#include "game/core/services/ScriptedEventAnalyticsSetup.h"

namespace adstest {

// A services test with the game's content and settings, the ad and consent doubles installed,
// and the app-event service ready, so every event the ads send is seen at once.
class AdsTest : public servicestest::ServicesTest {
protected:
    // The base SetUp comes last because it calls the virtual SetUpWorld, so content root,
    // components, device and connectivity are in place before the settings and services are.
    void SetUp() override {
        engine::ContentFolder::SetRoot(std::filesystem::path(TANK_SOURCE_DIR) / "content");
        engine::RegisterUiComponents();
        engine::RenderAssetFiles::Register();
        RegisterCoreComponents();
        auto device = std::make_unique<engine::FakeDeviceInfo>();
        // Taken before the move, which leaves `device` empty; SystemInfo owns the object from then
        // on.
        deviceInfo = device.get();
        engine::SystemInfo::SetCurrent(std::move(device));
        engine::Connectivity::SetCurrent(std::make_unique<engine::ScriptedConnectivity>());
        ServicesTest::SetUp();
    }

    // Runs from SetUp and again from every NewWorld, so the handles below are pointed at fresh
    // doubles for each world. If the settings fail to load, the assertion leaves this method early
    // and the handles after it are not set.
    void SetUpWorld() override {
        ServicesTest::SetUpWorld();
        ASSERT_TRUE(GameSettings::Load(std::filesystem::path(TANK_SOURCE_DIR) / "content/settings/GameSettings.json"));
        appEvents = GameServices::Install(std::make_unique<RecordingAppEventService>());
        eventAnalytics = GameServices::Install(std::make_unique<RecordingEventAnalyticsService>());
        attribution = GameServices::Install(std::make_unique<RecordingAttributionService>());
        mediation = AdServices::Install(std::make_unique<ScriptedAdMediationService>());
        secondAds = AdServices::Install(std::make_unique<RecordingSecondAdService>());
        analyticsSetup = AdServices::Install(std::make_unique<ScriptedEventAnalyticsSetup>());
        platform = AdServices::Install(std::make_unique<ScriptedConsentPlatformService>());
    }

    // The machine's devices and the run's settings are not the world's: they go back by hand.
    void TearDown() override {
        // The world goes first, while the device, connectivity and content root it ran with are
        // still set.
        ServicesTest::TearDown();
        ConsentAutoAnswerSetting::Set(ConsentAutoAnswer::Off);
        engine::SystemInfo::SetCurrent(nullptr);
        engine::Connectivity::SetCurrent(nullptr);
        engine::ContentFolder::SetRoot({});
    }

    // The start-up singletons the ads talk to, with the app-event service ready.
    AdsUnit& MakeAdsUnit() {
        auto* object = engine::GameObject::Create("Ads");
        sender = object->AddComponent<AnalyticsSend>();
        AdsUnit* unit = object->AddComponent<AdsUnit>();
        // Gives both components one step before the app-event service reports that it is ready.
        Frame();
        appEvents->FinishInit(true);
        return *unit;
    }

    // The ads with their SDKs started and both units set up, as after the consent flow.
    AdsUnit& StartedAds() {
        AdsUnit& ads = MakeAdsUnit();
        // With no pause a single frame is enough to set the units up, so each of the two formats
        // has already asked for its first ad on return.
        ads.StartLoadAds(0.0f);
        Frame();
        return ads;
    }

    // Rounds to the nearest whole frame of 1/60 s: 0.2 s gives 12.5, cut to 12 frames. Without the
    // added half, a product just under a whole number would lose a frame.
    void RunGameSeconds(float seconds) {
        const int frames = static_cast<int>(seconds * 60.0f + 0.5f);
        for (int i = 0; i < frames; ++i) Frame();
    }

    // Exact name matches in the order recorded, or an empty list. The pointers lead into the
    // service's own list, so they must not outlive the world.
    [[nodiscard]] std::vector<const RecordingAppEventService::Event*> Events(const std::string& name) const {
        std::vector<const RecordingAppEventService::Event*> found;
        for (const auto& e : appEvents->events) {
            if (e.name == name) found.push_back(&e);
        }
        return found;
    }

    // A missing key gives a marker text, so a comparison fails readably and differs from a
    // parameter that is present but empty.
    [[nodiscard]] static std::string Text(const RecordingAppEventService::Event& event, const std::string& key) {
        const AnalyticsValue* value = event.parameters.Find(key);
        return value != nullptr ? AnalyticsValueText(*value) : std::string("<absent>");
    }

    // None of these pointers own anything. This one is set once per test, while the service
    // handles change with each world.
    engine::FakeDeviceInfo* deviceInfo = nullptr;
    RecordingAppEventService* appEvents = nullptr;
    RecordingEventAnalyticsService* eventAnalytics = nullptr;
    RecordingAttributionService* attribution = nullptr;
    ScriptedAdMediationService* mediation = nullptr;
    RecordingSecondAdService* secondAds = nullptr;
    ScriptedEventAnalyticsSetup* analyticsSetup = nullptr;
    ScriptedConsentPlatformService* platform = nullptr;
    // Null until MakeAdsUnit; after NewWorld it is stale until MakeAdsUnit runs again.
    AnalyticsSend* sender = nullptr;
};

} // namespace adstest
