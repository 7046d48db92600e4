/*
 * Builds tweens that read and write one property of a UI component. The getters and setters
 * written here capture a Ref instead of the raw pointer, so if one runs after its component is
 * gone, it reads the stored starting value or writes nothing. The shortcuts that pass members to
 * Tweens::To leave that handling to it.
 */
#include "engine/ui/UiTweens.h"

#include <string>

#include "engine/base/Log.h"
#include "engine/core/Ref.h"
#include "engine/math/Mathf.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

// The pointer is only compared with null, so one void version serves every component type; on
// false the caller returns an empty Tween.
bool Usable(const void* target, const char* what) {
    if (target != nullptr) return true;
    Debug::LogError(std::string("UiTweens: ") + what + " needs a component; the tween is not made");
    return false;
}

} // namespace

Tween DOFade(CanvasGroup* group, float endAlpha, float seconds) {
    if (!Usable(group, "DOFade")) return Tween();
    const Ref<CanvasGroup> ref(group);
    // Kept for the getter, which still has to return a number once the group is gone.
    const float initial = group->alpha;
    return Tweens::To([ref, initial] { return ref ? ref->alpha : initial; },
                      [ref](float a) {
                          if (CanvasGroup* g = ref.Get()) g->alpha = a;
                      },
                      endAlpha, seconds)
        .SetTarget(group);
}

Tween DOFade(Graphic* graphic, float endAlpha, float seconds) {
    if (!Usable(graphic, "DOFade")) return Tween();
    const Ref<Graphic> ref(graphic);
    const float initial = graphic->color.a;
    return Tweens::To([ref, initial] { return ref ? ref->color.a : initial; },
                      [ref](float a) {
                          // Only alpha is written, so changes made to red, green and blue during
                          // the fade survive.
                          if (Graphic* g = ref.Get()) g->color.a = a;
                      },
                      endAlpha, seconds)
        .SetTarget(graphic);
}

Tween DOColor(Graphic* graphic, Color endValue, float seconds) {
    // A null graphic is passed on to this overload together with the shortcut's name, instead of
    // going through Usable.
    return Tweens::To(graphic, &Graphic::color, endValue, seconds, "DOColor");
}

Tween DOFillAmount(Image* image, float endValue, float seconds) {
    if (!Usable(image, "DOFillAmount")) return Tween();
    const Ref<Image> ref(image);
    const float initial = image->fillAmount;
    return Tweens::To([ref, initial] { return ref ? ref->fillAmount : initial; },
                      [ref](float v) {
                          // Clamped at every step as well as at the end value, since an
                          // overshooting ease can produce 1.1, which is stored as 1.
                          if (Image* i = ref.Get()) i->fillAmount = Mathf::Clamp01(v);
                      },
                      Mathf::Clamp01(endValue), seconds)
        .SetTarget(image);
}

Tween DOAnchorPos(RectTransform* rect, Vector2 endValue, float seconds) {
    if (!Usable(rect, "DOAnchorPos")) return Tween();
    return Tweens::To(rect, &RectTransform::anchoredPosition, &RectTransform::SetAnchoredPosition, endValue, seconds);
}

} // namespace engine
