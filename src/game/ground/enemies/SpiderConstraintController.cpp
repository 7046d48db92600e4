/*
 * While a probe exists, the foot's distance to it picks one of two moves: an eased step toward a
 * point just above the probe, or a pull back to the last planted position. Update chooses, Step
 * moves the foot and records where it now stands, and the opposite leg's isItMoving holds back a
 * new step.
 */
#include "game/ground/enemies/SpiderConstraintController.h"

#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/physics/SphereCollider.h"

void SpiderConstraintController::Start() {
    if (const engine::GameObject* probe = moveCube.Get()) transform()->SetPosition(probe->transform()->position());
    originalPosition = transform()->position();
    center = transform()->parent();
}

void SpiderConstraintController::Update() {
    engine::GameObject* probe = moveCube.Get();
    if (probe == nullptr) return;
    const float dt = engine::Time::deltaTime();
    const float a = engine::Vector3::Distance(transform()->position(), probe->transform()->position());
    const SpiderConstraintController* opposite = oppsiteLeg.Get();
    const bool oppositeSteps = opposite != nullptr && opposite->isItMoving();
    if (a >= moveDistance && !oppositeSteps) {
        if (!moving) {
            const engine::Transform* parent = center.Get();
            const engine::Vector3 toward =
                probe->transform()->position() - transform()->position() + (parent != nullptr ? parent->position() : engine::Vector3::zero);
            if (const engine::SphereCollider* surface = sphere.Get()) probe->transform()->SetPosition(surface->ClosestPoint(toward));
        }
        Step(a, dt);
    } else if (!moving) {
        // The planted point is a world position, so the foot holds its place while its parent
        // moves. With speed 7 and a 0.02 s frame the pull closes 42% of the gap.
        transform()->SetPosition(engine::Vector3::Lerp(transform()->position(), originalPosition, engine::Mathf::Clamp01(dt * legMoveSpeed * restFactor)));
        isMoving = false;
    } else {
        Step(a, dt);
    }
}

void SpiderConstraintController::Step(float a, float dt) {
    moving = true;
    const engine::Vector3 goal = moveCube.Get()->transform()->position() + engine::Vector3(0.0f, stepLift, 0.0f);
    transform()->SetPosition(engine::Vector3::Lerp(transform()->position(), goal, engine::Mathf::Clamp01(dt * legMoveSpeed)));
    originalPosition = transform()->position();
    isMoving = true;
    // The distance was measured before this frame's move, so arrival is noticed a frame later;
    // isMoving stays true until the next resting frame.
    if (a < moveStoppingDistance) moving = false;
}
