/*
 * Takes a two-bar health display through one hit. ShowHealthBar sets both scales, shows the bar
 * and returns a timed sequence whose steps call StepOrange and whose end hides the bar. The caller
 * has to keep that sequence and pass it back at the next hit.
 */
#include "game/hero/level/SomeHelper.h"

#include "engine/math/Mathf.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Tweens.h"

namespace {

// The fade tweens a value nobody reads; its update steps are what move the orange bar.
constexpr float kFadeDummyFrom = 2.0f;
constexpr float kFadeDummyTo = 0.0f;

} // namespace

float SomeHelper::HealthFraction(int health, int startHealth) {
    if (startHealth <= 0) return health > 0 ? 1.0f : 0.0f;
    return engine::Mathf::Clamp01(static_cast<float>(health) / static_cast<float>(startHealth));
}

void SomeHelper::StepOrange(engine::Transform* orange, const engine::Transform* red) {
    if (orange == nullptr || red == nullptr) return;
    const float x = orange->localScale().x;
    // From 1.0 towards a red bar at 0.5, the steps give 0.975, then about 0.951.
    orange->SetLocalScale({engine::Mathf::Clamp01(x + (red->localScale().x - x) * orangeCatchUpPerStep), 1.0f, 1.0f});
}

engine::Sequence SomeHelper::ShowHealthBar(engine::Transform* _orange, engine::Transform* _red, int health, int startHealth,
                                           engine::GameObject* healthBar, engine::Sequence running, std::function<void()> onHidden) {
    // Must come before the red bar changes, so that orange starts at the health shown until now.
    if (_orange != nullptr && _red != nullptr) _orange->SetLocalScale(_red->localScale());
    if (_red != nullptr) _red->SetLocalScale({HealthFraction(health, startHealth), 1.0f, 1.0f});
    if (healthBar != nullptr) healthBar->SetActive(true);
    // Left running, the earlier sequence would hide the bar in the middle of the new fade.
    running.Kill();

    // The sequence runs on after this call returns, so it holds handles and looks the objects up
    // again at each step.
    const engine::Ref<engine::Transform> orange(_orange);
    const engine::Ref<engine::Transform> red(_red);
    const engine::Ref<engine::GameObject> bar(healthBar);
    return engine::Tweens::Sequence()
        .Append(engine::Tweens::Virtual::Float(kFadeDummyFrom, kFadeDummyTo, fadeSeconds,
                                               [orange, red](float) { StepOrange(orange.Get(), red.Get()); }))
        .AppendCallback([bar, onHidden = std::move(onHidden)] {
            if (engine::GameObject* shown = bar.Get()) shown->SetActive(false);
            if (onHidden) onHidden();
        });
}
