/*
 * Runs a title card as a chain: the fade-in's completion starts a coroutine, which waits and fades
 * out, and that completion swaps the two objects.
 */
#include "game/screens/StydioLogo.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiTweens.h"

void StydioLogo::Start() {
    Fade(fromAlpha, toAlpha);
    // Holds a Ref, not `this`, so a completion after the card is destroyed does nothing.
    _tween.OnComplete([self = engine::Ref<StydioLogo>(this)] {
        if (StydioLogo* logo = self.Get()) logo->StartCoroutine(logo->waitAndGoBack());
    });
}

void StydioLogo::Fade(float from, float to) {
    auto* group = GetComponent<engine::CanvasGroup>();
    if (group == nullptr) return;
    group->alpha = from;
    _tween = engine::DOFade(group, to, fadeSeconds);
}

engine::Routine StydioLogo::waitAndGoBack() {
    co_await engine::WaitForSeconds{holdSeconds};
    // Fixed at 1 to 0: fromAlpha and toAlpha shape the fade-in alone.
    Fade(1.0f, 0.0f);
    _tween.OnComplete([self = engine::Ref<StydioLogo>(this)] {
        if (StydioLogo* logo = self.Get()) logo->Done();
    });
}

void StydioLogo::Done() {
    if (engine::GameObject* load = loadObj.Get()) load->SetActive(true);
    gameObject()->SetActive(false);
}
