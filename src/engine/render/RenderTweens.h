#pragma once
#include <string>

#include "engine/math/Color.h"
#include "engine/tween/Tween.h"

namespace engine {

class Camera;
class Material;

// Tween shortcuts for cameras and materials. Each targets its camera or material, so it dies
// with it and Tweens::Kill(target) finds it; a null target gives a null handle (logged).

// The vertical field of view in degrees (the aiming zoom).
Tween DOFieldOfView(Camera* camera, float endValue, float seconds);
// A colour of the material: "_Color" unless a property is named (a burnt look, a blink).
Tween DOColor(Material* material, Color endValue, float seconds);
Tween DOColor(Material* material, Color endValue, std::string property, float seconds);
// A float of the material (a beam's "_Emission").
Tween DOFloat(Material* material, float endValue, std::string property, float seconds);

} // namespace engine
