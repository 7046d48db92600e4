/*
 * Runs a tank through a hit and its destruction in a fixed sequence: Start prepares the materials,
 * places a hole and schedules Break, which ends with the delayed removal of the object. Hit and
 * FixedUpdate both write marker positions to the material behind matRender, which is either the
 * tank's own copy or the body's instance. Hit and Break are also registered by name, so they can
 * be called outside that sequence.
 */
#include "game/core/dev/PreloadTank.h"

#include <string>

#include "engine/base/Random.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector4.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/level/IAimingCamera.h"

namespace {

const engine::Vector4 kNoHole{-100.0f, 0.0f, 0.0f, 0.0f};

[[nodiscard]] std::string HoleProperty(int number) { return "_positionsHole" + std::to_string(number); }

// Without a mesh filter or mesh the box keeps the size it was created with.
void FitBoxToMesh(engine::BoxCollider& box) {
    const engine::MeshFilter* filter = box.GetComponent<engine::MeshFilter>();
    const engine::Mesh* mesh = filter != nullptr ? filter->sharedMesh.Get() : nullptr;
    if (mesh == nullptr) return;
    box.SetCenter(mesh->bounds().center);
    box.SetSize(mesh->bounds().size());
}

} // namespace

PreloadTank::PreloadTank() {
    RegisterOperation("Hit", [this] { Hit(); });
    RegisterOperation("Break", [this] { Break(); });
}

// The order matters: Hit writes to matRender, which PrepareTankMaterial sets, and Break needs
// crashMat to change any renderer's look.
void PreloadTank::Start() {
    PrepareTankMaterial();
    if (const engine::Material* crash = crashTankMaterial.Get()) crashMat = std::make_unique<engine::Material>(crash->shader());
    Hit();
    Invoke("Break", breakDelay);
}

void PreloadTank::PrepareTankMaterial() {
    if (const engine::Material* source = mainMat.Get()) {
        tankMat = std::make_unique<engine::Material>(*source);
        tankMat->SetName("mat" + std::to_string(engine::Random::Range(1, 99999)));
        for (engine::MeshRenderer* renderer : GetComponentsInChildren<engine::MeshRenderer>()) {
            renderer->SetSharedMaterial(tankMat.get());
        }
        // The copy may carry hole vectors from its source, so both are cleared here, before the
        // first Hit writes its own.
        for (int number = 1; number <= maxHoles; ++number) tankMat->SetVector(HoleProperty(number), kNoHole);
    }
    if (tankMat != nullptr) {
        matRender = tankMat.get();
        return;
    }
    // Without a tank material the holes go on the body's own instance, never on a shared asset.
    engine::Renderer* bodyRenderer = body ? body->GetComponent<engine::Renderer>() : nullptr;
    if (bodyRenderer != nullptr) matRender = bodyRenderer->material();
}

// With the tank at (0, 0, 0) and the camera at (0, 0, 10) the result is (0, 0, 0.3), whatever the
// camera's distance. Without a camera the hole sits at the tank's position.
engine::Vector3 PreloadTank::HolePosition() const {
    const engine::Vector3 tank = transform()->position();
    const engine::Camera* camera = IAimingCamera::CurrentMainCamera();
    if (camera == nullptr) return tank;
    return tank + (camera->transform()->position() - tank).normalized() * holeOffset;
}

// The first two calls create markers 1 and 2 and leave holeId at 2, then 3. The third call finds 3
// out of range, wraps to 1 and moves the first marker; the fourth moves the second.
void PreloadTank::Hit() {
    if (holeId < 1 || holeId > maxHoles) holeId = 1;
    // A hole's number is its index plus one, so dropping a destroyed marker renumbers those after
    // it: if marker 1 is gone, marker 2 becomes 1 and the new one takes 2.
    std::erase_if(holes, [](const engine::Ref<engine::GameObject>& hole) { return hole.IsNull(); });
    if (holes.size() < static_cast<std::size_t>(maxHoles)) {
        holes.push_back(engine::GameObject::Create("Hole", transform()));
        holeId = static_cast<int>(holes.size());
    }
    engine::GameObject* hole = holes[static_cast<std::size_t>(holeId - 1)].Get();
    hole->transform()->SetPosition(HolePosition());
    if (engine::Material* material = matRender.Get()) {
        material->SetVector(HoleProperty(holeId), engine::Vector4(hole->transform()->position()));
    }
    ++holeId;
}

// The markers are children of the tank and move with it, so their positions have to be written to
// the material again on each physics step.
void PreloadTank::FixedUpdate() {
    engine::Material* material = matRender.Get();
    if (material == nullptr) return;
    for (std::size_t i = 0; i < holes.size() && i < static_cast<std::size_t>(maxHoles); ++i) {
        const engine::GameObject* hole = holes[i].Get();
        if (hole == nullptr) continue;
        material->SetVector(HoleProperty(static_cast<int>(i) + 1), engine::Vector4(hole->transform()->position()));
    }
}

void PreloadTank::TakeCrashLook(engine::Renderer& renderer) const {
    const engine::Material* crash = crashTankMaterial.Get();
    if (crash == nullptr || crashMat == nullptr) return;
    // The main texture is read before the shared material is replaced, since afterwards the
    // renderer no longer refers to its old look.
    const engine::Material* own = renderer.sharedMaterial();
    engine::Texture* mainTexture = own != nullptr ? own->mainTexture() : nullptr;
    renderer.SetSharedMaterial(crashMat.get());
    // Each piece keeps its own main texture, so it needs its own copy of the broken look.
    engine::Material* look = renderer.material();
    look->SetTexture("_MainTex", mainTexture);
    look->SetTexture("_CrashTex", crash->GetTexture("_CrashTex"));
}

void PreloadTank::Break() {
    // The list is taken once, before any piece is reparented, and serves both loops.
    const std::vector<engine::MeshRenderer*> renderers = GetComponentsInChildren<engine::MeshRenderer>();
    for (engine::MeshRenderer* renderer : renderers) TakeCrashLook(*renderer);
    for (engine::CapsuleCollider* capsule : GetComponentsInChildren<engine::CapsuleCollider>()) Destroy(capsule);
    for (engine::MeshRenderer* renderer : renderers) {
        engine::GameObject* piece = renderer->gameObject();
        if (piece->GetComponent<engine::BoxCollider>() == nullptr) FitBoxToMesh(*piece->AddComponent<engine::BoxCollider>());
        engine::Rigidbody* pieceBody = piece->GetComponent<engine::Rigidbody>();
        if (pieceBody == nullptr) pieceBody = piece->AddComponent<engine::Rigidbody>();
        pieceBody->SetMass(pieceMass);
        pieceBody->SetDrag(pieceDrag);
        rb = pieceBody;
        // The tank's own object can be a piece too, and it must not become its own parent. The
        // others become its direct children, so the delayed Destroy below covers them as well.
        if (piece != gameObject()) piece->transform()->SetParent(transform());
    }
    Destroy(gameObject(), piecesLifetime);
}
