#pragma once
#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/data/ComponentFields.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/CanvasGroup.h"

// The full-screen fade that covers scene changes: alpha 1 of its canvas group hides the screen.
// One fade runs at a time: every call kills the running one without completing it (its callback
// never comes) and starts over from its own start value. Persistent; a later copy removes its
// own object. Durations are on the game clock.
class Fade : public engine::Behaviour {
public:
    static constexpr float FadeSeconds = 0.25f;

    engine::Ref<engine::CanvasGroup> canvasGroup; // full screen

    ENGINE_COMPONENT(Fade, canvasGroup)

    // The fade; null before the first one wakes and after it is destroyed.
    [[nodiscard]] static Fade* Instance();

    // Covers the screen: alpha 0 to 1 over 0.25 s, then `action` when given.
    void CameraFadeIn(std::function<void()> action = {});
    // Reveals the screen: alpha 1 to 0 over 0.25 s, then `action` when given.
    void CameraFadeOut(std::function<void()> action = {});
    // Time 0 sets the alpha at once; otherwise tweens from the current alpha over `time` seconds.
    void SetFade(float value, float time);

    // The running fade; inactive when none runs.
    [[nodiscard]] const engine::Sequence& sequence() const { return sequence_; }

    // Lifecycle
    void Awake() override;
    void OnDestroy() override;

private:
    void Run(float from, float to, float seconds, std::function<void()> action);
    [[nodiscard]] float Alpha() const;
    void SetAlpha(float alpha) const;

    engine::Sequence sequence_;
};
