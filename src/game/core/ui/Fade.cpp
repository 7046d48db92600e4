/*
 * Every timed fade goes through Run, which kills the previous sequence, sets the start alpha at
 * once and tweens to the target. The alpha itself is kept in the canvas group, so SetFade picks up
 * from wherever an interrupted fade left it. SetFade with time 0 builds no sequence.
 */
#include "game/core/ui/Fade.h"

#include "engine/core/Singleton.h"
#include "engine/tween/Tweens.h"

Fade* Fade::Instance() { return engine::Singleton<Fade>::Get(); }

void Fade::Awake() { (void)engine::Singleton<Fade>::ClaimPersistent(*this); }

void Fade::OnDestroy() {
    // A copy that does not hold the singleton leaves here, so its end does not release the real
    // fade.
    if (!engine::Singleton<Fade>::Is(*this)) return;
    sequence_.Kill();
    engine::Singleton<Fade>::Release(*this);
}

void Fade::CameraFadeIn(std::function<void()> action) { Run(0.0f, 1.0f, FadeSeconds, std::move(action)); }

void Fade::CameraFadeOut(std::function<void()> action) { Run(1.0f, 0.0f, FadeSeconds, std::move(action)); }

void Fade::SetFade(float value, float time) {
    if (time == 0.0f) {
        sequence_.Kill();
        SetAlpha(value);
        return;
    }
    Run(Alpha(), value, time, {});
}

void Fade::Run(float from, float to, float seconds, std::function<void()> action) {
    // Kill comes first, or the old tween could overwrite the start alpha.
    sequence_.Kill();
    SetAlpha(from);
    // The closures hold a Ref, so a group destroyed in mid-fade is skipped.
    const engine::Ref<engine::CanvasGroup> group = canvasGroup;
    const engine::Tween alpha = engine::Tweens::To([group, from] { return group ? group->alpha : from; },
                                                   [group](float value) {
                                                       if (group) group->alpha = value;
                                                   },
                                                   to, seconds)
                                    .SetTarget(group.Get());
    sequence_ = engine::Tweens::Sequence().Append(alpha).SetLink(gameObject());
    if (action) sequence_.AppendCallback(std::move(action));
}

float Fade::Alpha() const {
    const engine::CanvasGroup* group = canvasGroup.Get();
    return group != nullptr ? group->alpha : 0.0f;
}

void Fade::SetAlpha(float alpha) const {
    if (engine::CanvasGroup* group = canvasGroup.Get()) group->alpha = alpha;
}
