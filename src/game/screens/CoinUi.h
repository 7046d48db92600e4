#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/data/ComponentFields.h"
#include "engine/math/Vector3.h"

// A coin icon that can glide to a point: once started it moves 15 % of the remaining way to its
// end point every frame (in x and y, z at 0) and is gone within 0.2 units of it. Nothing in the
// game starts it yet (setPoint is empty).
class CoinUi : public engine::Behaviour {
public:
    static constexpr float stepShare = 0.15f;
    static constexpr float arriveDistance = 0.2f;
    ENGINE_COMPONENT(CoinUi)

    void setPoint() {}

    void Start() override;
    void Update() override;

private:
    engine::Vector3 _endPoint;
    bool _isStart = false;
    engine::Ref<engine::Transform> _endTrans;
};
