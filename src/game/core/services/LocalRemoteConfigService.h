#pragma once
#include <map>
#include <optional>
#include <string>

#include "game/core/services/IRemoteConfigService.h"

struct LocalRemoteConfigSettings {
    // The file of remote values inside the data folder: one JSON object, key text to a number,
    // boolean or string.
    std::string valuesFile = "RemoteConfig.json";
    // When set, the values are read from this path instead (a developer setting, not game data).
    std::string valuesPath;
    // Seconds from the fetch request until its answer, as a network round trip would take.
    float fetchDelaySeconds = 0.5f;
};

// The remote-configuration service of this machine: a "fetch" reads the values file after the
// configured delay. No file is a successful fetch of no values, as a real service answers an app
// it holds nothing for; a file that cannot be read or is not a JSON object is a failed fetch
// with an error logged. Activated values last for the process
// only, so every launch starts from the in-code defaults. Timing is measured on the clock of
// GameServices; completions run in Poll.
class LocalRemoteConfigService final : public IRemoteConfigService {
public:
    explicit LocalRemoteConfigService(LocalRemoteConfigSettings settings = {});

    void SetDefaultsAsync(RemoteDefaults defaults, Completion done) override;
    void FetchAsync(std::optional<double> cacheAgeSeconds, FetchCompletion done) override;
    void ActivateAsync(Completion done) override;

    [[nodiscard]] RemoteFetchStatus LastFetchStatus() const override { return lastFetchStatus; }
    [[nodiscard]] std::string LastFetchTime() const override { return lastFetchTime; }
    [[nodiscard]] RemoteValue GetValue(std::string_view key) const override;

    void Poll() override;

private:
    struct PendingFetch {
        double dueSeconds = 0.0; // on the GameServices clock
        FetchCompletion done;
    };

    void FinishFetch(PendingFetch fetch);
    // Fills `fetched` from the values file; false (logged) when the fetch fails.
    bool ReadValues();
    [[nodiscard]] std::string SourceName() const;

    LocalRemoteConfigSettings settings;
    std::map<std::string, std::string, std::less<>> defaults;
    std::map<std::string, std::string, std::less<>> fetched;
    std::map<std::string, std::string, std::less<>> active;
    struct ReadyWork {
        bool activates = false; // fetched values become active when the work completes
        Completion done;
    };
    std::vector<ReadyWork> readyWork; // defaults taken, activations: complete at the next Poll
    std::vector<PendingFetch> pendingFetches;
    RemoteFetchStatus lastFetchStatus = RemoteFetchStatus::Pending;
    std::string lastFetchTime;
};
