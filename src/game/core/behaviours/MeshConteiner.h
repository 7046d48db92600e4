#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/data/AssetRef.h"
#include "engine/data/ComponentFields.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture2D.h"

// The older scenes' holder of bandit meshes and skins, reached through meshCont.
class MeshConteiner : public engine::Behaviour {
public:
    std::vector<engine::AssetRef<engine::Mesh>> meshBandits;
    std::vector<engine::AssetRef<engine::Mesh>> meshBanditHeads;
    std::vector<engine::AssetRef<engine::Texture2D>> texureSkins;
    std::vector<engine::AssetRef<engine::Texture2D>> bossSkinn;

    ENGINE_COMPONENT(MeshConteiner, meshBandits, meshBanditHeads, texureSkins, bossSkinn)

    // The holder; null before one is created and after it is destroyed.
    [[nodiscard]] static MeshConteiner* meshCont();

    [[nodiscard]] const std::vector<engine::AssetRef<engine::Mesh>>& getMesh() const { return meshBandits; }

    // Lifecycle
    void Awake() override;
    void OnDestroy() override;
};
