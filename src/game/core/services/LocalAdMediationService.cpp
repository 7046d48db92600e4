/*
 * Simulates an ad network on a clock: requests only record due times or queue notices, and Poll
 * works them off in a fixed order: start-up, due loads, queued notices, then the ad on screen.
 * Each format has one Unit, whose ad goes from loading to ready and is used up by Show. A single
 * `showing` covers both formats, so one ad is on screen at a time. Listeners are called from Poll
 * and never from inside Load or Show.
 */
#include "game/core/services/LocalAdMediationService.h"

#include <utility>

#include "engine/base/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "game/core/services/GameServices.h"
#include "game/core/services/IMonotonicClock.h"
#include "game/core/services/LocalAdOverlay.h"

namespace {

constexpr int kNoFillCode = 204;
constexpr int kNotInitialisedCode = -1;
constexpr int kNotReadyCode = -23;

const char* FormatName(AdFormat format) { return format == AdFormat::Interstitial ? "interstitial" : "rewarded"; }

double Now() { return GameServices::Clock().NowSeconds(); }

} // namespace

// `this->` picks the member over the moved-from parameter of the same name. It relies on
// `settings` being declared before `fill`, as members are initialised in that order.
LocalAdMediationService::LocalAdMediationService(LocalAdSettings settings) : settings(std::move(settings)), fill(this->settings.seed) {}

void LocalAdMediationService::Initialize(const std::string& sdkKey, std::function<void()> done) {
    // With an empty key no due time is set and this call's `done` is dropped, so it never runs.
    if (sdkKey.empty()) {
        engine::Debug::LogError("LocalAdMediationService: no SDK key; the SDK stays off and every load fails");
        return;
    }
    initDue = Now() + settings.initLatencySeconds;
    initDone = std::move(done);
}

void LocalAdMediationService::ShowMediationDebugger() {
    engine::Debug::Log("LocalAdMediationService: mediation debugger: network " + settings.networkName + ", fill rate " +
                       std::to_string(settings.fillRate) + ", consent " + (userConsent ? (*userConsent ? "given" : "refused") : "not set"));
}

void LocalAdMediationService::Load(AdFormat format, const std::string& unitId) {
    Unit& unit = UnitOf(format);
    // A load under way is left alone, even when another unit id is asked for, and so is a ready ad
    // of the same id; neither request gets an answer of its own. A ready ad of a different id is
    // given up for the new load.
    if (unit.loadDue || (unit.ready && unit.unitId == unitId)) return;
    unit.unitId = unitId;
    unit.ready = false;
    unit.loadDue = Now() + settings.loadLatencySeconds;
}

bool LocalAdMediationService::IsReady(AdFormat format, const std::string& unitId) const {
    const Unit& unit = UnitOf(format);
    // While an ad shows, neither format counts as ready, so a second Show ends in a DisplayFailed
    // notice instead of a second overlay. The other format's loaded ad is kept and is ready again
    // afterwards.
    return initialized && unit.ready && unit.unitId == unitId && !showing;
}

void LocalAdMediationService::Show(AdFormat format, const std::string& unitId) {
    if (!IsReady(format, unitId)) {
        notices.push_back(Notice{NoticeKind::DisplayFailed, format, unitId});
        return;
    }
    UnitOf(format).ready = false;
    const std::string title = format == AdFormat::Rewarded ? "Rewarded test ad" : "Test ad";
    LocalAdOverlay* overlay = LocalAdOverlay::Create(title, settings.adSeconds, settings.autoClose);
    // The time scale is saved before the next line sets it to 0; in the other order 0 would be
    // saved and the game would stay stopped after the ad.
    showing = Showing{format, unitId, engine::Ref<LocalAdOverlay>(overlay), engine::Time::timeScale()};
    engine::Time::SetTimeScale(0.0f);
    engine::Debug::Log(std::string("LocalAdMediationService: showing a ") + FormatName(format) + " ad");
    notices.push_back(Notice{NoticeKind::Displayed, format, unitId});
    notices.push_back(Notice{NoticeKind::RevenuePaid, format, unitId});
}

void LocalAdMediationService::Poll() {
    const double now = Now();
    // Start-up comes before FinishLoads, so a load due in the same Poll already finds the SDK
    // initialised.
    if (initDue && *initDue <= now) {
        initDue.reset();
        initialized = true;
        engine::Debug::Log("LocalAdMediationService: SDK initialised");
        // The callback is taken out of the member before it runs, so it may call Initialize again
        // without its new callback being lost.
        if (auto done = std::exchange(initDone, {})) done();
    }
    FinishLoads(now);
    // Queued notices go out before the overlay is looked at, so an ad shown between two Polls is
    // reported as displayed before its clicks, reward or closing.
    RaiseQueuedNotices();
    FollowShowing();
}

LocalAdOverlay* LocalAdMediationService::CurrentOverlay() const { return showing ? showing->overlay.Get() : nullptr; }

void LocalAdMediationService::FinishLoads(double now) {
    for (const AdFormat format : {AdFormat::Interstitial, AdFormat::Rewarded}) {
        Unit& unit = UnitOf(format);
        if (!unit.loadDue || *unit.loadDue > now) continue;
        // Cleared before a notice is raised; otherwise a handler that loads again at once would be
        // turned away by Load.
        unit.loadDue.reset();
        if (!initialized) {
            RaiseLoadFailed(format, unit.unitId, AdErrorInfo{kNotInitialisedCode, "SDK not initialised"});
            continue;
        }
        // A draw below the rate fills: at 0.25 a draw of 0.1 gets an ad and one of 0.25 does not.
        // At a rate of 0 no draw can fill.
        if (fill.Range(0.0f, 1.0f) >= settings.fillRate) {
            RaiseLoadFailed(format, unit.unitId, AdErrorInfo{kNoFillCode, "No fill"});
            continue;
        }
        unit.ready = true;
        RaiseLoaded(format, unit.unitId, InfoFor(format, unit.unitId, false));
    }
}

void LocalAdMediationService::RaiseQueuedNotices() {
    // Handlers may show or load again; their notices wait for the next Poll.
    for (const Notice& n : std::exchange(notices, {})) {
        switch (n.kind) {
        case NoticeKind::Displayed: RaiseDisplayed(n.format, n.unitId, InfoFor(n.format, n.unitId, false)); break;
        case NoticeKind::RevenuePaid: RaiseRevenuePaid(n.format, n.unitId, InfoFor(n.format, n.unitId, true)); break;
        case NoticeKind::DisplayFailed:
            RaiseDisplayFailed(n.format, n.unitId, AdErrorInfo{kNotReadyCode, "No ad ready to show"}, InfoFor(n.format, n.unitId, false));
            break;
        }
    }
}

void LocalAdMediationService::FollowShowing() {
    if (!showing) return;
    LocalAdOverlay* overlay = showing->overlay.Get();
    // An overlay that is gone without having closed ends the ad as not watched: no reward, but the
    // time scale is still restored and the hidden notice still sent.
    if (overlay == nullptr) {
        EndShowing(false);
        return;
    }
    // Clicks are passed on before the close is handled, so a tap just before closing is still
    // reported ahead of the hidden notice.
    for (int clicks = overlay->TakeClicks(); clicks > 0; --clicks) RaiseClicked(showing->format, showing->unitId, InfoFor(showing->format, showing->unitId, false));
    if (overlay->IsClosed()) EndShowing(overlay->WatchedToEnd());
}

void LocalAdMediationService::EndShowing(bool watchedToEnd) {
    // The state is moved out and `showing` emptied before a handler runs, so a reward or hidden
    // handler may show another ad at once.
    const Showing ended = std::move(*showing);
    showing.reset();
    engine::Object::Destroy(ended.overlay.Get() != nullptr ? ended.overlay->gameObject() : nullptr);
    // Something else may have changed the scale while the ad showed; that choice stands.
    if (engine::Time::timeScale() == 0.0f) engine::Time::SetTimeScale(ended.savedTimeScale);
    const AdInfo info = InfoFor(ended.format, ended.unitId, false);
    // The reward is raised before the hidden notice, so a listener that acts on hidden already
    // knows whether a reward came.
    if (ended.format == AdFormat::Rewarded && watchedToEnd && settings.grantReward) RaiseReward(ended.unitId, AdReward{"coins", 1}, info);
    RaiseHidden(ended.format, ended.unitId, info);
}

AdInfo LocalAdMediationService::InfoFor(AdFormat format, const std::string& unitId, bool withRevenue) const {
    // Only the RevenuePaid notice asks for the amount, 0.002 by default; the others carry -1, so
    // one impression's revenue isn't reported twice.
    return AdInfo{unitId, std::string(AdFormatText(format)), settings.networkName, withRevenue ? settings.revenuePerImpression : -1.0};
}
