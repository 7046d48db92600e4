/*
 * Builds a scenario that moves from the first level's lobby to the world map scene, keeps it up
 * for a few frames, then compares the scene with world 0's template. The done callback drives the
 * scene change and the frame count through a shared trace. The check reads the live map object and
 * stops at the first mismatch, so its message names one fault.
 */
#include "app/scenarios/GameScenarios.h"

#include <memory>
#include <set>
#include <string>

#include "app/scenarios/ScenarioSupport.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/core/services/ConsentAutoAnswer.h"
#include "worldmap/template/WorldMapBeh.h"
#include "worldmap/template/WorldMapData.h"

namespace {

constexpr int worldMapScene = 74;
constexpr int framesOnTheMap = 10;

struct MapViewTrace {
    bool askedForMap = false;
    int mapFrames = 0;
};

// The result of LoadScene is stored, so a refused request is made again on the next call, while an
// accepted one is never repeated.
bool OpenTheMapAndHold(MapViewTrace& trace) {
    if (!trace.askedForMap) {
        if (scenarios::FirstLevelLobbyShown()) trace.askedForMap = engine::SceneManager::LoadScene(worldMapScene);
        return false;
    }
    // The left side is tested first, so calls made while another scene is active do not count; the
    // tenth call inside the map scene returns true.
    return scenarios::ActiveBuildIndex() == worldMapScene && ++trace.mapFrames >= framesOnTheMap;
}

ScenarioResult Check() {
    const engine::GameObject* object = engine::GameObject::Find("Map");
    const WorldMapBeh* map = object != nullptr ? object->GetComponent<WorldMapBeh>() : nullptr;
    if (map == nullptr) return {false, "the map scene has no map object"};
    const WorldMapData* world = WorldMapData::Load(0);
    if (world == nullptr) return {false, "world 0 has no template"};
    // Equal sizes are required before the loop below, which uses one id to index both lists.
    if (map->meshRenderers.size() != world->meshes.size())
        return {false, "the map shows " + std::to_string(map->meshRenderers.size()) + " regions, world 0 has " + std::to_string(world->meshes.size())};
    // A set keeps each colour once: regions coloured 2, 2 and 5 give two clusters to check for
    // outlines.
    std::set<int> clusters;
    for (std::size_t id = 0; id < world->meshes.size(); ++id) {
        const engine::MeshRenderer* region = map->meshRenderers[id].Get();
        const int colour = world->meshes[id].colorId;
        clusters.insert(colour);
        // Materials are compared by pointer, so an identical-looking copy fails. The null test
        // comes first because a missing material would otherwise equal an empty palette entry.
        if (region == nullptr || region->sharedMaterial() == nullptr || region->sharedMaterial() != map->countryMaterials[colour].Get())
            return {false, "region " + std::to_string(id) + " is not in its cluster's colour"};
        if (!map->regionBorderLines.contains(static_cast<int>(id))) return {false, "region " + std::to_string(id) + " has no border"};
    }
    for (const int cluster : clusters) {
        const auto line = map->clustersBorderLines.find(cluster);
        // Fewer than three points cannot enclose an area.
        if (line == map->clustersBorderLines.end() || line->second.Get() == nullptr || line->second->positionCount() < 3)
            return {false, "cluster " + std::to_string(cluster) + " has no outline"};
    }
    return {true, "world 0 shows " + std::to_string(world->meshes.size()) + " regions in " + std::to_string(clusters.size()) + " outlined clusters"};
}

} // namespace

// From level 1's lobby, opens the world map scene, which builds world 0's regions in their
// clusters' colours with darker region borders and an outline round every cluster (with
// --screenshot, the map is in the picture).
Scenario MapTemplateViewScenario() {
    // Shared ownership keeps the trace alive in the done callback after this function returns.
    const auto trace = std::make_shared<MapViewTrace>();
    Scenario scenario;
    scenario.name = "map_template_view";
    scenario.description = "from level 1's lobby opens the world map scene, which builds world 0's regions in their clusters' colours, "
                           "with darker region borders and every cluster outlined (with --screenshot, the map is in the picture)";
    scenario.prepare = [](const std::filesystem::path&) { ConsentAutoAnswerSetting::Set(ConsentAutoAnswer::Accept); };
    scenario.done = [trace] { return OpenTheMapAndHold(*trace); };
    scenario.maxSeconds = 20.0f;
    scenario.check = [](engine::World&, const std::filesystem::path&) { return Check(); };
    return scenario;
}
