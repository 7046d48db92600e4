/*
 * Keeps three key-to-text maps: defaults from code, values of the last fetch, and active values. A
 * fetch fills the second, an activation merges it into the third, and GetValue looks in the active
 * map first and then in the defaults. The async calls queue their completions and Poll runs them,
 * so nothing completes unless Poll is called. Fetched values stay invisible to GetValue until an
 * activation completes.
 */
#include "game/core/services/LocalRemoteConfigService.h"

#include <filesystem>
#include <utility>

#include "engine/base/DataFolder.h"
#include "engine/base/DateTime.h"
#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "engine/base/WallClock.h"
#include "engine/base/WholeFile.h"
#include "game/core/services/GameServices.h"
#include "game/core/services/IMonotonicClock.h"

namespace {

// A values file is a handful of keys; anything far larger is not one.
constexpr std::uintmax_t kMaxValuesFileBytes = 1u << 20;

std::string LocalDateTimeNow() { return engine::WallClock::Now().ToText(engine::DateTime::kSortableFormat); }

// Converts a JSON scalar to the text a RemoteValue holds: true becomes "true", 5 becomes "5".
// Null, arrays and objects give nullopt, which makes ReadValues skip the key.
std::optional<std::string> ValueText(const engine::Json& value) {
    if (value.is_string()) return value.get<std::string>();
    if (value.is_boolean()) return value.get<bool>() ? "true" : "false";
    if (value.is_number()) return value.dump();
    return std::nullopt;
}

} // namespace

LocalRemoteConfigService::LocalRemoteConfigService(LocalRemoteConfigSettings settings) : settings(std::move(settings)) {}

void LocalRemoteConfigService::SetDefaultsAsync(RemoteDefaults newDefaults, Completion done) {
    // The new set replaces the old one at once; only the completion waits for Poll. A repeated key
    // keeps its last text.
    defaults.clear();
    for (auto& [key, text] : newDefaults) defaults.insert_or_assign(std::move(key), std::move(text));
    readyWork.push_back(ReadyWork{false, std::move(done)});
}

void LocalRemoteConfigService::FetchAsync(std::optional<double> /*cacheAgeSeconds*/, FetchCompletion done) {
    // Every fetch reads the file afresh: there is no cache to age.
    lastFetchStatus = RemoteFetchStatus::Pending;
    // With the clock at 10.0 and the default delay of 0.5, the fetch is due from 10.5 on.
    const double due = GameServices::Clock().NowSeconds() + settings.fetchDelaySeconds;
    pendingFetches.push_back(PendingFetch{due, std::move(done)});
}

void LocalRemoteConfigService::ActivateAsync(Completion done) {
    readyWork.push_back(ReadyWork{true, std::move(done)});
}

RemoteValue LocalRemoteConfigService::GetValue(std::string_view key) const {
    if (const auto it = active.find(key); it != active.end()) return RemoteValue(it->second);
    if (const auto it = defaults.find(key); it != defaults.end()) return RemoteValue(it->second);
    return RemoteValue();
}

void LocalRemoteConfigService::Poll() {
    // Completions may start new work; take the lists first so that work waits for the next Poll.
    std::vector<ReadyWork> ready = std::exchange(readyWork, {});
    for (ReadyWork& work : ready) {
        if (work.activates) {
            // Merges over the active values: a key absent from the latest fetch keeps its earlier
            // active value.
            for (const auto& [key, text] : fetched) active.insert_or_assign(key, text);
        }
        if (work.done) work.done();
    }
    const double now = GameServices::Clock().NowSeconds();
    std::vector<PendingFetch> due;
    // Due fetches move to a local list before their completions run, since a completion may call
    // FetchAsync and grow pendingFetches during the walk.
    std::erase_if(pendingFetches, [&](PendingFetch& fetch) {
        if (fetch.dueSeconds > now) return false;
        due.push_back(std::move(fetch));
        return true;
    });
    for (PendingFetch& fetch : due) FinishFetch(std::move(fetch));
}

void LocalRemoteConfigService::FinishFetch(PendingFetch fetch) {
    lastFetchTime = LocalDateTimeNow();
    // Cleared first, so a failed fetch leaves nothing for a later activation to merge.
    fetched.clear();
    lastFetchStatus = ReadValues() ? RemoteFetchStatus::Success : RemoteFetchStatus::Failure;
    // The completion gets true even when reading failed; the result is in lastFetchStatus, which
    // is set before the call.
    if (fetch.done) fetch.done(true);
}

bool LocalRemoteConfigService::ReadValues() {
    const bool ownPath = !settings.valuesPath.empty();
    const engine::FileRead read = ownPath ? engine::ReadWholeFileOrError(settings.valuesPath, kMaxValuesFileBytes)
                                          : engine::DataFolder::Read(settings.valuesFile, kMaxValuesFileBytes);
    // A service that holds no values for the app answers with success and nothing in it. A path
    // that was set on purpose but names nothing is a mistake worth telling.
    if (read.outcome == engine::FileReadOutcome::Missing && !ownPath) return true;
    // A missing file gets this far only when valuesPath is set.
    if (!read.ok()) {
        engine::Debug::LogError("LocalRemoteConfigService: " + SourceName() + " cannot be read (" + read.error + "); fetch failed");
        return false;
    }
    const engine::JsonParseResult parsed = engine::ParseJsonText(read.bytes);
    if (!parsed.ok || !parsed.json.is_object()) {
        engine::Debug::LogError("LocalRemoteConfigService: " + SourceName() + " is not a JSON object of values (" +
                                (parsed.ok ? std::string("wrong shape") : parsed.error) + "); fetch failed");
        return false;
    }
    for (const auto& [key, value] : parsed.json.items()) {
        if (const std::optional<std::string> valueText = ValueText(value)) fetched.insert_or_assign(key, *valueText);
        else engine::Debug::LogWarning("LocalRemoteConfigService: " + SourceName() + ": \"" + key + "\" is not a number, boolean or string; skipped");
    }
    return true;
}

std::string LocalRemoteConfigService::SourceName() const {
    return settings.valuesPath.empty() ? settings.valuesFile : settings.valuesPath;
}
