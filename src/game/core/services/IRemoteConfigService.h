#pragma once
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/core/services/RemoteValue.h"

enum class RemoteFetchStatus { Success, Failure, Pending };

[[nodiscard]] const char* ToString(RemoteFetchStatus status);

// Key text to the default's text form, in the order the game declares its keys.
using RemoteDefaults = std::vector<std::pair<std::string, std::string>>;

// The remote-configuration service: in-code defaults, a fetch of fresh values, their
// activation, and typed reads of the active values. Every completion runs on the main thread,
// from inside Poll (or from a test's explicit completion), never from a service thread.
class IRemoteConfigService {
public:
    using Completion = std::function<void()>;
    // taskFinished is false when the fetch task ended without finishing (cancelled, torn down).
    using FetchCompletion = std::function<void(bool taskFinished)>;

    virtual ~IRemoteConfigService() = default;

    // Asynchronous operations
    virtual void SetDefaultsAsync(RemoteDefaults defaults, Completion done) = 0;
    // cacheAgeSeconds: how old cached values may be; empty = the service's own default age.
    virtual void FetchAsync(std::optional<double> cacheAgeSeconds, FetchCompletion done) = 0;
    virtual void ActivateAsync(Completion done) = 0;

    // Queries
    [[nodiscard]] virtual RemoteFetchStatus LastFetchStatus() const = 0;
    // Local date and time of the last fetch as text; empty before the first one.
    [[nodiscard]] virtual std::string LastFetchTime() const = 0;
    // The active value of the key, else its default, else an empty value.
    [[nodiscard]] virtual RemoteValue GetValue(std::string_view key) const = 0;

    // Called once a frame on the main thread: completions of finished work run here.
    virtual void Poll() = 0;
};
