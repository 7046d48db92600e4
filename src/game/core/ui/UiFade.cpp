/*
 * Both fades can be started from code or by their registered names, and both run through the
 * canvas group found in Awake. Before that, or without a group, they do nothing.
 */
#include "game/core/ui/UiFade.h"

#include "engine/tween/Tweens.h"

UiFade::UiFade() {
    RegisterOperation("FadeIn", [this] { FadeIn(); });
    RegisterOperation("FadeOut", [this] { FadeOut(); });
}

void UiFade::Awake() { canvasFade = GetComponent<engine::CanvasGroup>(); }

void UiFade::FadeIn() { Run(0.0f, 1.0f); }

void UiFade::FadeOut() { Run(1.0f, 0.0f); }

void UiFade::Run(float from, float to) {
    engine::CanvasGroup* group = canvasFade.Get();
    if (group == nullptr) return;
    // A fade started while the other runs would fight it for the alpha every frame.
    engine::Tweens::Kill(group);
    group->alpha = from;
    const engine::Ref<engine::CanvasGroup> ref = canvasFade;
    // SetTarget below tags the tween with the group; the Kill above finds a running fade by that
    // tag.
    engine::Tweens::To([ref, from] { return ref ? ref->alpha : from; },
                       [ref](float value) {
                           if (ref) ref->alpha = value;
                       },
                       to, FadeSeconds)
        .SetTarget(group);
}
