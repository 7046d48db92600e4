#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/data/ComponentFields.h"
#include "engine/math/Vector3.h"

// A bunker that swaps to its broken model when hit and lets the broken pieces near the hit fall
// free. The broken model's box colliders are shrunk to 0.6 at start, so its pieces do not jam.
class Bunker : public engine::Behaviour {
public:
    static constexpr float colliderShrink = 0.6f;
    static constexpr float looseRadius = 0.5f;

    engine::Ref<engine::GameObject> objct;     // the intact bunker
    engine::Ref<engine::GameObject> brknObjct; // the broken bunker, hidden until hit
    ENGINE_COMPONENT(Bunker, objct, brknObjct)

    bool isbrkn = false;
    engine::Vector3 hitPoint;

    // Breaks the bunker at `hitPoint`, once.
    void HitBunker(engine::Vector3 hitPoint);

    void Start() override;

private:
    engine::Routine HitCoroutine();
};
