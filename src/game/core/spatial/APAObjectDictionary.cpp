/*
 * Turns the meshes of a list of objects into world-space triangles and files them in an octree
 * that other code reads through the singleton. Awake claims the singleton, Start builds the empty
 * tree and then launches the coroutine that fills it, and OnDestroy empties the tree and releases
 * the claim. The tree is visible to readers while it is still being filled, so a query made before
 * isPopulated is set may see only part of the triangles.
 */
#include "game/core/spatial/APAObjectDictionary.h"

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Singleton.h"
#include "engine/core/Transform.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"

namespace {

// The process's resident memory: the closest this engine has to a managed heap size.
std::string MemoryMegabytes() {
    // The first two numbers in statm are page counts, total and resident, so the second is scaled
    // by the page size. For example, 2560 resident pages of 4096 bytes give "10.00".
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    if (!(statm >> pages >> resident)) return "unknown";
    const double megabytes = static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", megabytes);
    return text;
}

// A mesh may have fewer texture coordinates than vertices, or none; a missing one becomes a
// default Vector2. A negative index turns into a huge unsigned value and takes the same way out.
engine::Vector2 UvAt(const std::vector<engine::Vector2>& uv, int index) {
    return static_cast<std::size_t>(index) < uv.size() ? uv[static_cast<std::size_t>(index)] : engine::Vector2();
}

} // namespace

APAObjectDictionary* APAObjectDictionary::singleton() { return engine::Singleton<APAObjectDictionary>::Get(); }

void APAObjectDictionary::Awake() { (void)engine::Singleton<APAObjectDictionary>::ClaimForScene(*this); }

void APAObjectDictionary::Start() {
    CreateOctree(bounds.ToBounds());
    StartCoroutine(Populate());
}

void APAObjectDictionary::CreateOctree(const engine::Bounds& box) {
    int depth = octreeDepth;
    // Only the upper end is limited: 7 becomes 5 with a warning, while 0 or less still gives a
    // root with eight children.
    if (depth > maxOctreeDepth) {
        engine::Debug::LogWarning("APAObjectDictionary '" + name() + "': octree depth " + std::to_string(depth) +
                                  " is too deep; using " + std::to_string(maxOctreeDepth));
        depth = maxOctreeDepth;
    }
    octree = std::make_unique<APAOctree>(box, depth);
}

engine::Routine APAObjectDictionary::Populate() {
    for (std::size_t i = 0; i < gameObjects.size(); ++i) {
        const engine::GameObject* object = gameObjects[i].Get();
        // The order of the tests matters: Index dereferences both the object and the octree
        // without checking them. The octree is tested on each pass because the coroutine can be
        // suspended between passes while CreateOctree replaces the tree.
        if (object == nullptr || octree == nullptr || !Index(*object)) continue;
        // A chunk size of 0 or less would divide by zero: such a list is indexed in one go.
        if (objectsPerChunk > 0 && static_cast<long long>(i) % objectsPerChunk == 1) co_await engine::NextFrame{};
    }
    isPopulated = true;
    engine::Debug::Log("Created Database");
    const std::size_t total = octree != nullptr ? octree->TriangleCount() : 0;
    engine::Debug::Log("Total Indexed Triangles: " + std::to_string(total));
}

bool APAObjectDictionary::Index(const engine::GameObject& object) {
    if (object.name().find("Combined Mesh") != std::string::npos) return false;
    const engine::MeshFilter* filter = object.GetComponent<engine::MeshFilter>();
    if (filter == nullptr) return false;
    const engine::Mesh* mesh = filter->sharedMesh.Get();
    if (mesh == nullptr) return false;
    const engine::Transform& place = *object.transform();
    const std::vector<engine::Vector3>& vertices = mesh->vertices();
    const std::vector<engine::Vector2>& uv = mesh->uv();
    const std::vector<int> indices = mesh->triangles();
    // The bound t + 2 drops an incomplete triple at the end: 7 indices give two triangles and the
    // last index is ignored.
    for (std::size_t t = 0; t + 2 < indices.size(); t += 3) {
        const int a = indices[t];
        const int b = indices[t + 1];
        const int c = indices[t + 2];
        Triangle triangle;
        triangle.pt0 = place.TransformPoint(vertices[static_cast<std::size_t>(a)]);
        triangle.pt1 = place.TransformPoint(vertices[static_cast<std::size_t>(b)]);
        triangle.pt2 = place.TransformPoint(vertices[static_cast<std::size_t>(c)]);
        triangle.uv_pt0 = UvAt(uv, a);
        triangle.uv_pt1 = UvAt(uv, b);
        triangle.uv_pt2 = UvAt(uv, c);
        triangle.trans = object.transform();
        octree->Add(std::move(triangle));
    }
    return true;
}

void APAObjectDictionary::OnDestroy() {
    engine::Debug::Log("Mem Before Clear: " + MemoryMegabytes());
    if (octree != nullptr) {
        // Clear has to run before the reset below, since it supplies the node count for the log.
        const std::size_t cleared = octree->Clear();
        engine::Debug::Log("Total Nodes Cleared: " + std::to_string(cleared));
    }
    octree.reset();
    // Only this dictionary lets go of the singleton: a newer one keeps its octree.
    engine::Singleton<APAObjectDictionary>::Release(*this);
    engine::Debug::Log("Mem After Clear: " + MemoryMegabytes());
}
