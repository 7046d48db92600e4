/*
 * Each late update this turns the line renderer on or off from the material's glow and, when
 * shown, stretches it between the two current positions; a missing end or material counts as dark.
 */
#include "game/ground/enemies/RobotEyeBeam.h"

#include "engine/core/GameObject.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"

void RobotEyeBeam::LateUpdate() {
    auto* line = GetComponent<engine::LineRenderer>();
    if (line == nullptr) return;
    const engine::Material* material = line->sharedMaterial();
    const engine::Transform* target = end.Get();
    const bool shown = target != nullptr && material != nullptr && material->GetFloat("_Emission") > shownEmission;
    if (line->enabled() != shown) line->SetEnabled(shown);
    if (!shown) return;
    line->SetPositions({transform()->position(), target->position()});
}
