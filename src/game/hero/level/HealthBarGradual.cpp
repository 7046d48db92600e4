#include "game/hero/level/HealthBarGradual.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/hero/level/SomeHelper.h"

namespace {

constexpr float kFadeDelaySeconds = 0.4f;

} // namespace

void HealthBarGradual::Awake() { FindBars(); }

// A bar that starts hidden wakes only when it is first shown, so the owner may reach it first.
void HealthBarGradual::FindBars() {
    if (!_red) _red = transform()->Find("HP_R");
    if (!_orange) _orange = transform()->Find("HP_O");
}

void HealthBarGradual::Init(engine::Component* enemy, bool isBoss, bool defence) {
    _enemy = enemy;
    if (isBoss || defence) return;
    if (engine::Transform* icon = transform()->Find("Icon")) Destroy(icon->gameObject());
}

void HealthBarGradual::PlayDamageEffect() {
    FindBars();
    if (engine::Transform* orange = _orange.Get(); orange != nullptr && _red) orange->SetLocalScale(_red->localScale());
    gameObject()->SetActive(true);
    StopAllCoroutines();
    StartCoroutine(Fade());
}

// The routine is this component's own, so it stops with it and never outlives `this`.
engine::Routine HealthBarGradual::Fade() {
    co_await engine::WaitForSeconds{kFadeDelaySeconds};
    for (float left = _timeToHide; left > 0.0f;) {
        left -= engine::Time::deltaTime();
        SomeHelper::StepOrange(_orange.Get(), _red.Get());
        co_await engine::NextFrame{};
    }
    gameObject()->SetActive(false);
}
