#include "game/core/level/LevelList.h"

#include <filesystem>

#include "engine/base/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"
#include "game/core/profile/IndexCheck.h"
#include "game/core/profile/MainValues.h"

namespace {

engine::Ref<LevelList>& InstanceRef() {
    static engine::Ref<LevelList> instance;
    return instance;
}

std::string SceneFileName(const engine::SceneInfo& info) {
    if (info.path.empty()) return info.name;
    return std::filesystem::path(info.path).stem().string();
}

} // namespace

LevelList* LevelList::Instance() { return InstanceRef().Get(); }

void LevelList::Awake() {
    if (Instance() != nullptr && Instance() != this) {
        Destroy(gameObject());
        return;
    }
    InstanceRef() = this;
    engine::SceneManager::DontDestroyOnLoad(gameObject());
}

void LevelList::OnDestroy() {
    if (IsInCharge()) InstanceRef().Reset();
}

void LevelList::UpdateList() {
    scenesList.clear();
    const int count = engine::SceneManager::sceneCountInBuildSettings();
    for (int index = 0; index < count; ++index) {
        const std::optional<engine::SceneInfo> info = engine::SceneManager::GetSceneInfo(index);
        scenesList.push_back(Level{info ? SceneFileName(*info) : std::string(), index});
    }
}

std::optional<int> LevelList::SceneIdOfLevel(int level) const {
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
    const MainValues* profile = MainValues::mv.get();
    if (table == nullptr || profile == nullptr) {
        engine::Debug::LogError(std::string("LevelList: no ") + (table == nullptr ? "scene table" : "player profile") +
                                "; the level scene cannot be chosen");
        return std::nullopt;
    }
    return table->SceneIdOfLevel(profile->level);
}
