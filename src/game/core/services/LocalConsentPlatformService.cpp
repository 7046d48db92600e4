/*
 * Plays out a consent flow whose callbacks run from Poll, not inside the call that asked.
 * Initialize records a due time and an outcome for Poll to deliver, and ShowFirstLayer puts up a
 * screen whose answer Poll picks up. PlayerPrefs holds that answer as a single yes or no for all
 * services, and StoredConsents rebuilds the list from it each time.
 */
#include "game/core/services/LocalConsentPlatformService.h"

#include <utility>

#include "engine/base/Connectivity.h"
#include "engine/base/Log.h"
#include "engine/base/PlayerPrefs.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/core/services/GameServices.h"
#include "game/core/services/IEventAnalyticsService.h"
#include "game/core/services/IMonotonicClock.h"
#include "game/core/services/LocalConsentScreen.h"

namespace {

double Now() { return GameServices::Clock().NowSeconds(); }

} // namespace

LocalConsentPlatformService::LocalConsentPlatformService(LocalConsentPlatformSettings settings) : settings(std::move(settings)) {}

void LocalConsentPlatformService::Initialize(ReadyCallback onReady, ErrorCallback onError) {
    // A repeated call during or after a successful start-up is dropped along with its callbacks.
    // After a failure neither condition holds, so a retry goes through.
    if (initialized || pendingInit) return;
    PendingInit init{Now() + settings.initLatencySeconds, settings.initError, std::move(onReady), std::move(onError)};
    if (init.error.empty() && rulesetId.empty()) init.error = "no ruleset id set";
    // The first error found wins: the configured one, then a missing ruleset id, then no network.
    // Only the last moves the due time, by default from 1 s to 10000 / 1000.0 = 10 s. The network
    // is checked just here, so a connection that returns during the wait doesn't change the
    // outcome.
    if (init.error.empty() && engine::Connectivity::internetReachability() == engine::NetworkReachability::NotReachable) {
        init.due = Now() + initTimeoutMs / 1000.0;
        init.error = "initialization timed out: no network";
    }
    pendingInit = std::move(init);
}

void LocalConsentPlatformService::ShowFirstLayer(DismissCallback onDismiss) {
    if (!initialized || screen) {
        // Nothing to show: the caller still hears back, with the answers as they stand.
        engine::Debug::LogWarning("LocalConsentPlatformService: the consent screen can't be shown now; answering with the stored consents");
        // The consents are captured now, so a ClearUserConsent before the next Poll doesn't alter
        // this answer.
        ready.push_back([onDismiss = std::move(onDismiss), consents = StoredConsents()] {
            if (onDismiss) onDismiss(CmpConsentResponse{consents});
        });
        return;
    }
    onScreenDismissed = std::move(onDismiss);
    screen = LocalConsentScreen::Create(ConsentAutoAnswerSetting::Current());
}

void LocalConsentPlatformService::ClearUserConsent(std::function<void()> onSuccess, ErrorCallback /*onError*/) {
    engine::PlayerPrefs::DeleteKey(answerKey);
    engine::PlayerPrefs::Save();
    ready.push_back([onSuccess = std::move(onSuccess)] {
        if (onSuccess) onSuccess();
    });
}

void LocalConsentPlatformService::Poll() {
    // The list is swapped out first, so a callback that queues another answer doesn't change the
    // list being walked; the new answer waits for the next Poll.
    for (auto& answer : std::exchange(ready, {})) answer();
    if (pendingInit && pendingInit->due <= Now()) FinishInit();
    if (LocalConsentScreen* shown = screen.Get()) {
        if (const std::optional<bool> answer = shown->Answer()) FinishScreen(*answer);
    }
}

void LocalConsentPlatformService::FinishInit() {
    PendingInit init = std::move(*pendingInit);
    // Cleared before the callbacks, so an error handler may call Initialize again at once.
    pendingInit.reset();
    if (!init.error.empty()) {
        if (init.onError) init.onError(init.error);
        return;
    }
    initialized = true;
    const bool answered = engine::PlayerPrefs::HasKey(answerKey);
    // A stored refusal counts as answered too, since HasKey looks for the key and not its value.
    const CmpReadyStatus status{settings.shouldCollectConsent && !answered, StoredConsents(), settings.bannerRequired,
                                settings.countryCode, settings.regionCode};
    if (init.onReady) init.onReady(status);
}

void LocalConsentPlatformService::FinishScreen(bool acceptAll) {
    engine::Object::Destroy(screen->gameObject());
    screen.Reset();
    // Must come before StoredConsents, which reads the answer back; otherwise the response would
    // carry the previous one.
    engine::PlayerPrefs::SetInt(answerKey, acceptAll ? 1 : 0);
    engine::PlayerPrefs::Save();
    const CmpConsentResponse response{StoredConsents()};
    if (consentMediationOn) {
        CmpMediationNotice notice;
        for (const CmpServiceConsent& consent : response.consents) notice.applied.push_back({consent.name, consent.templateId, true});
        // Analytics gets its consent before the notice and the dismiss callback, so code run by
        // either finds it already passed on.
        MediateToSdks(response.consents);
        RaiseConsentMediation(notice);
    }
    // Taken out before the call, so the callback may open the screen again and leave a new
    // callback in its place.
    if (auto dismissed = std::exchange(onScreenDismissed, {})) dismissed(response);
}

void LocalConsentPlatformService::MediateToSdks(const std::vector<CmpServiceConsent>& consents) {
    IEventAnalyticsService* analytics = GameServices::EventAnalytics();
    if (analytics == nullptr) return;
    for (const CmpServiceConsent& consent : consents) {
        if (consent.templateId == localEventAnalyticsTemplateId) analytics->SetConsent(consent.status);
    }
}

std::vector<CmpServiceConsent> LocalConsentPlatformService::StoredConsents() const {
    // With no stored answer the default of 0 reads as refused, for every service in the list.
    const bool allowed = engine::PlayerPrefs::GetInt(answerKey, 0) == 1;
    std::vector<CmpServiceConsent> consents = settings.services;
    for (CmpServiceConsent& consent : consents) consent.status = allowed;
    return consents;
}
