/*
 * Looks up the renderer once at start, then writes two node positions into its shared material on
 * each update, so objects sharing that material see the same values and the last writer wins.
 */
#include "game/hero/shots/HoleWorldPos.h"

#include "engine/core/Transform.h"
#include "engine/math/Vector4.h"
#include "engine/render/Material.h"

namespace {

void Feed(engine::Material& material, const char* property, const engine::GameObject* hole) {
    // A missing node leaves its vector as last written.
    if (hole == nullptr) return;
    const engine::Vector3 at = hole->transform()->position();
    material.SetVector(property, engine::Vector4(at.x, at.y, at.z, 0.0f));
}

} // namespace

void HoleWorldPos::Start() { myRenderer = GetComponent<engine::Renderer>(); }

void HoleWorldPos::Update() {
    const engine::Renderer* renderer = myRenderer.Get();
    engine::Material* material = renderer != nullptr ? renderer->sharedMaterial() : nullptr;
    if (material == nullptr) return;
    Feed(*material, "_positionsHole1", _hole1Pos.Get());
    Feed(*material, "_positionsHole2", _hole2Pos.Get());
}
