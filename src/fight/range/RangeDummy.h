#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/data/ComponentFields.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

// A dummy target of the range: a red unit that never dies, with a badge on the range's screen
// that stays over it and shows the damage it has taken so far (its TankParamsTV health drop).
class RangeDummy : public engine::Behaviour {
public:
    engine::Ref<engine::RectTransform> badge; // on the range's screen canvas, moved over the dummy
    engine::Ref<engine::Text> label;          // in the badge: the damage taken
    engine::Ref<engine::Camera> viewCamera;   // the camera the badge follows the dummy in
    float labelLift = 2.6f;                   // world units above the dummy's pivot
    ENGINE_COMPONENT(RangeDummy, badge, label, viewCamera, labelLift)

    // Queries
    [[nodiscard]] float DamageTaken() const;

    // Lifecycle
    void Start() override;
    void LateUpdate() override;

private:
    void FollowDummy(engine::RectTransform& rect) const;

    float startHealth = 0.0f;
    int shownDamage = -1; // the whole number the label shows; -1 before the first frame
};
