#pragma once
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Text;
} // namespace engine

// The full-screen test ad the local ad SDK shows: a countdown on unscaled time (the game clock
// stands still behind the ad), then a close button. Tapping the ad's body counts as a click.
// Runs without a player close it themselves when the countdown ends. The SDK polls its state.
class LocalAdOverlay : public engine::Behaviour {
public:
    // A new overlay above everything; `seconds` until it may be closed.
    static LocalAdOverlay* Create(const std::string& title, float seconds, bool autoClose);

    // State the SDK reads
    [[nodiscard]] bool IsClosed() const { return closed; }
    // The countdown ran out before the ad was closed.
    [[nodiscard]] bool WatchedToEnd() const { return secondsLeft <= 0.0f; }
    // Taps on the ad since the last call.
    [[nodiscard]] int TakeClicks();

    // Commands (the overlay's buttons; tests and scripted runs call them too)
    void Close();
    void ClickAd() { ++pendingClicks; }

    void Update() override;

private:
    void ShowCountdown();

    float secondsLeft = 0.0f; // unscaled seconds until the close button shows
    bool autoClose = false;
    bool closed = false;
    int pendingClicks = 0;
    engine::Ref<engine::Text> countdownText;
    engine::Ref<engine::GameObject> closeButton;
};
