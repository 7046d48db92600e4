#pragma once
#include <deque>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/data/AssetRef.h"
#include "engine/data/Template.h"

namespace engine {
class Transform;
}

namespace BaseCamp {

// One named pool: copies of one template kept under a holder object "Pool-" + the template's
// name, idle ones inactive in a queue, handed-out ones listed (they stay under the holder). An
// empty pool grows by one copy instead of failing. Copies destroyed by anyone else drop out.
class ObjectPool {
public:
    // Makes the holder under `parent` and `initialSize` idle copies.
    ObjectPool(engine::AssetRef<engine::Template> prefab, int initialSize, engine::Transform* parent);

    // An idle copy, now listed as handed out but still inactive; null when the template is gone.
    engine::GameObject* GetObject();
    // Takes a handed-out copy back: inactive, at the holder's origin, told through IPoolable.
    // A copy that is not handed out (returned twice, or another pool's) is left alone, logged:
    // false.
    bool ReturnObject(engine::GameObject& obj);
    // Makes `count` more idle copies.
    void ExpandPool(int count);

    // Queries
    [[nodiscard]] engine::Transform* Holder() const { return parent.Get(); }
    [[nodiscard]] int ActiveCount() const;
    [[nodiscard]] int InactiveCount() const;
    [[nodiscard]] bool IsHandedOut(const engine::GameObject& obj) const;

private:
    void DropDestroyed();

    engine::AssetRef<engine::Template> prefab;
    engine::Ref<engine::Transform> parent; // the holder object's transform
    std::vector<engine::Ref<engine::GameObject>> activeObjects;
    std::deque<engine::Ref<engine::GameObject>> inactiveObjects;
};

} // namespace BaseCamp
