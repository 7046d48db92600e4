#pragma once

#include "engine/core/Component.h"
#include "engine/data/ComponentFields.h"
#include "engine/math/Color.h"

namespace engine {

enum class LightType { Directional, Point, Spot };
enum class LightShadows { None, Hard, Soft };

// A light of the scene. Directional lights shine along their object's forward axis; point
// and spot lights reach `range` units. Whether shadows are drawn also depends on the quality
// setting (QualitySettings::shadows).
class Light final : public Component {
public:
    LightType type = LightType::Directional;
    Color color = Color::white;
    float intensity = 1.0f;
    float range = 10.0f;     // units, point and spot lights
    float spotAngle = 30.0f; // degrees across the cone
    LightShadows shadows = LightShadows::None;
    float shadowStrength = 1.0f; // 0..1
    int cullingMask = -1;    // layers it lights
    ENGINE_COMPONENT(Light, type, color, intensity, range, spotAngle, shadows, shadowStrength, cullingMask)

    void OnEnable() override;
    void OnDisable() override;
};

} // namespace engine
