#pragma once
#include <optional>
#include <string>

// What content-check reads of the world map beyond the files' own form: every world template
// passes the template checker with the owner colours of the map scene, the flag offsets name
// "world" and every code a campaign draws and fit the 512-wide atlas, and the map object turns its
// local y into world z with no offset or scale (so the region meshes and the template-built
// geometry agree).
class MapContentChecks {
public:
    static void Register();

    // The number of country materials of the map scene's WorldMapBeh; nothing (with why) when
    // the scene file has no such component.
    [[nodiscard]] static std::optional<int> OwnerColourCount(std::string* whyNot = nullptr);

    static constexpr const char* kMapSceneFile = "scenes/WorldMap.json";
    static constexpr int kWorldCount = 3; // the worlds a base save can name (worldId 0 to 2)
};
