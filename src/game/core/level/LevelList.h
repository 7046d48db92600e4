#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Fields.h"
#include "engine/core/Behaviour.h"
#include "engine/data/ComponentFields.h"

// The scene table of the campaign: entry n names the scene (by build index) of campaign level n,
// the profile's `level` (1 to 77). It is scene data of the first scene and survives scene
// loads; a later copy removes its own object.
class LevelList : public engine::Behaviour {
public:
    struct Level {
        std::string name;
        int Id = 0; // build index of the level's scene
        ENGINE_FIELDS(Level, name, Id)
    };

    std::vector<Level> scenesList;
    ENGINE_COMPONENT(LevelList, scenesList)

    // The table; null before the first one wakes and after it is destroyed.
    [[nodiscard]] static LevelList* Instance();

    [[nodiscard]] const std::vector<Level>& ScenesList() const { return scenesList; }
    // Rebuilds the table from the build list: entry i for build index i, named after the scene's
    // file without folder and extension (the scene's own name when it has no file).
    void UpdateList();
    // The build index of campaign level `level`; empty (logged) when the table has no such entry.
    [[nodiscard]] std::optional<int> SceneIdOfLevel(int level) const;
    // The scene of the profile's current level; empty (logged) without a table, a profile or an
    // entry for it.
    [[nodiscard]] static std::optional<int> CurrentLevelSceneId();

    // Lifecycle
    void Awake() override;
    void OnDestroy() override;
};
