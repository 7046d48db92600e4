#pragma once
#include "engine/core/Component.h"
#include "engine/data/ComponentFields.h"

namespace engine {

class GameObject;

// Fades and switches a whole branch of the UI: its alpha multiplies every graphic below it,
// `interactable` false greys out every selectable below it, and `blocksRaycasts` false lets
// taps pass through the branch. Groups multiply down the hierarchy until one that ignores its
// parents. A disabled group has no effect.
class CanvasGroup final : public Component {
public:
    float alpha = 1.0f; // 0..1; values outside are clamped where used
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;
    ENGINE_COMPONENT(CanvasGroup, alpha, interactable, blocksRaycasts, ignoreParentGroups)

    // What the groups on `object` and above it add up to.
    [[nodiscard]] static float EffectiveAlpha(const GameObject& object);
    [[nodiscard]] static bool AllowsInteraction(const GameObject& object);
    [[nodiscard]] static bool AllowsRaycasts(const GameObject& object);
};

} // namespace engine
