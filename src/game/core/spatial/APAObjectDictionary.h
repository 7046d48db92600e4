#pragma once
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/data/ComponentFields.h"
#include "engine/math/Bounds.h"
#include "game/core/spatial/APAOctree.h"
#include "game/core/spatial/SceneBox.h"

// Indexes the world-space triangles of a list of scene objects in an octree when its scene
// starts, spread over frames, for APARaycast. The triangles are a snapshot: objects that move
// or change their mesh afterwards are not followed.
class APAObjectDictionary : public engine::Behaviour {
public:
    static constexpr int maxOctreeDepth = 5; // deeper trees (8^7 nodes and up) are refused

    // The dictionary APARaycast uses: the last one created; null once it is destroyed.
    [[nodiscard]] static APAObjectDictionary* singleton();

    int octreeDepth = 3;        // generations below the root's children
    int objectsPerChunk = 1000; // indexing waits a frame after object i when i % objectsPerChunk == 1
    std::vector<engine::Ref<engine::GameObject>> gameObjects;
    SceneBox bounds; // the root box of the octree
    ENGINE_COMPONENT(APAObjectDictionary, octreeDepth, objectsPerChunk, gameObjects, bounds)

    std::unique_ptr<APAOctree> octree; // null before Start and after destruction

    // Commands
    // A new, empty octree over `box` with `octreeDepth`, replacing the current one.
    void CreateOctree(const engine::Bounds& box);

    // Queries
    // True once every listed object has been indexed.
    [[nodiscard]] bool IsPopulated() const { return isPopulated; }

    // Lifecycle
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine Populate();
    // The object's triangles into the octree; false when it is skipped.
    bool Index(const engine::GameObject& object);

    bool isPopulated = false;
};
