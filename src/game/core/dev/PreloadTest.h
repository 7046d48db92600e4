#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/data/AssetRef.h"
#include "engine/data/ComponentFields.h"
#include "engine/data/Template.h"

// Warms up effects before their first real use: one copy of every template is made and thrown
// away again shortly after, so its materials and shaders are ready when a level needs them.
class PreloadTest : public engine::Behaviour {
public:
    static constexpr float keepSeconds = 2.0f; // game time the copies live

    std::vector<engine::AssetRef<engine::Template>> preload;
    ENGINE_COMPONENT(PreloadTest, preload)

    // Scene data starts the warm-up through the operation "Init".
    PreloadTest();

    [[nodiscard]] bool IsPreloaded() const { return isPreloaded; }

    // Once per component: a copy of every template at the origin without rotation, each
    // destroyed after `keepSeconds` unless something destroyed it first. Later calls do nothing.
    void Init();

private:
    bool isPreloaded = false;
};
