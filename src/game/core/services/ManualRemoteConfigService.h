#pragma once
#include <map>
#include <optional>
#include <string>

#include "game/core/services/IRemoteConfigService.h"

// Test double: records what the game asked for and completes each operation only when the test
// says so, synchronously inside the Complete call.
class ManualRemoteConfigService final : public IRemoteConfigService {
public:
    void SetDefaultsAsync(RemoteDefaults defaults, Completion done) override;
    void FetchAsync(std::optional<double> cacheAgeSeconds, FetchCompletion done) override;
    void ActivateAsync(Completion done) override;

    [[nodiscard]] RemoteFetchStatus LastFetchStatus() const override { return lastFetchStatus; }
    [[nodiscard]] std::string LastFetchTime() const override { return fetchTime; }
    [[nodiscard]] RemoteValue GetValue(std::string_view key) const override;
    void Poll() override {}

    // Test controls. Each Complete call is ignored (returns false) when nothing waits for it.
    bool CompleteSetDefaults();
    bool CompleteFetch(RemoteFetchStatus status, bool taskFinished = true);
    bool CompleteActivate();
    // Staged by a fetch; active once an activation completes.
    void SetFetchedValue(const std::string& key, std::string text) { fetched.insert_or_assign(key, std::move(text)); }
    void SetActiveValue(const std::string& key, std::string text) { active.insert_or_assign(key, std::move(text)); }
    void SetFetchTime(std::string text) { fetchTime = std::move(text); }

    // What the game asked for
    RemoteDefaults defaults;
    int fetchRequests = 0;
    int activateRequests = 0;
    mutable int valueReads = 0; // GetValue calls, to prove a cached key is not read again
    std::optional<double> lastCacheAge;

private:
    Completion pendingDefaults;
    FetchCompletion pendingFetch;
    Completion pendingActivate;
    std::map<std::string, std::string, std::less<>> fetched;
    std::map<std::string, std::string, std::less<>> active;
    RemoteFetchStatus lastFetchStatus = RemoteFetchStatus::Pending;
    std::string fetchTime = "2024-01-01 00:00:00";
};
