/*
 * Turns the object by rotateSpeed times the frame time, negative for clockwise, and sets its x and
 * y angles to 0.
 */
#include "game/core/ui/RotateUI.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

void RotateUI::Update() {
    if (!rotate) return;
    engine::Transform* self = transform();
    const float step = rotateSpeed * engine::Time::deltaTime();
    const float z = self->eulerAngles().z + (roteteClockwise ? -step : step);
    self->SetRotation(engine::Quaternion::Euler(0.0f, 0.0f, z));
}
