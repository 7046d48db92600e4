#include "game/core/dev/PreloadTest.h"

#include "engine/core/GameObject.h"
#include "engine/data/Instantiate.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

PreloadTest::PreloadTest() { RegisterOperation("Init", [this] { Init(); }); }

void PreloadTest::Init() {
    if (isPreloaded) return;
    isPreloaded = true;
    for (const engine::AssetRef<engine::Template>& entry : preload) {
        const engine::Template* original = entry.Get();
        if (original == nullptr) continue;
        engine::GameObject* copy = engine::Instantiate(*original, engine::Vector3::zero, engine::Quaternion::identity);
        // A delayed destroy rather than a routine of this component, so the copies still go
        // when the warm-up's own object ends first.
        Destroy(copy, keepSeconds);
    }
}
