/*
 * Fills the tables through which scene and asset data reach the game core's C++ types, each entry
 * pairing a class with the string that stands for it in data. One public function runs four
 * private groups in turn: components go to ComponentRegistry, consent assets to AssetTypeRegistry.
 * Layer names are set before the groups and two content checks are added after them. The groups
 * keep no state of their own; a flag in the public function limits the whole pass to one run per
 * process.
 */
#include "game/core/level/CoreComponents.h"

#include "engine/data/AssetTypeRegistry.h"
#include "engine/data/ComponentRegistry.h"
#include "game/core/ads/AdsButton.h"
#include "game/core/ads/AdsCheck.h"
#include "game/core/ads/AdsUnit.h"
#include "game/core/ads/CheckInternetBtn.h"
#include "game/core/analytics/AnalyticsSend.h"
#include "game/core/analytics/AppmetricaManager.h"
#include "game/core/analytics/FaceBookManager.h"
#include "game/core/behaviours/CameraControll.h"
#include "game/core/behaviours/CameraFacingBeh.h"
#include "game/core/behaviours/FovHelper.h"
#include "game/core/behaviours/HideObject.h"
#include "game/core/behaviours/IosLogs.h"
#include "game/core/behaviours/MeshConteiner.h"
#include "game/core/behaviours/ObjectCenter.h"
#include "game/core/behaviours/OperatorController.h"
#include "game/core/behaviours/RagdollController.h"
#include "game/core/behaviours/RotateObject.h"
#include "game/core/behaviours/RotateTo.h"
#include "game/core/behaviours/TwistObject.h"
#include "game/core/consent/AttStep.h"
#include "game/core/consent/CmpStep.h"
#include "game/core/consent/GDPRWindowController.h"
#include "game/core/consent/GdprStep.h"
#include "game/core/consent/HindiBlockController.h"
#include "game/core/consent/InitStep.h"
#include "game/core/consent/PrewarmedAttStep.h"
#include "game/core/consent/SettingsCmpStep.h"
#include "game/core/consent/UserConsentLocalization.h"
#include "game/core/consent/UserConsentSettings.h"
#include "game/core/consent/hindiGlyph.h"
#include "game/core/dev/Dev.h"
#include "game/core/services/GameSettings.h"
#include "game/core/ui/UiKit.h"
#include "game/core/dev/LogUI.h"
#include "game/core/dev/ParentDetParentWatcherector.h"
#include "game/core/dev/PreloadTank.h"
#include "game/core/dev/PreloadTest.h"
#include "game/core/dev/SpriteUsageProfiler.h"
#include "game/core/dev/Test.h"
#include "game/core/level/FpsCheck.h"
#include "game/core/level/GameLayers.h"
#include "game/core/level/GameManager.h"
#include "game/core/level/LevelList.h"
#include "game/core/level/LoadSave.h"
#include "game/core/remoteconfig/ABChanger.h"
#include "game/core/remoteconfig/ABConfig.h"
#include "game/core/remoteconfig/TestRemConf.h"
#include "game/core/sound/AudioManager.h"
#include "game/core/sound/AudioMixerFile.h"
#include "game/core/sound/ReloadPistolsound.h"
#include "game/core/sound/SoundClipFolder.h"
#include "game/core/sound/SoundControll.h"
#include "game/core/spatial/APAObjectDictionary.h"
#include "game/core/spatial/RuntimeStaticBatcher.h"
#include "game/core/ui/Fade.h"
#include "game/core/ui/HitText.h"
#include "game/core/ui/Label.h"
#include "game/core/ui/Options.h"
#include "game/core/ui/RotateUI.h"
#include "game/core/ui/UiFade.h"

namespace {

// To add a component, include its header and give it one line in a group: the template argument
// picks the class, the string is its key. The grouping only helps the reader, since all four
// functions write to the same ComponentRegistry.
void RegisterFirstSceneComponents() {
    using engine::ComponentRegistry;
    ComponentRegistry::Register<LoadSave>("LoadSave");
    ComponentRegistry::Register<LevelList>("LevelList");
    ComponentRegistry::Register<GameManager>("GameManager");
    ComponentRegistry::Register<ABConfig>("ABConfig");
    ComponentRegistry::Register<ABChanger>("ABChanger");
    ComponentRegistry::Register<TestRemConf>("TestRemConf");
    ComponentRegistry::Register<AnalyticsSend>("AnalyticsSend");
    ComponentRegistry::Register<AppmetricaManager>("AppmetricaManager");
    ComponentRegistry::Register<FaceBookManager>("FaceBookManager");
}

void RegisterSoundAndSceneComponents() {
    using engine::ComponentRegistry;
    // The keys copy the class spellings exactly, unusual ones such as "MeshConteiner" and
    // "SoundControll" included. A key belongs to the data, not to the code: if a class is renamed,
    // keep its string, or data written with the old one no longer finds the class.
    ComponentRegistry::Register<AudioManager>("AudioManager");
    ComponentRegistry::Register<Options>("Options");
    ComponentRegistry::Register<FpsCheck>("FpsCheck");
    ComponentRegistry::Register<Fade>("Fade");
    ComponentRegistry::Register<UiFade>("UiFade");
    ComponentRegistry::Register<HitText>("HitText");
    ComponentRegistry::Register<Label>("Label");
    ComponentRegistry::Register<RotateUI>("RotateUI");
    ComponentRegistry::Register<CameraFacingBeh>("CameraFacingBeh");
    ComponentRegistry::Register<RotateObject>("RotateObject");
    ComponentRegistry::Register<TwistObject>("TwistObject");
    ComponentRegistry::Register<RotateTo>("RotateTo");
    ComponentRegistry::Register<HideObject>("HideObject");
    ComponentRegistry::Register<RagdollController>("RagdollController");
    ComponentRegistry::Register<ReloadPistolsound>("ReloadPistolsound");
    ComponentRegistry::Register<SoundControll>("SoundControll");
    ComponentRegistry::Register<MeshConteiner>("MeshConteiner");
    ComponentRegistry::Register<FovHelper>("FovHelper");
    ComponentRegistry::Register<CameraControll>("CameraControll");
    ComponentRegistry::Register<OperatorController>("OperatorController");
    ComponentRegistry::Register<ObjectCenter>("ObjectCenter");
    ComponentRegistry::Register<IosLogs>("IosLogs");
    // These two types bring their own static Register, so their keys are kept with the type and
    // not in this list. A change to either key belongs there.
    AudioMixerFile::Register();
    SoundClipFolder::Register();
}

void RegisterAdsAndConsentTypes() {
    using engine::AssetTypeRegistry;
    using engine::ComponentRegistry;
    ComponentRegistry::Register<AdsUnit>("AdsUnit");
    ComponentRegistry::Register<AdsButton>("AdsButton");
    ComponentRegistry::Register<AdsCheck>("AdsCheck");
    ComponentRegistry::Register<CheckInternetBtn>("CheckInternetBtn");
    // Keys leave out the Orvane namespace and so share one set of names with the global classes.
    // Before adding a class from a namespace, check that its bare name is not already a key in
    // these lists.
    ComponentRegistry::Register<Orvane::GDPRWindowController>("GDPRWindowController");
    ComponentRegistry::Register<Orvane::HindiBlockController>("HindiBlockController");
    ComponentRegistry::Register<Orvane::hindiGlyph>("hindiGlyph");
    // Asset types from here on, not components: they go to a separate registry, the settings and
    // the localization through RegisterRecord, the steps through Register.
    AssetTypeRegistry::RegisterRecord<Orvane::UserConsentSettings>("UserConsentSettings");
    AssetTypeRegistry::RegisterRecord<Orvane::UserConsentLocalization>("UserConsentLocalization");
    // Each step has a key of its own, so data names the exact variant it wants, for example
    // "AttStep" or "PrewarmedAttStep".
    AssetTypeRegistry::Register<Orvane::Steps::InitStep>("InitStep");
    AssetTypeRegistry::Register<Orvane::Steps::GdprStep>("GdprStep");
    AssetTypeRegistry::Register<Orvane::Steps::CmpStep>("CmpStep");
    AssetTypeRegistry::Register<Orvane::Steps::AttStep>("AttStep");
    AssetTypeRegistry::Register<Orvane::Steps::PrewarmedAttStep>("PrewarmedAttStep");
    AssetTypeRegistry::Register<Orvane::Steps::SettingsCmpStep>("SettingsCmpStep");
}

// Despite the function's name, all entries but the last are registered in every build. That
// includes RuntimeStaticBatcher and APAObjectDictionary, which come from the spatial folder, so
// the build condition must not be widened to the whole function.
void RegisterDevTools() {
    using engine::ComponentRegistry;
    ComponentRegistry::Register<Dev>("Dev");
    ComponentRegistry::Register<LogUI>("LogUI");
    ComponentRegistry::Register<PreloadTest>("PreloadTest");
    ComponentRegistry::Register<PreloadTank>("PreloadTank");
    ComponentRegistry::Register<RuntimeStaticBatcher>("RuntimeStaticBatcher");
    ComponentRegistry::Register<APAObjectDictionary>("APAObjectDictionary");
    ComponentRegistry::Register<Test>("Test");
    ComponentRegistry::Register<ParentDetParentWatcherector>("ParentDetParentWatcherector");
#if TANK_DEV_BUILD
    // The profiler's header declares the class only under TANK_DEV_BUILD, so this line needs the
    // same condition to compile. The include at the top needs none, because the header is then
    // simply empty.
    ComponentRegistry::Register<SpriteUsageProfiler>("SpriteUsageProfiler");
#endif
}

} // namespace

void RegisterCoreComponents() {
    // The flag is set before any work starts, so even a call made from inside one of the
    // registrations would return at once instead of recursing. It is a plain bool without a lock:
    // the first call must not race with another thread.
    static bool registered = false;
    if (registered) return;
    registered = true;
    // Layers come first because scene data refers to them by name; the names must be in the
    // engine's table before any content is read.
    GameLayers::NameAll();
    RegisterFirstSceneComponents();
    RegisterSoundAndSceneComponents();
    RegisterAdsAndConsentTypes();
    RegisterDevTools();
    // The last two calls add content checks, not types. They stand after the groups, so every type
    // listed above is already registered when they are added.
    GameSettings::RegisterContentCheck();
    UiKit::RegisterContentCheck();
}
