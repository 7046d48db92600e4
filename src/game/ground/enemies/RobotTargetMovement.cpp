/*
 * Walks its own transform around a closed chain of child points. Start fetches the path, snaps to
 * the starting child and aims at the next one; Update then passes each in-cover frame to Step,
 * which either moves or picks a new point.
 */
#include "game/ground/enemies/RobotTargetMovement.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/hero/camera/CameraController.h"
#include "game/hero/level/TargetsContainer.h"

namespace {

engine::Transform* PathPoint(const engine::GameObject* path, int index) {
    if (path == nullptr) return nullptr;
    const engine::Transform* holder = path->transform();
    if (index < 0 || index >= holder->childCount()) return nullptr;
    return holder->GetChild(index);
}

} // namespace

void RobotTargetMovement::Start() {
    if (const TargetsContainer* targets = TargetsContainer::Instance()) robotTarget = targets->RobotPoints();
    if (const engine::Transform* start = PathPoint(robotTarget.Get(), targetPointId)) transform()->SetPosition(start->position());
    if (const engine::Transform* next = PathPoint(robotTarget.Get(), targetPointId + 1)) targetMovePoint = next->position();
}

void RobotTargetMovement::Update() {
    const CameraController* camera = CameraController::Instance();
    if (camera == nullptr || !camera->IsInCover() || !isMoving) return;
    Step(engine::Time::deltaTime());
}

void RobotTargetMovement::Step(float dt) {
    const engine::GameObject* path = robotTarget.Get();
    const int count = path != nullptr ? path->transform()->childCount() : 0;
    if (count == 0) return;
    engine::Transform* self = transform();
    const engine::Vector3 to = targetMovePoint - self->position();
    // The test is on the squared distance, so a point counts as reached within about 0.32 units.
    // The arrival frame only picks the next point and does not move.
    if (to.sqrMagnitude() > 0.1f) {
        self->SetPosition(self->position() + to.normalized() * (speed * dt));
        return;
    }
    targetPointId += 1;
    // With three children the index goes 0, 1, 2 and back to 0.
    if (targetPointId >= count) targetPointId = 0;
    targetMovePoint = PathPoint(path, targetPointId)->position();
}
