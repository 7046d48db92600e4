#pragma once
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Bounds.h"
#include "engine/data/AssetRef.h"
#include "engine/render/Material.h"

namespace engine {

enum class ShadowCastingMode { Off, On, TwoSided, ShadowsOnly };

// Anything drawn in the world. A renderer has material slots: each shows a shared material
// (owned elsewhere: resources, a component, another renderer) or an instance that this
// renderer owns. An instance lives as long as its renderer, so a material handed out by
// material() stays valid for whoever kept it, even after the slot shows something else.
// Derived components declare the shared fields below again with their own.
class Renderer : public Component {
public:
    ~Renderer() override;

    // Material slots (one per sub-mesh), as data sets them; an empty entry shows nothing.
    // After material() made an instance for a slot, the slot shows the instance.
    std::vector<AssetRef<Material>> sharedMaterials;
    [[nodiscard]] Material* sharedMaterial() const;
    // Slot 0 (made when there is none).
    void SetSharedMaterial(Material* material);
    [[nodiscard]] int materialCount() const { return static_cast<int>(sharedMaterials.size()); }

    // Instances: the first access copies the slot's shared material (or a plain "Standard"
    // material for an empty slot), so changes stay on this renderer.
    [[nodiscard]] Material* material();
    [[nodiscard]] std::vector<Material*> materials();
    // Makes `material` an instance of this renderer, shown in `slot` (slots are added up to it).
    Material* AdoptMaterial(std::unique_ptr<Material> material, int slot = 0);

    // Drawing settings
    ShadowCastingMode shadowCastingMode = ShadowCastingMode::On;
    bool receiveShadows = true;
    // Higher draws later among transparent and sprite renderers.
    int sortingOrder = 0;

    // Placement
    // The box around what is drawn, in world space.
    [[nodiscard]] virtual Bounds bounds() const;

    void OnEnable() final;
    void OnDisable() final;

protected:
    // The box in the object's own space; bounds() moves it into the world.
    [[nodiscard]] virtual Bounds localBounds() const;
    // After this renderer joined (or left) the frame's drawing list.
    virtual void OnRendererEnabled() {}
    virtual void OnRendererDisabled() {}

private:
    [[nodiscard]] bool Owns(const Material* material) const;
    Material* InstanceFor(std::size_t slot);

    std::vector<std::unique_ptr<Material>> instances_; // every instance this renderer made or adopted
};

} // namespace engine
