/*
 * While _isStart is set, each frame covers a share of the remaining gap: from x 0 towards 100 it
 * reaches 15, then 27.75.
 */
#include "game/screens/CoinUi.h"

#include "engine/core/GameObject.h"

void CoinUi::Start() { _endTrans = transform()->parent(); }

void CoinUi::Update() {
    if (!_isStart) return;
    const engine::Vector3 at = transform()->localPosition();
    const engine::Vector3 next(at.x + (_endPoint.x - at.x) * stepShare, at.y + (_endPoint.y - at.y) * stepShare, 0.0f);
    transform()->SetLocalPosition(next);
    if (engine::Vector3::Distance(next, _endPoint) < arriveDistance) engine::Object::Destroy(gameObject());
}
