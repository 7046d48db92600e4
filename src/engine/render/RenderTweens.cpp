#include "engine/render/RenderTweens.h"

#include <utility>

#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/tween/Tweens.h"

namespace engine {

Tween DOFieldOfView(Camera* camera, float endValue, float seconds) {
    return Tweens::To(camera, &Camera::fieldOfView, endValue, seconds, "DOFieldOfView");
}

Tween DOColor(Material* material, Color endValue, float seconds) { return DOColor(material, endValue, "_Color", seconds); }

Tween DOColor(Material* material, Color endValue, std::string property, float seconds) {
    if (material == nullptr) {
        Tweens::LogMissingTarget("DOColor");
        return Tween();
    }
    const Ref<Material> ref(material);
    const Color initial = material->GetColor(property);
    return Tweens::To([ref, property, initial] { return ref ? ref->GetColor(property) : initial; },
                      [ref, property](Color value) {
                          if (Material* m = ref.Get()) m->SetColor(property, value);
                      },
                      endValue, seconds)
        .SetTarget(material);
}

Tween DOFloat(Material* material, float endValue, std::string property, float seconds) {
    if (material == nullptr) {
        Tweens::LogMissingTarget("DOFloat");
        return Tween();
    }
    const Ref<Material> ref(material);
    const float initial = material->GetFloat(property);
    return Tweens::To([ref, property, initial] { return ref ? ref->GetFloat(property) : initial; },
                      [ref, property](float value) {
                          if (Material* m = ref.Get()) m->SetFloat(property, value);
                      },
                      endValue, seconds)
        .SetTarget(material);
}

} // namespace engine
