#pragma once
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/tween/Tween.h"

namespace engine {

class CanvasGroup;
class Graphic;
class Image;
class RectTransform;

// Tween shortcuts for the UI. Each targets its component, so it dies with it and
// Tweens::Kill(component) finds it; a null component gives a null handle (logged).

// The group's alpha (screen fades, pop-ups).
Tween DOFade(CanvasGroup* group, float endAlpha, float seconds);
// The alpha of an image's, text's or raw image's colour.
Tween DOFade(Graphic* graphic, float endAlpha, float seconds);
// The whole colour of an image, text or raw image (a blink, a tab's tint).
Tween DOColor(Graphic* graphic, Color endValue, float seconds);
// The fill of a Filled image (reload bars, timers); ends are clamped to 0..1.
Tween DOFillAmount(Image* image, float endValue, float seconds);
// The anchored position (hints flying in, labels moving up).
Tween DOAnchorPos(RectTransform* rect, Vector2 endValue, float seconds);

} // namespace engine
