/*
 * Manages a renderer's material slots, its world bounds and its place in the drawing list. Slots
 * hold handles to materials that may be shared, while instances_ owns the private copies made when
 * a caller asks for a material to change.
 */
#include "engine/render/Renderer.h"

#include <algorithm>
#include <utility>

#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/render/RenderSystem.h"

namespace engine {

Renderer::~Renderer() = default;

// Shared materials

Material* Renderer::sharedMaterial() const { return sharedMaterials.empty() ? nullptr : sharedMaterials.front().Get(); }

// Changes slot 0 only and copies nothing, so later edits to this material show on everything that
// shares it.
void Renderer::SetSharedMaterial(Material* material) {
    if (sharedMaterials.empty()) sharedMaterials.resize(1);
    sharedMaterials.front() = material;
}

// Instances

Material* Renderer::material() {
    if (sharedMaterials.empty()) sharedMaterials.resize(1);
    return InstanceFor(0);
}

std::vector<Material*> Renderer::materials() {
    if (sharedMaterials.empty()) sharedMaterials.resize(1);
    std::vector<Material*> own;
    own.reserve(sharedMaterials.size());
    for (std::size_t i = 0; i < sharedMaterials.size(); ++i) own.push_back(InstanceFor(i));
    return own;
}

// Takes ownership and fills the slot, growing the list if needed: slot 2 in a list of one makes
// three, with slot 1 left empty. A null material or negative slot returns null, and the material
// passed in is then destroyed.
Material* Renderer::AdoptMaterial(std::unique_ptr<Material> material, int slot) {
    if (material == nullptr || slot < 0) return nullptr;
    const auto index = static_cast<std::size_t>(slot);
    if (sharedMaterials.size() <= index) sharedMaterials.resize(index + 1);
    Material* adopted = material.get();
    instances_.push_back(std::move(material));
    sharedMaterials[index] = adopted;
    return adopted;
}

bool Renderer::Owns(const Material* material) const {
    return std::any_of(instances_.begin(), instances_.end(),
                       [material](const std::unique_ptr<Material>& own) { return own.get() == material; });
}

Material* Renderer::InstanceFor(std::size_t slot) {
    Material* current = sharedMaterials[slot].Get();
    // An owned material is returned as it is, so repeated calls give the same instance and keep
    // its edits.
    if (current != nullptr && Owns(current)) return current;
    auto copy = current != nullptr ? std::make_unique<Material>(*current) : std::make_unique<Material>();
    copy->SetName((current != nullptr ? current->name() : std::string("Default-Material")) + " (Instance)");
    Material* instance = copy.get();
    instances_.push_back(std::move(copy));
    sharedMaterials[slot] = instance;
    return instance;
}

// Placement

Bounds Renderer::localBounds() const { return Bounds(); }

Bounds Renderer::bounds() const {
    const Bounds local = localBounds();
    const Transform* t = transform();
    if (t == nullptr) return local;
    // The box around the moved box: each world half-size is the local half-sizes weighted by
    // how much of each local axis points along that world axis.
    const Matrix4x4& toWorld = t->localToWorldMatrix();
    // Turning a box with half-sizes (1, 2, 3) by 90 degrees about y gives (3, 2, 1). Absolute
    // values keep a rotated or mirrored axis from shrinking the box.
    const Vector3 e = local.extents;
    Bounds world;
    world.center = toWorld.MultiplyPoint3x4(local.center);
    for (int row = 0; row < 3; ++row) {
        world.extents[row] = Mathf::Abs(toWorld.m(row, 0)) * e.x + Mathf::Abs(toWorld.m(row, 1)) * e.y +
                             Mathf::Abs(toWorld.m(row, 2)) * e.z;
    }
    return world;
}

// Drawing list

void Renderer::OnEnable() {
    if (RenderSystem* system = RenderSystem::Current()) system->Add(*this);
    OnRendererEnabled();
}

void Renderer::OnDisable() {
    // Find rather than Current, so that disabling during shutdown does not create a system just to
    // leave it.
    if (RenderSystem* system = RenderSystem::Find()) system->Remove(*this);
    OnRendererDisabled();
}

} // namespace engine
