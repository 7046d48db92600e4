/*
 * Reads remote tuning values through a typed, cached path and runs the startup sequence that
 * decides when those values may be used. Awake hands the defaults to the service, OnDefaultsSet
 * asks for a fetch, FetchComplete checks its outcome and time, and OnActivated publishes the
 * result. Alongside that chain DecideLoading watches the clock each frame, so a decision also
 * falls when a callback fails or never comes. Both routes set loadingResult, which Read tests
 * before it asks the service or its cache.
 */
#include "game/core/remoteconfig/ABConfig.h"

#include <charconv>
#include <cmath>
#include <utility>

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Singleton.h"
#include "game/core/services/GameServices.h"
#include "game/core/services/IMonotonicClock.h"
#include "game/core/services/IRemoteConfigService.h"
#include "game/core/services/RemoteValue.h"

namespace {

// Point as decimal separator on every device: from_chars ignores the locale.
RemoteRead<float> ParseInvariantFloat(const std::string& text) {
    std::string_view number = TrimBlanks(text);
    if (!number.empty() && number.front() == '+') number.remove_prefix(1);
    float value = 0.0f;
    const auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), value);
    const std::string quoted = "\"" + text + "\"";
    // The end check refuses text that parses only in part: "1,5" stops at the comma after reading
    // 1, so it fails instead of passing as 1.
    if (number.empty() || ec == std::errc::invalid_argument || end != number.data() + number.size()) {
        return RemoteRead<float>::Fail(quoted + " is not a decimal number");
    }
    // An overflow such as "1e39" leaves value at 0, so the error code has to be tested; "inf" and
    // "nan" parse without an error and are caught by isfinite.
    if (ec == std::errc::result_out_of_range || !std::isfinite(value)) {
        return RemoteRead<float>::Fail(quoted + " is not a finite float");
    }
    return RemoteRead<float>::Ok(value);
}

template <class T> const char* KindName() {
    if constexpr (std::is_same_v<T, float>) return "float";
    else if constexpr (std::is_same_v<T, int>) return "int";
    else if constexpr (std::is_same_v<T, bool>) return "bool";
    else return "string";
}

// The lambda takes v by value so that decltype(v) is the plain type; with a reference every
// alternative would fall through to "string".
const char* ValueTypeName(const ABConfigDefaults::Value& value) {
    return std::visit([](auto v) { return KindName<decltype(v)>(); }, value);
}

// The key's default as the reader's type; converted when a reader of another type asks.
template <class T> T DefaultAs(ABConfigKeys key) {
    const ABConfigDefaults::Value value = ABConfigDefaults::Default(key);
    // A mismatched reader gets a plain cast: tank_reload, 1.89, is 1 as an int and true as a bool,
    // while GetString gives "1.89". A key outside the enumeration has the default false, so it
    // reads as 0 or "false".
    if constexpr (std::is_same_v<T, std::string>) return ABConfigDefaults::ToRemoteText(value);
    else return std::visit([](auto v) { return static_cast<T>(v); }, value);
}

// Any key has a text form, so GetString serves every key.
template <class T> bool HoldsType(const ABConfigDefaults::Value& value) {
    if constexpr (std::is_same_v<T, std::string>) return true;
    else return std::holds_alternative<T>(value);
}

// std::get can't throw here: Read refuses a T that differs from the type of the key's default
// before it touches the slot, so a slot only ever holds the key's own type.
template <class T> T ReadCached(const ABConfigDefaults::Value& value) { return std::get<T>(value); }
template <class T> T ReadCached(const std::string& text) { return text; }

} // namespace

std::string_view ToString(ABConfig::LoadingResultType result) {
    return result == ABConfig::LoadingResultType::FetchedAndActivated ? "FetchedAndActivated" : "DefaultsSet";
}

ABConfig* ABConfig::Instance() { return engine::Singleton<ABConfig>::Get(); }

// Only the instance that wins the claim talks to the service. A duplicate returns here, and the
// IsInCharge tests in Start and Update keep it idle after that.
void ABConfig::Awake() {
    if (!engine::Singleton<ABConfig>::ClaimPersistent(*this, engine::DuplicateRemoval::Component)) {
        engine::Debug::LogError("ABConfig: a second ABConfig on '" + name() + "' removes itself; the first stays in charge");
        return;
    }
    // Starts the window even if no fetch is ever sent. Without a service, DecideLoading still
    // measures from here and settles on DefaultsSet after fetchTimeout.
    lastTimeFetchSent = GameServices::Clock().NowSeconds();
    IRemoteConfigService* service = GameServices::RemoteConfig();
    if (service == nullptr) {
        engine::Debug::LogWarning("ABConfig: no remote-configuration service; the in-code defaults stay in use");
        return;
    }
    RemoteDefaults defaults;
    for (const auto& [keyText, value] : ABConfigDefaults::GetDefaultValues()) defaults.emplace_back(keyText, ABConfigDefaults::ToRemoteText(value));
    // The callback holds a Ref, not this, because the component may be gone by the time the
    // service answers.
    service->SetDefaultsAsync(std::move(defaults), [self = engine::Ref<ABConfig>(this)] {
        if (ABConfig* config = self.Get()) config->OnDefaultsSet();
    });
}

void ABConfig::Start() {
    if (IsInCharge()) StartCoroutine(DecideLoading());
}

void ABConfig::Update() {
    if (!IsInCharge()) return;
    if (IRemoteConfigService* service = GameServices::RemoteConfig()) service->Poll();
}

void ABConfig::OnDestroy() { engine::Singleton<ABConfig>::Release(*this); }

void ABConfig::OnDefaultsSet() {
    IRemoteConfigService* service = GameServices::RemoteConfig();
    isDefaultsSet = true;
    if (service == nullptr) return;
    const std::optional<double> cacheAge = zeroCacheTimeSpan ? std::optional<double>(0.0) : std::nullopt;
    service->FetchAsync(cacheAge, [self = engine::Ref<ABConfig>(this)](bool taskFinished) {
        if (ABConfig* config = self.Get()) config->FetchComplete(taskFinished);
    });
    // Moves the start of the window from Awake to the request. With a timeout of 2 seconds,
    // defaults set after 0.5 seconds leave the values until 2.5.
    lastTimeFetchSent = GameServices::Clock().NowSeconds();
}

// An early return on any failure makes no decision of its own; loadingResult stays as it is and
// DecideLoading settles the matter at the timeout.
void ABConfig::FetchComplete(bool taskFinished) {
    IRemoteConfigService* service = GameServices::RemoteConfig();
    if (!taskFinished || service == nullptr) {
        engine::Debug::LogError("Retrieval hasn't finished.");
        return;
    }
    const RemoteFetchStatus status = service->LastFetchStatus();
    if (status != RemoteFetchStatus::Success) {
        engine::Debug::LogError(std::string("FetchComplete was unsuccessful\nLastFetchStatus: ") + ToString(status));
        return;
    }
    // Values that come later than the window would change the game under a player who has
    // already started on the old ones.
    if (SecondsSinceFetchSent() >= fetchTimeout) return;
    service->ActivateAsync([self = engine::Ref<ABConfig>(this)] {
        if (ABConfig* config = self.Get()) config->OnActivated();
    });
}

// The result is stored before the callbacks run, because a callback that reads a key would
// otherwise still get the in-code default from Read.
void ABConfig::OnActivated() {
    isFetchedAndActivated = true;
    loadingResult = LoadingResultType::FetchedAndActivated;
    // Taking the list out first empties it, so no callback is called a second time by Decide, and
    // the loop runs over a vector that nothing else can change.
    std::vector<LoadingCallback> waiting = std::exchange(onLoadingCompleted, {});
    for (LoadingCallback& callback : waiting) callback(LoadingResultType::FetchedAndActivated);
    const IRemoteConfigService* service = GameServices::RemoteConfig();
    const std::string fetchTime = service ? service->LastFetchTime() : std::string();
    engine::Debug::Log("Remote data loaded and ready for use. Last fetch time " + fetchTime + ".");
}

// Polls once per frame until one of the two outcomes holds, then ends.
engine::Routine ABConfig::DecideLoading() {
    co_await engine::NextFrame{};
    for (;;) {
        // Tested before the timeout, so values activated in the same frame in which the window
        // closes still count as fetched.
        if (isFetchedAndActivated) {
            Decide(LoadingResultType::FetchedAndActivated);
            co_return;
        }
        if (SecondsSinceFetchSent() >= fetchTimeout) {
            Decide(LoadingResultType::DefaultsSet);
            co_return;
        }
        co_await engine::NextFrame{};
    }
}

// After OnActivated the list is already empty, and this only stores the same result again. On the
// timeout route it is the call that informs the subscribers.
void ABConfig::Decide(LoadingResultType result) {
    loadingResult = result;
    std::vector<LoadingCallback> waiting = std::exchange(onLoadingCompleted, {});
    for (LoadingCallback& callback : waiting) callback(result);
}

double ABConfig::SecondsSinceFetchSent() const { return GameServices::Clock().NowSeconds() - lastTimeFetchSent; }

// An empty function is dropped, since calling it later would throw. Once a decision exists the
// callback runs inside this call, so the caller must be ready for it before subscribing.
void ABConfig::SubscribeToLoadingCompleted(LoadingCallback callback) {
    if (!callback) return;
    if (loadingResult) {
        callback(*loadingResult);
        return;
    }
    onLoadingCompleted.push_back(std::move(callback));
}

// Texts have their own table because Value has no string alternative. A key read with both
// GetFloat and GetString therefore fills two slots, each from its own read of the service.
template <class T> auto& ABConfig::CacheSlot(int index) {
    if constexpr (std::is_same_v<T, std::string>) return cachedTexts[static_cast<std::size_t>(index)];
    else return cachedValues[static_cast<std::size_t>(index)];
}

// The order of the checks matters: key range, decision, type, cache, service. Each failing step
// answers with the default and leaves the slot empty, so a later read tries again.
template <class T, class Convert> T ABConfig::Read(ABConfigKeys key, std::string_view errorPrefix, Convert convert) {
    const int index = static_cast<int>(key);
    const std::string_view keyText = ToString(key);
    // An empty text means the index lies outside the tables, so this check must stay ahead of
    // CacheSlot, which indexes without one.
    if (keyText.empty()) {
        engine::Debug::LogError(std::string(errorPrefix) + "unknown key " + std::to_string(index));
        return DefaultAs<T>(key);
    }
    if (!loadingResult) return DefaultAs<T>(key);
    const ABConfigDefaults::Value defaultValue = ABConfigDefaults::Default(key);
    if (!HoldsType<T>(defaultValue)) {
        engine::Debug::LogError(std::string(errorPrefix) + std::string(keyText) + " is a " + ValueTypeName(defaultValue) +
                                " key, not a " + KindName<T>() + " key");
        return DefaultAs<T>(key);
    }
    auto& cached = CacheSlot<T>(index);
    if (cached) return ReadCached<T>(*cached);
    const IRemoteConfigService* service = GameServices::RemoteConfig();
    if (service == nullptr) return DefaultAs<T>(key);
    const RemoteRead<T> read = convert(service->GetValue(keyText));
    if (!read.value) {
        engine::Debug::LogError(std::string(errorPrefix) + read.error + " (" + std::string(keyText) + ")");
        return DefaultAs<T>(key);
    }
    // Reached only after a successful conversion; from here on the slot answers and the service is
    // no longer asked for this key and reader.
    cached = *read.value;
    return *read.value;
}

float ABConfig::GetFloat(ABConfigKeys key) {
    return Read<float>(key, "AB GetFloat error:", [](const RemoteValue& v) { return ParseInvariantFloat(v.StringValue()); });
}

// A value beyond the int range wraps instead of failing: 4294967301, which is 2^32 + 5, reads as
// 5, and 3000000000 reads as -1294967296.
int ABConfig::GetInt(ABConfigKeys key) {
    return Read<int>(key, "AB GetInt error:", [](const RemoteValue& v) {
        const RemoteRead<std::int64_t> read = v.LongValue();
        if (!read.value) return RemoteRead<int>::Fail(read.error);
        // The service hands out 64 bits; the game keeps the low 32.
        return RemoteRead<int>::Ok(static_cast<int>(static_cast<std::uint32_t>(*read.value)));
    });
}

bool ABConfig::GetBool(ABConfigKeys key) {
    return Read<bool>(key, "AB GetBool error:", [](const RemoteValue& v) { return v.BooleanValue(); });
}

std::string ABConfig::GetString(ABConfigKeys key) {
    return Read<std::string>(key, "AB GetString error:", [](const RemoteValue& v) { return RemoteRead<std::string>::Ok(v.StringValue()); });
}
