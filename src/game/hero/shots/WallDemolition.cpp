/*
 * Breaks demolition pieces and exploder objects by setting up an ExploderOption and handing the
 * object to the current MeshExploder. ImpactHit works on a whole sphere: it gathers the distinct
 * pieces, activates those that ask for it, then gives each breakable one a fresh option and
 * explodes it. CutExploderObject handles one object that already carries its option, at most once,
 * after UpdateFragmentCrushMaterial has chosen its fragment material. Options must be complete
 * before ExplodeObject, which is passed only the object.
 */
#include "game/hero/shots/WallDemolition.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector4.h"
#include "engine/physics/Collider.h"
#include "engine/physics/DemolitionRigid.h"
#include "engine/physics/ExploderOption.h"
#include "engine/physics/MeshExploder.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/hero/camera/CamShake.h"
#include "game/hero/contracts/IHouse.h"

namespace {

constexpr float kCutForce = 100.0f;
// Makes the house's rectangle almost a point: a coordinate of (0.25, 0.5) gives (0.25, 0.5, 0.251,
// 0.501), so cut faces show practically one spot of the texture.
constexpr float kHouseUVSpan = 0.001f;
constexpr const char* kExploderTag = "Exploder";
constexpr const char* kWindowName = "Windows";

engine::Vector4 CrossSectionUV(const IHouse* house) {
    if (house == nullptr) {
        const float* uv = WallDemolition::noHouseUV;
        return {uv[0], uv[1], uv[2], uv[3]};
    }
    const engine::Vector2 uv = house->CoordUV();
    return {uv.x, uv.y, uv.x + kHouseUVSpan, uv.y + kHouseUVSpan};
}

void ShakeHouseRig() {
    CamShake* shake = CamShake::InstanceHouse();
    if (shake == nullptr) return;
    const engine::Vector3 none = engine::Vector3::zero;
    shake->ShakeHouse(none, none, none, engine::Vector3(0.7f, 0.7f, 0.7f), engine::Vector3(10.0f, 10.0f, 10.0f),
                      engine::Vector3(1.5f, 1.5f, 1.5f));
}

// The distinct pieces of the colliders, in the order met.
std::vector<engine::Ref<engine::DemolitionRigid>> PiecesOf(const std::vector<engine::Ref<engine::Collider>>& colliders) {
    std::vector<engine::Ref<engine::DemolitionRigid>> pieces;
    for (const auto& entry : colliders) {
        const engine::Collider* collider = entry.Get();
        engine::DemolitionRigid* piece = collider != nullptr ? WallDemolition::PieceOf(*collider) : nullptr;
        if (piece == nullptr) continue;
        // A piece with several colliders must appear once, or ImpactHit would add a second option
        // to it and explode it again.
        if (std::none_of(pieces.begin(), pieces.end(), [piece](const auto& p) { return p.Get() == piece; })) pieces.emplace_back(piece);
    }
    return pieces;
}

// Builds the key under which a crush material is shared per main texture. For crush path "Burnt",
// a texture at "Walls/Brick" gives "Burnt#Walls/Brick", one without a path and with instance id 42
// gives "Burnt#texture42", and no texture gives "Burnt#none".
std::string CrushMaterialPath(const std::string& crushPath, const engine::Texture* mainTexture) {
    if (mainTexture == nullptr) return crushPath + "#none";
    if (!mainTexture->path().empty()) return crushPath + "#" + mainTexture->path();
    return crushPath + "#texture" + std::to_string(mainTexture->GetInstanceID());
}

} // namespace

// Looks on one object only, the body's or, without a body, the collider's; a piece higher in the
// hierarchy is not found.
engine::DemolitionRigid* WallDemolition::PieceOf(const engine::Collider& collider) {
    const engine::Rigidbody* body = collider.attachedRigidbody();
    const engine::GameObject* owner = body != nullptr ? body->gameObject() : collider.gameObject();
    return owner->GetComponent<engine::DemolitionRigid>();
}

void WallDemolition::ImpactHit(engine::DemolitionRigid& struck, const engine::RaycastHit& hit, const Blow& blow) {
    std::vector<engine::Ref<engine::Collider>> around;
    std::vector<engine::Collider*> raw = engine::Physics::OverlapSphere(blow.center, blow.radius, engine::Physics::kAllLayers);
    // A cluster gets the raw list before it is copied into refs, so the copy reflects any change
    // made to it.
    if (struck.objectType == engine::DemolitionRigid::ObjectType::ConnectedCluster) (void)struck.DemolishCluster(raw);
    for (engine::Collider* collider : raw) around.emplace_back(collider);

    // Fixed before anything explodes, so fragments created below are not taken up by the same
    // blow.
    const std::vector<engine::Ref<engine::DemolitionRigid>> pieces = PiecesOf(around);
    // A pass of its own, so every piece is activated before the first cut. Unyielding pieces and
    // windows are included, as they are filtered out only in the next loop.
    for (const auto& entry : pieces) {
        engine::DemolitionRigid* piece = entry.Get();
        if (piece != nullptr && piece->activateByImpact && piece->IsInactiveOrKinematic()) piece->Activate();
    }
    IHouse* house = nullptr; // the first house met stays the house of the whole blow
    for (const auto& entry : pieces) {
        engine::DemolitionRigid* piece = entry.Get();
        // Tested again because exploding an earlier piece may have destroyed this one.
        if (piece == nullptr || piece->unyielding) continue;
        engine::GameObject* object = piece->gameObject();
        // A case-sensitive substring match: "House_Windows_2" is left whole.
        if (object->name().find(kWindowName) != std::string::npos) continue;
        auto* option = object->AddComponent<engine::ExploderOption>();
        // Pieces cut before a house is found use the fallback UV; those after it use that house
        // without a search of their own.
        if (house == nullptr) house = object->GetComponentInParent<IHouse>(true);
        option->crossSectionUV = CrossSectionUV(house);
        option->hitPoint = hit.point;
        option->direction = blow.cutDirection;
        option->force = kCutForce;
        option->useLocalForce = true;
        option->dust = true;
        option->noForce = true;
        // Runs for each piece cut. The shake does not need a house, the sound does.
        if (blow.houseShakeAndSound) {
            ShakeHouseRig();
            if (house != nullptr) house->PlayHouseFall();
        }
        if (engine::MeshExploder* exploder = engine::MeshExploder::Current()) (void)exploder->ExplodeObject(object);
    }
}

// With no crush path, or one that does not load, the option's FragmentMaterial stays as it was.
void WallDemolition::UpdateFragmentCrushMaterial(engine::ExploderOption& option) {
    if (option.CrushMaterial.empty()) return;
    const auto* crush = engine::Resources::Load<engine::Material>(option.CrushMaterial);
    if (crush == nullptr) return;
    const auto* renderer = option.GetComponent<engine::MeshRenderer>();
    const engine::Material* own = renderer != nullptr ? renderer->sharedMaterial() : nullptr;
    engine::Texture* mainTexture = own != nullptr ? own->mainTexture() : nullptr;
    const std::string path = CrushMaterialPath(option.CrushMaterial, mainTexture);
    // Built on first use only; later objects with the same crush path and texture reuse the
    // registered material.
    if (engine::Resources::TryLoad(path) == nullptr) {
        // Only the shader and these two textures are carried over; other properties set on the
        // crush material are not.
        auto burnt = std::make_unique<engine::Material>(crush->shader());
        burnt->SetTexture("_MainTex", mainTexture);
        burnt->SetTexture("_CrashTex", crush->GetTexture("_CrashTex"));
        engine::Resources::Register(path, std::move(burnt));
    }
    option.FragmentMaterial = path;
}

bool WallDemolition::CutExploderObject(engine::ExploderOption& option) {
    engine::GameObject* object = option.gameObject();
    if (option.isHit || !object->CompareTag(kExploderTag)) return false;
    UpdateFragmentCrushMaterial(option);
    // Set before the explosion, so a second collider of the same object, or a call made during the
    // explosion, gets false. True is returned even when there is no current exploder.
    option.isHit = true;
    if (engine::MeshExploder* exploder = engine::MeshExploder::Current()) (void)exploder->ExplodeObject(object);
    return true;
}
