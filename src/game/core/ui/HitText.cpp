/*
 * The text starts invisible at scale 0 and sits idle until HitTextFly places it, turns it and
 * plays one sequence that ends by destroying the object. Start sets a separate timer that removes
 * the object in any case.
 */
#include "game/core/ui/HitText.h"

#include <string>

#include "engine/base/Random.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/core/level/IAimingCamera.h"

void HitText::Awake() { transform()->SetLocalScale(engine::Vector3::zero); }

void HitText::Start() { Destroy(gameObject(), LifeSeconds); }

void HitText::HitTextFly(int value) {
    const engine::Camera* camera = IAimingCamera::CurrentMainCamera();
    if (camera == nullptr) {
        Destroy(gameObject());
        return;
    }
    engine::Transform* self = transform();
    const float dx = engine::Random::Range(-Scatter, Scatter);
    const float dz = engine::Random::Range(-Scatter, Scatter);
    // With the default upValue, a hit at height 2 starts the text at 3.5 and ends it at 7.5.
    const engine::Vector3 at = self->position() + engine::Vector3(dx, RiseAtStart, dz);
    self->SetPosition(at);
    if (engine::Text* text = hitValue.Get()) text->text = std::to_string(value);
    const engine::Vector3 view = at - camera->transform()->position();
    // Forward points from the camera to the text; a zero vector would give no direction.
    if (view.sqrMagnitude() > 0.0f) self->SetForward(view);

    const engine::Ref<engine::CanvasGroup> group = canvasGroup;
    const engine::Tween fade = engine::Tweens::To([group] { return group ? group->alpha : 0.0f; },
                                                  [group](float alpha) {
                                                      if (group) group->alpha = alpha;
                                                  },
                                                  0.0f, FadeSeconds);
    const engine::Ref<engine::GameObject> object = gameObject();
    // Pop and rise start together and the longer rise ends at 1.0 s; the hold lasts to 1.7 s and
    // the fade to 2.0 s, half of LifeSeconds.
    engine::Tweens::Sequence()
        .Append(engine::DOScale(self, 1.0f, PopSeconds).SetEase(engine::Ease::OutBack))
        .Join(engine::DOMoveY(self, at.y + upValue, RiseSeconds))
        .AppendInterval(HoldSeconds)
        .Append(fade)
        .AppendCallback([object] { Destroy(object.Get()); })
        .SetLink(gameObject());
}
