#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/data/ComponentFields.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector3.h"
#include "engine/ui/RectTransform.h"

// One coin that curves from a random start direction to a collect point and pays its weight
// into the profile on arrival (within 70 units, checked after each frame's step), refreshing the
// level's counters. Its path is shaped by two curves over its normalised time.
class MoneyMove : public engine::Behaviour {
public:
    static constexpr float collectDistance = 70.0f;

    engine::Vector3 collectPoint;
    engine::AnimationCurve directionChange; // how fast the coin turns to the point, over time 0..1
    engine::AnimationCurve speedChange;     // speed factor, over time 0..1
    float speed = 10.0f;
    float duration = 1.0f;
    int coinWeight = 10;
    ENGINE_COMPONENT(MoneyMove, collectPoint, directionChange, speedChange, speed, duration, coinWeight)

    engine::Vector3 direction;
    float startTime = 0.0f;

    // Properties
    [[nodiscard]] float StartTime() const { return startTime; }
    void SetStartTime(float value) { startTime = value; }
    [[nodiscard]] float Speed() const { return speed; }
    void SetSpeed(float value) { speed = value; }
    [[nodiscard]] float Duration() const { return duration; }
    void SetDuration(float value) { duration = value; }
    [[nodiscard]] engine::Vector3 CollectPoint() const { return collectPoint; }
    void SetCollectPoint(engine::Vector3 value) { collectPoint = value; }
    [[nodiscard]] int CoinWeight() const { return coinWeight; }
    void SetCoinWeight(int value) { coinWeight = value; }

    // Lifecycle
    void Awake() override;

private:
    engine::Routine Move();

    engine::Ref<engine::RectTransform> coin;
};
