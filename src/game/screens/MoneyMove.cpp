/*
 * Flies a coin to its collect point in one routine, started at wake-up and left only on arrival.
 * Each pass steps along the current direction, then bends that direction towards the point for the
 * next step. The payout, the counter refresh and the destruction follow in that order.
 */
#include "game/screens/MoneyMove.h"

#include "engine/base/Random.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/core/profile/CounterMath.h"
#include "game/core/profile/MainValues.h"
#include "game/screens/UIManager.h"

namespace {

engine::Vector3 Unit(engine::Vector3 v) { return v.magnitude() > 0.00001f ? v.normalized() : engine::Vector3(); }

} // namespace

void MoneyMove::Awake() {
    coin = GetComponent<engine::RectTransform>();
    direction = Unit(engine::Vector3(static_cast<float>(engine::Random::Range(-10, 10)), static_cast<float>(engine::Random::Range(-10, 10)), 0.0f));
    StartCoroutine(Move());
}

engine::Routine MoneyMove::Move() {
    startTime = engine::Time::time();
    while (true) {
        const float t = duration > 0.0f ? (engine::Time::time() - startTime) / duration : 1.0f;
        engine::Transform* body = transform();
        body->SetPosition(body->position() + direction * (speed * speedChange.Evaluate(t) * engine::Time::deltaTime()));
        const engine::Vector3 toPoint = Unit(collectPoint - body->position());
        // With a curve value of 0.25 the direction moves a quarter of the way to the point's. The
        // result is not normalised, so a coin in mid-turn is also slower.
        direction = direction + (toPoint - direction) * directionChange.Evaluate(t);
        co_await engine::WaitForEndOfFrame{};
        if (engine::Vector3::Distance(transform()->position(), collectPoint) < collectDistance) break;
    }
    if (MainValues* profile = MainValues::mv()) profile->coins = SaturatingAdd(profile->coins, coinWeight);
    if (UIManager* hud = UIManager::Instance()) hud->UpdateCoinsText();
    engine::Object::Destroy(gameObject());
}
