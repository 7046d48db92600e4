#pragma once
#include <functional>
#include <optional>
#include <string_view>

#include "game/core/services/AnalyticsParams.h"

// The app-event service: every game event with its parameter table. It is initialised by the
// game at its first frame, without waiting for consent.
class IAppEventService {
public:
    using InitCompletion = std::function<void()>;
    // Told when the service covers the game (false) and uncovers it again (true).
    using HideHandler = std::function<void(bool isGameShown)>;

    virtual ~IAppEventService() = default;

    // The completion runs on the main thread once initialisation ended, successful or not.
    virtual void Init(InitCompletion done, HideHandler onHide) = 0;
    [[nodiscard]] virtual bool IsInitialized() const = 0;
    virtual void ActivateApp() = 0;
    // valueToSum: an amount the service adds up across events; empty for none.
    virtual void LogAppEvent(std::string_view name, std::optional<float> valueToSum, const AnalyticsParams& parameters) = 0;
    virtual void SetAdvertiserTrackingEnabled(bool enabled) = 0;
};
