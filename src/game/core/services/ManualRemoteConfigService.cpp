/*
 * Each async call parks its completion in a slot, and the matching Complete call empties the slot
 * and runs it. Each operation has one slot, so a second request made before completion replaces
 * the first, whose callback then never runs.
 */
#include "game/core/services/ManualRemoteConfigService.h"

#include <utility>

void ManualRemoteConfigService::SetDefaultsAsync(RemoteDefaults newDefaults, Completion done) {
    defaults = std::move(newDefaults);
    pendingDefaults = std::move(done);
}

void ManualRemoteConfigService::FetchAsync(std::optional<double> cacheAgeSeconds, FetchCompletion done) {
    ++fetchRequests;
    lastCacheAge = cacheAgeSeconds;
    lastFetchStatus = RemoteFetchStatus::Pending;
    pendingFetch = std::move(done);
}

void ManualRemoteConfigService::ActivateAsync(Completion done) {
    ++activateRequests;
    pendingActivate = std::move(done);
}

RemoteValue ManualRemoteConfigService::GetValue(std::string_view key) const {
    ++valueReads;
    if (const auto it = active.find(key); it != active.end()) return RemoteValue(it->second);
    // Defaults are scanned in order and the first match wins; an unknown key gives an empty value.
    for (const auto& [name, text] : defaults) {
        if (name == key) return RemoteValue(text);
    }
    return RemoteValue();
}

bool ManualRemoteConfigService::CompleteSetDefaults() {
    Completion done = std::exchange(pendingDefaults, {});
    if (!done) return false;
    done();
    return true;
}

bool ManualRemoteConfigService::CompleteFetch(RemoteFetchStatus status, bool taskFinished) {
    // Emptying the slot before the call lets the completion request another fetch without losing
    // the new callback.
    FetchCompletion done = std::exchange(pendingFetch, {});
    if (!done) return false;
    lastFetchStatus = status;
    done(taskFinished);
    return true;
}

bool ManualRemoteConfigService::CompleteActivate() {
    Completion done = std::exchange(pendingActivate, {});
    if (!done) return false;
    // Merged before the completion runs, so it already reads the new values through GetValue.
    for (const auto& [key, text] : fetched) active.insert_or_assign(key, text);
    done();
    return true;
}
