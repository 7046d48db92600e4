/*
 * Connects the names of general-purpose components (sound, camera, fades, text, rotation) to their
 * C++ types, then lets the audio mixer and sound clip folder kinds register themselves. The whole
 * pass runs once per process, on the first call. The set depends on the build, since one profiling
 * component is registered only when TANK_DEV_BUILD is non-zero.
 */
#include "game/core/CoreComponents.h"

#include "engine/data/ComponentRegistry.h"
#include "game/core/AudioManager.h"
#include "game/core/AudioMixerFile.h"
#include "game/core/CameraControll.h"
#include "game/core/CameraFacingBeh.h"
#include "game/core/CameraShake.h"
#include "game/core/Fade.h"
#include "game/core/FovHelper.h"
#include "game/core/FpsCheck.h"
#include "game/core/HideObject.h"
#include "game/core/HitText.h"
#include "game/core/IosLogs.h"
#include "game/core/Label.h"
#include "game/core/MeshConteiner.h"
#include "game/core/ObjectCenter.h"
#include "game/core/OperatorController.h"
#include "game/core/Options.h"
#include "game/core/ParentDetParentWatcherector.h"
#include "game/core/RagdollController.h"
#include "game/core/ReloadPistolsound.h"
#include "game/core/RotateObject.h"
#include "game/core/RotateTo.h"
#include "game/core/RotateUI.h"
#include "game/core/SoundClipFolder.h"
#include "game/core/SoundControll.h"
#include "game/core/SpriteUsageProfiler.h"
#include "game/core/TwistObject.h"
#include "game/core/UIGDPRClose.h"
#include "game/core/UiFade.h"

void RegisterCoreComponents() {
    // This flag belongs to this function alone, so other registration functions neither set it nor
    // are held back by it. It is a plain bool without a lock, so first calls must not overlap on
    // two threads.
    static bool registered = false;
    if (registered) return;
    registered = true;
    using engine::ComponentRegistry;
    ComponentRegistry::Register<AudioManager>("AudioManager");
    ComponentRegistry::Register<Options>("Options");
    ComponentRegistry::Register<FpsCheck>("FpsCheck");
    ComponentRegistry::Register<Fade>("Fade");
    ComponentRegistry::Register<UiFade>("UiFade");
    ComponentRegistry::Register<HitText>("HitText");
    ComponentRegistry::Register<Label>("Label");
    ComponentRegistry::Register<RotateUI>("RotateUI");
    ComponentRegistry::Register<CameraFacingBeh>("CameraFacingBeh");
    ComponentRegistry::Register<UIGDPRClose>("UIGDPRClose");
    ComponentRegistry::Register<RotateObject>("RotateObject");
    ComponentRegistry::Register<TwistObject>("TwistObject");
    ComponentRegistry::Register<RotateTo>("RotateTo");
    ComponentRegistry::Register<HideObject>("HideObject");
    ComponentRegistry::Register<RagdollController>("RagdollController");
    ComponentRegistry::Register<CameraShake>("CameraShake");
    ComponentRegistry::Register<ReloadPistolsound>("ReloadPistolsound");
    ComponentRegistry::Register<SoundControll>("SoundControll");
    ComponentRegistry::Register<MeshConteiner>("MeshConteiner");
    ComponentRegistry::Register<FovHelper>("FovHelper");
    ComponentRegistry::Register<CameraControll>("CameraControll");
    ComponentRegistry::Register<OperatorController>("OperatorController");
    ComponentRegistry::Register<ObjectCenter>("ObjectCenter");
    ComponentRegistry::Register<IosLogs>("IosLogs");
    // The string repeats the class name letter for letter, odd spelling included; tidying either
    // one alone would break the match between them or with content that uses the name.
    ComponentRegistry::Register<ParentDetParentWatcherector>("ParentDetParentWatcherector");
#if TANK_DEV_BUILD
    // With TANK_DEV_BUILD undefined or 0 this line drops out, and content naming the component
    // gets no registration from here. The include above is unconditional, so the header has to
    // compile in both kinds of build.
    ComponentRegistry::Register<SpriteUsageProfiler>("SpriteUsageProfiler");
#endif
    // These two have their own Register functions instead of a ComponentRegistry line, and being
    // behind the same flag they are called from here once at most.
    AudioMixerFile::Register();
    SoundClipFolder::Register();
}
