/*
 * Acts in the one frame in which button 0 goes down, and only if a main camera exists; a ray
 * through the pointer then either logs a miss or recolours what it met.
 */
#include "game/core/dev/Test.h"

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/math/Color.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "game/core/spatial/APARaycast.h"

void Test::Update() {
    if (!engine::Input::GetMouseButtonDown(0)) return;
    const engine::Camera* camera = engine::Camera::main();
    if (camera == nullptr) return;
    const engine::Ray ray = camera->ScreenPointToRay(engine::Input::mousePosition());
    APARaycastHit hit;
    if (!APARaycast::Raycast(ray, hit)) {
        engine::Debug::Log("miss");
        return;
    }
    // A hit whose transform is gone or has no renderer ends quietly, without the "miss" line.
    const engine::Transform* owner = hit.transform.Get();
    engine::Renderer* renderer = owner != nullptr ? owner->GetComponent<engine::Renderer>() : nullptr;
    if (renderer != nullptr) renderer->material()->SetColor(engine::Color::red);
}
