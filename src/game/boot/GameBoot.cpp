#include "game/boot/GameBoot.h"

#include <algorithm>
#include <filesystem>
#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "engine/anim/AnimationTypes.h"
#include "engine/base/Fields.h"
#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "engine/base/PlayerPrefs.h"
#include "engine/data/ContentFolder.h"
#include "engine/data/ContentValidator.h"
#include "engine/data/SceneFile.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/render/RenderComponents.h"
#include "engine/spline/SplineComponents.h"
#include "engine/ui/UiComponents.h"
#include "fight/FightComponents.h"
#include "game/airnaval/AirNavalComponents.h"
#include "game/boot/CampaignTable.h"
#include "game/core/analytics/AppMetricaActivator.h"
#include "game/core/level/CoreComponents.h"
#include "game/core/level/RunSeed.h"
#include "game/core/profile/ProfileFile.h"
#include "game/core/services/GameSettings.h"
#include "game/ground/GroundComponents.h"
#include "game/hero/HeroComponents.h"
#include "game/screens/ScreensComponents.h"
#include "game/standin/StandInComponents.h"
#include "worldmap/WorldMapComponents.h"

namespace {

// One entry of the build list as the scene table file holds it.
struct BuildScene {
    std::string name;
    int buildIndex = -1;
    std::string file; // scene file in the content folder
    ENGINE_FIELDS(BuildScene, name, buildIndex, file)
};

struct BuildSceneTable {
    std::vector<BuildScene> scenes;
    ENGINE_FIELDS(BuildSceneTable, scenes)
};

void LogTableFault(const std::string& file, const std::string& why) {
    engine::Debug::LogError("GameBoot: " + file + ": " + why + "; no scene of the table is registered");
}

// The table read from the content folder, or why it can't be.
struct TableRead {
    BuildSceneTable table;
    engine::Json json; // as the file holds it, for what the record drops (keys it does not know)
    std::string error; // empty when read
};

TableRead ReadTable(const std::string& sceneTableFile) {
    TableRead read;
    const std::optional<std::string> text = engine::ContentFolder::ReadText(sceneTableFile, &read.error);
    if (!text) return read;
    engine::JsonParseResult parsed = engine::ParseJsonText(*text);
    if (!parsed.ok) {
        read.error = parsed.error;
        return read;
    }
    read.json = std::move(parsed.json);
    if (const engine::JsonReadResult record = engine::FromJson(read.json, read.table); !record) read.error = record.error;
    return read;
}

// Keys of the file that its record does not have: a misspelt "buildIndex" would otherwise read as
// an entry at build index -1 without a word.
std::vector<std::string> UnknownKeyFaults(const engine::Json& json) {
    std::vector<std::string> faults;
    const auto unknown = [&faults](const engine::Json& object, std::initializer_list<const char*> known, const std::string& where) {
        for (const auto& [key, value] : object.items()) {
            if (std::none_of(known.begin(), known.end(), [&key](const char* name) { return key == name; }))
                faults.push_back(where + "unknown key '" + key + "'");
        }
    };
    if (!json.is_object()) return faults;
    unknown(json, {"scenes"}, "");
    const auto scenes = json.find("scenes");
    if (scenes == json.end() || !scenes->is_array()) return faults;
    for (std::size_t i = 0; i < scenes->size(); ++i) {
        const engine::Json& scene = (*scenes)[i];
        if (scene.is_object()) unknown(scene, {"name", "buildIndex", "file"}, "scenes[" + std::to_string(i) + "] '" + scene.value("name", "") + "': ");
    }
    return faults;
}

// The faults of single entries that the build list would otherwise hide: a later entry silently
// takes an earlier one's build index or name, and a missing file only shows when its level is
// reached.
std::vector<std::string> EntryFaults(const TableRead& read) {
    const BuildSceneTable& table = read.table;
    std::vector<std::string> faults;
    std::map<int, std::string> byIndex;
    std::map<std::string, std::size_t> byName;
    for (std::size_t i = 0; i < table.scenes.size(); ++i) {
        const BuildScene& scene = table.scenes[i];
        const std::string entry = "scenes[" + std::to_string(i) + "] '" + scene.name + "': ";
        if (const auto [taken, fresh] = byName.emplace(scene.name, i); !fresh)
            faults.push_back(entry + "the name is taken by scenes[" + std::to_string(taken->second) + "]");
        if (scene.name.empty() || scene.name.find('\0') != std::string::npos) faults.push_back(entry + "a scene needs a name without NUL characters");
        if (scene.buildIndex < 0) {
            faults.push_back(entry + "build index " + std::to_string(scene.buildIndex) + " is below 0");
        } else if (const auto [taken, fresh] = byIndex.emplace(scene.buildIndex, scene.name); !fresh) {
            faults.push_back(entry + "build index " + std::to_string(scene.buildIndex) + " is taken by '" + taken->second + "'");
        }
        std::error_code ec;
        const std::filesystem::path file = engine::ContentFolder::PathOf(scene.file);
        if (file.empty() || !std::filesystem::is_regular_file(file, ec)) faults.push_back(entry + "no scene file " + scene.file);
    }
    for (std::string& fault : UnknownKeyFaults(read.json)) faults.push_back(std::move(fault));
    return faults;
}

// A table file's faults as one content error, joined in their order.
engine::ContentLoadResult FileResult(std::string_view name, const std::vector<std::string>& faults) {
    if (faults.empty()) return {};
    std::string message;
    for (const std::string& fault : faults) message += (message.empty() ? "" : "; ") + fault;
    return engine::ContentLoadResult::Failure(engine::ContentError{std::string(name), "", "", message});
}

engine::ContentLoadResult CheckTableFile(std::string_view name) {
    const TableRead read = ReadTable(std::string(name));
    return FileResult(name, read.error.empty() ? EntryFaults(read) : std::vector<std::string>{read.error});
}

engine::ContentLoadResult CheckCampaignFile(std::string_view name) { return FileResult(name, CampaignTable::FileFaults(name)); }

} // namespace

bool GameBoot::Boot(const GameBootOptions& options) {
    const bool settingsOk = GameSettings::Load(engine::ContentFolder::PathOf(options.settingsFile));
    RunSeed::Set(options.seed);
    GameServices::InstallLocal(options.services);
    // Before the first scene, so the JSON service buffers what the start-up reports until the
    // ads turn its sending on after consent.
    const bool jsonAnalyticsOn = AppMetricaActivator::Activate();
    LocalAdServicesSettings adServices = options.adServices;
    adServices.consentAutoAnswer = options.consentAutoAnswer.value_or(ConsentAutoAnswerSetting::Current());
    if (options.seed) adServices.ads.seed = *options.seed;
    AdServices::InstallLocal(adServices);
    RegisterComponents();
    const bool scenesOk = RegisterScenes(options.sceneTableFile);
    return settingsOk && scenesOk && jsonAnalyticsOn;
}

std::vector<std::string> GameBoot::SavedFileNames() { return {ProfileFile::saveFileName, engine::PlayerPrefs::FileName}; }

void GameBoot::RegisterComponents() {
    engine::RegisterRenderComponents();
    engine::RegisterPhysicsComponents();
    engine::RegisterUiComponents();
    engine::RegisterAnimationTypes();
    engine::RegisterSplineComponents();
    // The game's modules, lowest first; each lists its own kinds.
    RegisterCoreComponents();
    RegisterHeroComponents();
    RegisterGroundComponents();
    RegisterAirNavalComponents();
    RegisterScreensComponents();
    RegisterFightComponents();
    RegisterWorldMapComponents();
    RegisterStandInComponents();
    engine::ContentValidator::RegisterFileCheck(kBuildScenesTable, &CheckTableFile);
    engine::ContentValidator::RegisterFileCheck(kCampaignTable, &CheckCampaignFile);
}

bool GameBoot::RegisterScenes(const std::string& sceneTableFile) {
    TableRead read = ReadTable(sceneTableFile);
    if (!read.error.empty()) {
        LogTableFault(sceneTableFile, read.error);
        return false;
    }
    const std::vector<std::string> faults = EntryFaults(read);
    for (const std::string& fault : faults) engine::Debug::LogError("GameBoot: " + sceneTableFile + ": " + fault);
    for (BuildScene& scene : read.table.scenes) engine::SceneFile::Register(std::move(scene.name), scene.buildIndex, std::move(scene.file));
    return faults.empty();
}
