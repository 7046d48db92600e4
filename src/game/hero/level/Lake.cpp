/*
 * Bakes the two skinned renderers into static objects once, in Start, then destroys the object
 * that carries this component. Both go through Bake, and Start then adds the collider each one
 * needs. The water's box is fitted to the baked mesh, so the bounds must be recalculated before it
 * is sized.
 */
#include "game/hero/level/Lake.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/level/GameLayers.h"
#include "game/core/level/IAimingCamera.h"
#include "game/hero/camera/EnableDepthBuffer.h"
#include "game/hero/level/LevelContainer.h"
#include "game/hero/level/Water.h"

engine::GameObject* Lake::Bake(const engine::SkinnedMeshRenderer& source, const char* name) {
    LevelContainer* level = LevelContainer::Instance();
    engine::GameObject* baked = engine::GameObject::Create(name, level != nullptr ? level->transform() : nullptr);
    baked->transform()->SetPositionAndRotation(source.transform()->position(), source.transform()->rotation());
    auto* filter = baked->AddComponent<engine::MeshFilter>();
    // A failed bake leaves an empty mesh, so the object still exists but shows nothing.
    if (!source.BakeMesh(*filter->mesh())) filter->mesh()->Clear();
    filter->mesh()->RecalculateBounds();
    auto* renderer = baked->AddComponent<engine::MeshRenderer>();
    renderer->sharedMaterials = source.sharedMaterials;
    renderer->shadowCastingMode = source.shadowCastingMode;
    renderer->receiveShadows = source.receiveShadows;
    return baked;
}

void Lake::Start() {
    if (const engine::SkinnedMeshRenderer* shore = land.Get()) {
        engine::GameObject* landObject = Bake(*shore, "Land");
        landObject->SetLayer(GameLayers::Ground);
        auto* collider = landObject->AddComponent<engine::MeshCollider>();
        collider->SetSharedMesh(landObject->GetComponent<engine::MeshFilter>()->mesh());
    }
    if (const engine::SkinnedMeshRenderer* surface = water.Get()) {
        engine::GameObject* waterObject = Bake(*surface, "Water");
        const engine::Bounds fitted = waterObject->GetComponent<engine::MeshFilter>()->mesh()->bounds();
        auto* volume = waterObject->AddComponent<engine::BoxCollider>();
        volume->SetIsTrigger(true);
        volume->SetSize(fitted.size() + engine::Vector3(0.0f, 0.0f, volumeDepth));
        // The box grows along local z only. A mesh 0.4 thick around z = 0 gets a depth of 10.4 and
        // a centre at -5, so it spans from 0.2 down to -10.2.
        volume->SetCenter(engine::Vector3(fitted.center.x, fitted.center.y, -volumeDepth / 2.0f));
        // Added last, because Water::Awake copies the size and centre of this box.
        waterObject->AddComponent<Water>();
    }
    engine::Camera* camera = cam.Get() != nullptr ? cam.Get() : IAimingCamera::CurrentMainCamera();
    if (camera != nullptr) {
        auto* depth = camera->gameObject()->AddComponent<EnableDepthBuffer>();
        depth->SetIsAddByWater(true);
    }
    // The baked objects are not parented to this one, so they stay when it goes.
    Destroy(gameObject());
}
