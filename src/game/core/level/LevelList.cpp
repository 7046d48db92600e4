/*
 * Maps campaign levels to build indices through a table that the first scene carries and a
 * singleton keeps across scene loads. Lookups report a missing table, profile or entry as an empty
 * result, which callers have to handle.
 */
#include "game/core/level/LevelList.h"

#include <filesystem>

#include "engine/base/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Singleton.h"
#include "game/core/profile/IndexCheck.h"
#include "game/core/profile/MainValues.h"

namespace {

// A path such as "Scenes/Desert.unity" gives "Desert".
std::string SceneFileName(const engine::SceneInfo& info) {
    if (info.path.empty()) return info.name;
    return std::filesystem::path(info.path).stem().string();
}

} // namespace

LevelList* LevelList::Instance() { return engine::Singleton<LevelList>::Get(); }

void LevelList::Awake() { (void)engine::Singleton<LevelList>::ClaimPersistent(*this); }

void LevelList::OnDestroy() { engine::Singleton<LevelList>::Release(*this); }

// Entries follow the build order, so position and Id are equal after a rebuild.
void LevelList::UpdateList() {
    scenesList.clear();
    const int count = engine::SceneManager::sceneCountInBuildSettings();
    for (int index = 0; index < count; ++index) {
        const std::optional<engine::SceneInfo> info = engine::SceneManager::GetSceneInfo(index);
        // An index without scene info still gets an entry, with an empty name. Skipping it would
        // shift the later entries away from their build index.
        scenesList.push_back(Level{info ? SceneFileName(*info) : std::string(), index});
    }
}

std::optional<int> LevelList::SceneIdOfLevel(int level) const {
    // The level is used as the position itself, without subtracting 1: level 1 reads the second
    // entry.
    const Level* entry = ElementOrNull(scenesList, level);
    if (entry == nullptr) {
        engine::Debug::LogError("LevelList: the scene table has no entry for level " + std::to_string(level) + " (" +
                                std::to_string(scenesList.size()) + " entries)");
        return std::nullopt;
    }
    return entry->Id;
}

std::optional<int> LevelList::CurrentLevelSceneId() {
    const LevelList* table = Instance();
    const MainValues* profile = MainValues::mv();
    if (table == nullptr || profile == nullptr) {
        engine::Debug::LogError(std::string("LevelList: no ") + (table == nullptr ? "scene table" : "player profile") +
                                "; the level scene cannot be chosen");
        return std::nullopt;
    }
    return table->SceneIdOfLevel(profile->level);
}
