#pragma once
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "engine/data/ComponentFields.h"
#include "game/core/remoteconfig/ABConfigDefaults.h"
#include "game/core/remoteconfig/ABConfigKeys.h"

// Remote tuning values. At creation it gives the remote-configuration service the in-code
// defaults and asks for fresh values; fresh values are activated only when they arrive within
// `fetchTimeout` seconds (on the GameServices clock). Once per launch it decides whether the
// game runs on freshly activated values or on what the service already had, and from that
// decision on each key is read from the service once and then kept for the life of the process,
// so a value can't change in the middle of a level. Before the decision every read returns the
// in-code default and caches nothing. It sits in the first scene and survives scene loads.
class ABConfig : public engine::Behaviour {
public:
    enum class LoadingResultType { FetchedAndActivated = 0, DefaultsSet = 1 };
    using LoadingCallback = std::function<void(LoadingResultType)>;

    // The singleton; null before the first ABConfig wakes and after it is destroyed.
    [[nodiscard]] static ABConfig* Instance();

    // Scene settings
    bool zeroCacheTimeSpan = false; // fetch with a cache age of zero instead of the service's own
    float fetchTimeout = 2.0f;      // seconds after the fetch request in which values may arrive
    ENGINE_COMPONENT(ABConfig, zeroCacheTimeSpan, fetchTimeout)

    // Readers: the key's default before the decision, else its value, fixed at the first read.
    // A value the service can't give as the type (or a non-finite float) is logged on every
    // read and answered with the default, uncached.
    [[nodiscard]] float GetFloat(ABConfigKeys key);
    [[nodiscard]] int GetInt(ABConfigKeys key);
    [[nodiscard]] bool GetBool(ABConfigKeys key);
    [[nodiscard]] std::string GetString(ABConfigKeys key);

    // The callback hears the decision once: at once when it was already made, else when it is.
    void SubscribeToLoadingCompleted(LoadingCallback callback);

    // State
    [[nodiscard]] bool IsDefaultsSet() const { return isDefaultsSet; }
    [[nodiscard]] bool IsFetchedAndActivated() const { return isFetchedAndActivated; }
    [[nodiscard]] std::optional<LoadingResultType> LoadingResult() const { return loadingResult; }
    void DebugAbConfig() {}

    // Lifecycle
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    using Value = ABConfigDefaults::Value;

    void OnDefaultsSet();
    void FetchComplete(bool taskFinished);
    void OnActivated();
    engine::Routine DecideLoading();
    void Decide(LoadingResultType result);
    [[nodiscard]] double SecondsSinceFetchSent() const;
    [[nodiscard]] bool IsInCharge() const { return Instance() == this; }
    // The shared read path: default before the decision, the cached value, or a fresh read.
    template <class T, class Convert> T Read(ABConfigKeys key, std::string_view errorPrefix, Convert convert);
    template <class T> auto& CacheSlot(int index);

    double lastTimeFetchSent = 0.0; // GameServices clock, seconds
    bool isDefaultsSet = false;
    bool isFetchedAndActivated = false;
    std::optional<LoadingResultType> loadingResult;
    std::vector<LoadingCallback> onLoadingCompleted;
    std::array<std::optional<Value>, ABConfigKeyCount> cachedValues{};     // by key index
    std::array<std::optional<std::string>, ABConfigKeyCount> cachedTexts{}; // GetString's, by key index
};

[[nodiscard]] std::string_view ToString(ABConfig::LoadingResultType result);
