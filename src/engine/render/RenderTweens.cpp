/*
 * Builds tweens from a getter, a setter and an end value. Camera tweens use a pointer to the
 * field, while the material shortcuts share one template that takes a pair of named-property
 * accessors.
 */
#include "engine/render/RenderTweens.h"

#include <utility>

#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/tween/Tweens.h"

namespace engine {
namespace {

// A named value of a material, read and written through the material's accessors and a weak
// handle, so a tween outliving its material does nothing.
template <class T>
Tween MaterialTween(Material* material, std::string property, T endValue, float seconds, T (Material::*get)(std::string_view) const,
                    void (Material::*set)(std::string_view, T), const char* what) {
    // Tested first because the starting value is read through the pointer below.
    if (material == nullptr) {
        Tweens::LogMissingTarget(what);
        return Tween();
    }
    const Ref<Material> ref(material);
    // Read once when the tween is made. The getter returns the live value while the material
    // exists and falls back to this one afterwards, so it still has something to return.
    const T initial = (material->*get)(property);
    // The lambdas hold their own copies of the handle and property name, as they run long after
    // this call has returned.
    return Tweens::To([ref, property, initial, get] { return ref ? (ref.Get()->*get)(property) : initial; },
                      [ref, property, set](T value) {
                          if (Material* m = ref.Get()) (m->*set)(property, value);
                      },
                      endValue, seconds)
        .SetTarget(material);
}

} // namespace

Tween DOFieldOfView(Camera* camera, float endValue, float seconds) {
    return Tweens::To(camera, &Camera::fieldOfView, endValue, seconds, "DOFieldOfView");
}

Tween DOColor(Material* material, Color endValue, float seconds) { return DOColor(material, endValue, "_Color", seconds); }

Tween DOColor(Material* material, Color endValue, std::string property, float seconds) {
    return MaterialTween<Color>(material, std::move(property), endValue, seconds, &Material::GetColor, &Material::SetColor, "DOColor");
}

Tween DOFloat(Material* material, float endValue, std::string property, float seconds) {
    return MaterialTween<float>(material, std::move(property), endValue, seconds, &Material::GetFloat, &Material::SetFloat, "DOFloat");
}

} // namespace engine
