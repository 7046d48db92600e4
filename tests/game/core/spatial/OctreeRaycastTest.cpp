/*
 * Builds small octrees of triangles, casts rays through them and checks the distance, coordinates
 * and order of the hits. A triangle is kept by the smallest node that holds it whole, and a cast
 * reports triangles that show their front to the ray, sorted by distance. The dictionary tests
 * fill a tree from the meshes of listed objects over one or more frames and then cast without
 * naming a tree, through the singleton. Log lines are captured because the counts of indexed
 * triangles and cleared nodes are checked there.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/math/Bounds.h"
#include "engine/math/Ray.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "game/core/spatial/APAObjectDictionary.h"
#include "game/core/spatial/APAOctree.h"
#include "game/core/spatial/APARaycast.h"

using namespace engine;

namespace {

// The second argument is the full size, so the box runs from -8 to 8 on each axis and its octants
// have extents of 4.
const Bounds kRootBox(Vector3::zero, Vector3(16, 16, 16));

// A triangle in the plane z whose front faces a ray travelling +z, around (x, y).
Triangle FacingPlusZ(float x, float y, float z, Transform* owner = nullptr) {
    // The order of the points decides which side is the front; swapping two of them would turn the
    // triangle away from the rays.
    Triangle t;
    t.pt0 = {x - 1, y - 1, z};
    t.pt1 = {x, y + 1, z};
    t.pt2 = {x + 1, y - 1, z};
    // With these corners u equals the weight of pt2 and v the weight of pt1, which makes the
    // expected texture coordinates easy to work out.
    t.uv_pt0 = {0, 0};
    t.uv_pt1 = {0, 1};
    t.uv_pt2 = {1, 0};
    t.trans = owner;
    return t;
}

class LogLines {
public:
    LogLines() {
        Debug::SetStderrEnabled(false);
        // The callback holds this, so the object must stay where it is, and the destructor
        // unsubscribes before the lines are destroyed.
        id = Debug::Subscribe([this](const std::string& m, const std::string&, LogType) { lines.push_back(m); });
    }
    ~LogLines() {
        Debug::Unsubscribe(id);
        Debug::SetStderrEnabled(true);
    }
    [[nodiscard]] bool Has(const std::string& prefix) const {
        for (const std::string& line : lines) {
            // rfind with position 0 can match at the start of the line only, so this is a prefix
            // test.
            if (line.rfind(prefix, 0) == 0) return true;
        }
        return false;
    }
    std::vector<std::string> lines;

private:
    std::uint64_t id = 0;
};

TEST(OctreeRaycast, DepthThreeGivesFiveLevelsWithOctantsInOrder) {
    const APAOctree octree(kRootBox, 3);
    EXPECT_EQ(octree.NodeCount(), 1u + 8u + 64u + 512u + 4096u);
    // Plus comes before minus, with x changing slowest and z fastest: index = 4 * (x < 0) + 2 * (y
    // < 0) + (z < 0). For {-4, 4, -4} that is 4 + 0 + 1 = 5.
    const Vector3 expected[] = {{4, 4, 4}, {4, 4, -4}, {4, -4, 4}, {4, -4, -4}, {-4, 4, 4}, {-4, 4, -4}, {-4, -4, 4}, {-4, -4, -4}};
    ASSERT_EQ(octree.m_children.size(), 8u);
    for (std::size_t i = 0; i < 8; ++i) {
        EXPECT_EQ(octree.m_children[i]->bounds.center, expected[i]) << "child " << i;
        EXPECT_EQ(octree.m_children[i]->bounds.extents, Vector3(4, 4, 4));
    }
    // Four steps down halve the edge four times, 16, 8, 4, 2, 1, and the nodes of the fifth level
    // have no children.
    const APAOctree* smallest = octree.m_children[0]->m_children[0]->m_children[0]->m_children[0].get();
    EXPECT_EQ(smallest->bounds.size(), Vector3(1, 1, 1));
    EXPECT_TRUE(smallest->m_children.empty());

    // Every node knows the one above it.
    EXPECT_EQ(octree.parent, nullptr);
    std::size_t linked = 0;
    // Walks the tree with its own stack. Every node but the root is reached as a child once, hence
    // NodeCount() - 1 links, 4680 here.
    std::vector<const APAOctree*> open{&octree};
    while (!open.empty()) {
        const APAOctree* node = open.back();
        open.pop_back();
        for (const auto& child : node->m_children) {
            linked += child->parent == node ? 1 : 0;
            open.push_back(child.get());
        }
    }
    EXPECT_EQ(linked, octree.NodeCount() - 1);
}

TEST(OctreeRaycast, ATriangleAcrossTwoOctantsStaysWithTheirParentAndIsHit) {
    LogLines log;
    APAOctree octree(kRootBox, 3);
    // Spans x = 4, where the first child's children meet.
    const Triangle across = FacingPlusZ(4, 1.5f, 1);
    EXPECT_EQ(octree.NodeFor(across).bounds.center, Vector3(4, 4, 4));
    const Triangle outside = FacingPlusZ(20, 0, 0);
    EXPECT_EQ(&octree.NodeFor(outside), &octree) << "a triangle outside the root stays in the root";
    octree.Add(across);

    APARaycastHit hit;
    ASSERT_TRUE(APARaycast::Raycast(octree, Ray({4, 1, -10}, {0, 0, 1}), hit));
    EXPECT_FLOAT_EQ(hit.distance, 11.0f);
    // The corners are (3, 0.5), (4, 2.5) and (5, 0.5) and the ray passes (4, 1). The weight of pt1
    // is (1 - 0.5) / 2 = 0.25, and the remaining 0.75 is shared equally, so pt2 has 0.375. The
    // distance is 1 - (-10) = 11.
    EXPECT_EQ(hit.barycentricCoordinate, Vector2(0.25f, 0.375f));
    EXPECT_EQ(hit.textureCoord, Vector2(0.375f, 0.25f));
    EXPECT_EQ(hit.point, Vector3(4, 1, 1));
    EXPECT_TRUE(log.Has("Search Time: "));

    EXPECT_FALSE(APARaycast::Raycast(octree, Ray({4, 1, 10}, {0, 0, -1}), hit)) << "a back face is no hit";
    // A miss also clears the hit left over from the cast before, so callers do not see the old
    // values.
    EXPECT_EQ(hit.transform, nullptr);
    EXPECT_EQ(hit.distance, 0.0f);
}

TEST(OctreeRaycast, HitsComeNearestFirstAndEqualDistancesKeepTheOrderFound) {
    LogLines log;
    World world;
    Transform* a = GameObject::Create("A")->transform();
    Transform* b = GameObject::Create("B")->transform();
    Transform* near = GameObject::Create("Near")->transform();
    Transform* behind = GameObject::Create("Behind")->transform();
    struct Case {
        std::vector<Transform*> added; // triangles straddle the root's centre, so all sit in the root
        std::vector<Transform*> expected;
    };
    // a and b lie at the same distance and swap places between the cases, so their order in the
    // result must follow the order of adding, not a name or an address.
    const Case cases[] = {
        {{a, b, near, behind}, {behind, near, a, b}},
        {{b, a, near, behind}, {behind, near, b, a}},
    };
    for (const Case& c : cases) {
        APAOctree octree(kRootBox, 1);
        for (Transform* owner : c.added) {
            // The ray starts at z = 0 and points along +z, so these z values are also the expected
            // distances: 2, -1, and 3 for both a and b.
            const float z = owner == near ? 2.0f : owner == behind ? -1.0f : 3.0f;
            octree.Add(FacingPlusZ(0, 0, z, owner));
        }
        const std::vector<APARaycastHit> hits = APARaycast::RaycastAll(octree, Ray({0, -0.5f, 0}, {0, 0, 1}));
        ASSERT_EQ(hits.size(), c.expected.size());
        for (std::size_t i = 0; i < hits.size(); ++i) EXPECT_EQ(hits[i].transform.Get(), c.expected[i]) << "hit " << i;
        EXPECT_FLOAT_EQ(hits[0].distance, -1.0f) << "behind the origin: a negative distance";
    }
}

// Quads facing -z at the origin; a ray from z = -5 meets them head-on.
class OctreeDictionary : public testing::Test {
protected:
    GameObject* Quad(const std::string& name, Vector3 position) {
        GameObject* object = GameObject::Create(name);
        object->transform()->SetPosition(position);
        object->AddComponent<MeshFilter>()->SetSharedMesh(Mesh::SharedPrimitive(PrimitiveType::Quad));
        return object;
    }
    APAObjectDictionary* MakeDictionary(const std::vector<Ref<GameObject>>& objects) {
        GameObject* root = GameObject::Create("Dictionary");
        // Inactive while it is filled, so the component wakes with its bounds and its object list
        // already set.
        root->SetActive(false);
        auto* dictionary = root->AddComponent<APAObjectDictionary>();
        dictionary->bounds = {Vector3::zero, Vector3(16, 16, 16)};
        dictionary->gameObjects = objects;
        root->SetActive(true);
        return dictionary;
    }

    LogLines log; // outlives the world, which logs as the dictionary goes
    World world;
};

TEST_F(OctreeDictionary, IndexesTheListedMeshesAndCastsThroughTheSingleton) {
    GameObject* crate = Quad("Crate", {0, 0, 0});
    GameObject* merged = Quad("Combined Mesh (root: scene)", {0, 0, -1});
    // A handle, not a pointer: after the object is destroyed the list below holds an entry that
    // reads as null.
    const Ref<GameObject> gone = Quad("Gone", {0, 0, -2});
    Object::Destroy(gone.Get());
    world.RunFrames(1);
    // Of the four entries just the crate is indexed, with the two triangles of its quad. The
    // combined mesh lies nearer to the ray, at distance 4, so the hit at 5 below also shows that
    // it was left out.
    APAObjectDictionary* dictionary = MakeDictionary({crate, merged, GameObject::Create("No mesh"), gone});
    world.RunFrames(1);

    ASSERT_TRUE(dictionary->IsPopulated());
    EXPECT_EQ(APAObjectDictionary::singleton(), dictionary);
    EXPECT_TRUE(log.Has("Created Database"));
    EXPECT_TRUE(log.Has("Total Indexed Triangles: 2"));

    const Ray ray({0.2f, -0.1f, -5}, {0, 0, 1}); // off the quad's diagonal, so one triangle
    APARaycastHit hit;
    ASSERT_TRUE(APARaycast::Raycast(ray, hit));
    EXPECT_EQ(hit.transform.Get(), crate->transform());
    EXPECT_FLOAT_EQ(hit.distance, 5.0f);
    EXPECT_TRUE(APARaycast::RaycastAll(ray, 4.0f, ~0).empty()) << "farther than the distance";
    // The mask has one bit per layer; this one has all bits set except the crate's.
    EXPECT_TRUE(APARaycast::RaycastAll(ray, 10.0f, ~(1 << crate->layer())).empty()) << "layer not in the mask";
    EXPECT_EQ(APARaycast::RaycastAll(ray, 10.0f, 1 << crate->layer()).size(), 1u);

    Object::Destroy(dictionary->gameObject());
    world.RunFrames(1);
    EXPECT_TRUE(log.Has("Mem Before Clear: "));
    // 4681 is 1 + 8 + 64 + 512 + 4096, the same five levels as a tree of depth 3.
    EXPECT_TRUE(log.Has("Total Nodes Cleared: 4681"));
    EXPECT_TRUE(log.Has("Mem After Clear: "));
    EXPECT_EQ(APAObjectDictionary::singleton(), nullptr);
    // With the singleton gone a cast without a tree is simply a miss.
    EXPECT_FALSE(APARaycast::Raycast(ray, hit));
}

TEST_F(OctreeDictionary, LongListsAreIndexedOverSeveralFrames) {
    std::vector<Ref<GameObject>> quads;
    for (int i = 0; i < 4; ++i) quads.push_back(Quad("Quad" + std::to_string(i), {static_cast<float>(i), 0, 0}));
    APAObjectDictionary* dictionary = MakeDictionary(quads);
    // Still in time although the dictionary is already active, because the filling starts with the
    // first frame.
    dictionary->objectsPerChunk = 2; // waits after objects 1 and 3

    world.RunFrames(1);
    EXPECT_FALSE(dictionary->IsPopulated());
    EXPECT_EQ(dictionary->octree->TriangleCount(), 4u);
    world.RunFrames(1);
    EXPECT_EQ(dictionary->octree->TriangleCount(), 8u);
    // All 8 triangles are in, but the wait after object 3 costs a frame of its own, so the
    // dictionary reports itself populated one frame later.
    EXPECT_FALSE(dictionary->IsPopulated());
    world.RunFrames(1);
    EXPECT_TRUE(dictionary->IsPopulated());
}

} // namespace
