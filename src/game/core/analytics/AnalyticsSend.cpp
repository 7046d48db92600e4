/*
 * Passes game events to up to three services and holds back those that two of them cannot take
 * yet. SendEvent gives the JSON reporter the caller's table at once, then tries the app-event and
 * event analytics services, each with its own pair of queues. Both flush functions run every frame
 * from Update and again before each direct send, so a backlog goes out ahead of the new event.
 * Start begins the app-event service's initialisation, while readiness of the event analytics
 * service is a per-world flag set from outside through SetFirebaseReady.
 */
#include "game/core/analytics/AnalyticsSend.h"

#include <utility>

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Singleton.h"
#include "engine/core/WorldLocal.h"
#include "engine/math/Mathf.h"
#include "game/core/analytics/AppmetricaManager.h"
#include "game/core/profile/MainValues.h"
#include "game/core/services/GameServices.h"
#include "game/core/services/IAppEventService.h"
#include "game/core/services/IEventAnalyticsService.h"

namespace {

struct EventAnalyticsReadiness {
    bool firebaseReady = false;
};

// Gives the service only once it reports itself initialised, so callers need a single null check
// for both "absent" and "not ready".
IAppEventService* ReadyAppEvents() {
    IAppEventService* service = GameServices::AppEvents();
    return service != nullptr && service->IsInitialized() ? service : nullptr;
}

// Can still be null with the flag set, when no event analytics service is registered; events then
// stay queued.
IEventAnalyticsService* ReadyEventAnalytics() {
    return AnalyticsSend::firebaseReady() ? GameServices::EventAnalytics() : nullptr;
}

std::vector<EventParameter> AsTexts(const AnalyticsParams& param) {
    std::vector<EventParameter> parameters;
    parameters.reserve(param.size());
    for (auto& [name, text] : param.ToTexts()) parameters.push_back(EventParameter{std::move(name), std::move(text)});
    return parameters;
}

} // namespace

AnalyticsSend* AnalyticsSend::analytics() { return engine::Singleton<AnalyticsSend>::Get(); }

bool AnalyticsSend::firebaseReady() { return engine::WorldLocal<EventAnalyticsReadiness>().firebaseReady; }

void AnalyticsSend::SetFirebaseReady(bool ready) { engine::WorldLocal<EventAnalyticsReadiness>().firebaseReady = ready; }

void AnalyticsSend::Awake() { (void)engine::Singleton<AnalyticsSend>::ClaimPersistent(*this); }

void AnalyticsSend::Start() {
    // Only the instance holding the singleton starts the service; another copy must not initialise
    // it a second time.
    if (IsInCharge()) InitFB();
}

void AnalyticsSend::Update() {
    if (!IsInCharge()) return;
    FlushAppEventQueues();
    FlushEventAnalyticsQueues();
}

void AnalyticsSend::OnDestroy() { engine::Singleton<AnalyticsSend>::Release(*this); }

void AnalyticsSend::SendEvent(const std::string& message, const AnalyticsParams& param) {
    if (AppmetricaManager* reporter = AppmetricaManager::instance()) reporter->SendEvent(message, param);
    // The common parameters are added now, not at flush time, so a queued event keeps the balance
    // and playtime of the moment it was sent.
    AnalyticsParams withCommon = param;
    if (message != "technical") withCommon = AddGlobalParams(std::move(withCommon));
    // A service that has just become ready gets its backlog first, so events keep their order.
    if (FlushAppEventQueues()) ReadyAppEvents()->LogAppEvent(message, std::nullopt, withCommon);
    else multiMessage.push_back(Message{message, withCommon});
    // A true result means the flush found a ready service, which is why the pointer is used
    // without a null check. The queue branch is the table's last use, so it may be moved there but
    // not in the app-event step above.
    if (FlushEventAnalyticsQueues()) ReadyEventAnalytics()->LogEvent(message, AsTexts(withCommon));
    else multiMessageFire.push_back(Message{message, std::move(withCommon)});
}

void AnalyticsSend::SendEvent(const std::string& message) {
    if (FlushAppEventQueues()) ReadyAppEvents()->LogAppEvent(message, std::nullopt, AnalyticsParams());
    else singleMessage.push_back(message);
    if (FlushEventAnalyticsQueues()) ReadyEventAnalytics()->LogEvent(message, {});
    else singleMessageFire.push_back(message);
}

// A level_count from the caller wins, but soft_balance, payer and playtime overwrite entries of
// the same name. Playtime drops the fraction: a globalTimer of 125.9 gives 125.
AnalyticsParams AnalyticsSend::AddGlobalParams(AnalyticsParams param) {
    const MainValues* profile = MainValues::mv();
    if (profile == nullptr) return param;
    if (!param.Has("level_count")) param.Set("level_count", profile->level_count);
    param.Set("soft_balance", profile->coins)
        .Set("payer", profile->noAds)
        .Set("playtime", engine::Mathf::TruncToInt(profile->globalTimer));
    return param;
}

bool AnalyticsSend::FlushAppEventQueues() {
    IAppEventService* service = ReadyAppEvents();
    if (service == nullptr) return false;
    // std::exchange empties the member before the first call, so an event queued while this loop
    // runs lands in the fresh vector and does not disturb the iteration. Waiting names go out
    // before waiting tables, each queue in its own order.
    for (const std::string& name : std::exchange(singleMessage, {})) service->LogAppEvent(name, std::nullopt, AnalyticsParams());
    for (const Message& m : std::exchange(multiMessage, {})) service->LogAppEvent(m.message, std::nullopt, m.param);
    return true;
}

bool AnalyticsSend::FlushEventAnalyticsQueues() {
    IEventAnalyticsService* service = ReadyEventAnalytics();
    if (service == nullptr) return false;
    for (const std::string& name : std::exchange(singleMessageFire, {})) service->LogEvent(name, {});
    for (const Message& m : std::exchange(multiMessageFire, {})) service->LogEvent(m.message, AsTexts(m.param));
    return true;
}

void AnalyticsSend::InitFB() {
    engine::Debug::Log("Analytics FB");
    IAppEventService* service = GameServices::AppEvents();
    if (service == nullptr) {
        engine::Debug::LogWarning("AnalyticsSend: no app-event service; its events stay queued");
        return;
    }
    if (service->IsInitialized()) {
        // The service may already be running when this component starts; then only the activation
        // is left to do, and no Init callback is needed.
        if (!isFBActivateCalled) service->ActivateApp();
        isFBActivateCalled = true;
        return;
    }
    if (isFBInitCalled) return;
    // Set before Init is called, so a callback that runs at once, or another call of InitFB, finds
    // the flag already raised.
    isFBInitCalled = true;
    // The hide notice needs no answer here: nothing of this component pauses with the game.
    service->Init([self = engine::Ref<AnalyticsSend>(this)] {
        if (AnalyticsSend* sender = self.Get()) sender->InitCallback();
    }, [](bool /*isGameShown*/) {});
}

// The completion does not carry a result, so success is read from IsInitialized. On failure the
// queues are kept, and Update goes on testing the service each frame.
void AnalyticsSend::InitCallback() {
    IAppEventService* service = GameServices::AppEvents();
    if (service == nullptr || !service->IsInitialized()) {
        engine::Debug::LogError("AnalyticsSend: the app-event service failed to initialise; its events stay queued");
        return;
    }
    service->ActivateApp();
    isFBActivateCalled = true;
}
