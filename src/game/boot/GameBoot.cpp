#include "game/boot/GameBoot.h"

#include <string>
#include <vector>

#include "engine/anim/AnimationTypes.h"
#include "engine/base/Fields.h"
#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "engine/data/ContentFolder.h"
#include "engine/data/SceneFile.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/render/RenderComponents.h"
#include "engine/ui/UiComponents.h"
#include "game/core/analytics/AppMetricaActivator.h"
#include "game/core/level/CoreComponents.h"
#include "game/core/level/RunSeed.h"
#include "game/core/services/GameSettings.h"
#include "game/ground/GroundComponents.h"
#include "game/hero/HeroComponents.h"
#include "game/screens/ScreensComponents.h"
#include "game/standin/StandInComponents.h"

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

void GameBoot::RegisterComponents() {
    engine::RegisterRenderComponents();
    engine::RegisterPhysicsComponents();
    engine::RegisterUiComponents();
    engine::RegisterAnimationTypes();
    // The game's modules, lowest first; each lists its own kinds.
    RegisterCoreComponents();
    RegisterHeroComponents();
    RegisterGroundComponents();
    RegisterScreensComponents();
    RegisterStandInComponents();
}

bool GameBoot::RegisterScenes(const std::string& sceneTableFile) {
    std::string whyNot;
    const std::optional<std::string> text = engine::ContentFolder::ReadText(sceneTableFile, &whyNot);
    if (!text) {
        LogTableFault(sceneTableFile, whyNot);
        return false;
    }
    BuildSceneTable table;
    if (const engine::JsonReadResult read = engine::ReadJsonText(*text, table); !read) {
        LogTableFault(sceneTableFile, read.error);
        return false;
    }
    for (BuildScene& scene : table.scenes) engine::SceneFile::Register(std::move(scene.name), scene.buildIndex, std::move(scene.file));
    return true;
}
