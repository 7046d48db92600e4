/*
 * Fills the engine's component registry with the hero's component types and its asset type
 * registry with three loaders, each under a text key. A static flag lets only the first call do
 * the work. The calls only hand over types, names and function pointers; no component is created
 * and no asset is loaded here. A new hero component needs both its include above and a line in the
 * list below.
 */
#include "game/hero/HeroComponents.h"

#include "engine/data/AssetTypeRegistry.h"
#include "engine/data/ComponentRegistry.h"
#include "game/hero/camera/BackbufferPassCamera.h"
#include "game/hero/level/BiomSelect.h"
#include "game/hero/shots/Buck.h"
#include "game/hero/camera/BulletCamera.h"
#include "game/hero/camera/CameraController.h"
#include "game/hero/camera/CameraShake.h"
#include "game/hero/camera/CamShake.h"
#include "game/hero/level/CircleSelect.h"
#include "game/hero/shots/Custom_Laser.h"
#include "game/hero/vehicles/DroneZone.h"
#include "game/hero/vehicles/FPVDrone.h"
#include "game/hero/vehicles/FPVDroneController.h"
#include "game/hero/camera/FishEyeImage.h"
#include "game/hero/camera/EnableDepthBuffer.h"
#include "game/hero/camera/EnableDepthBufferEditor.h"
#include "game/hero/level/HealthBarBeh.h"
#include "game/hero/level/HealthBarGradual.h"
#include "game/hero/vehicles/HelicopterController.h"
#include "game/hero/level/WaypointsMove.h"
#include "game/hero/vehicles/Hero.h"
#include "game/hero/shots/HeroBullet.h"
#include "game/hero/catalogue/HeroCatalogueCheck.h"
#include "game/hero/vehicles/HeroHitCollider.h"
#include "game/hero/catalogue/HeroTankTemplate.h"
#include "game/hero/catalogue/HeroTanks.h"
#include "game/hero/shots/HoleWorldPos.h"
#include "game/hero/level/Lake.h"
#include "game/hero/shots/LaserChain.h"
#include "game/hero/level/LevelContainer.h"
#include "game/hero/vehicles/PlaneController.h"
#include "game/hero/camera/PostprocessingBeh.h"
#include "game/hero/camera/PostprocessingBehSingleCamera.h"
#include "game/hero/catalogue/SkinTexture.h"
#include "game/hero/level/SpawnManager.h"
#include "game/hero/level/SpawnPoint.h"
#include "game/hero/level/TargetsContainer.h"
#include "game/hero/level/Water.h"
#include "game/hero/level/WaveGenerator.h"
#include "game/hero/level/Waypoint.h"
#include "game/hero/level/WaypointCircuit.h"
#include "game/hero/level/WaypointParams.h"
#include "game/hero/level/Waypoints.h"
#include "game/hero/catalogue/WeaponTemplates.h"

// Has to run before scene files that name these components, or assets of these kinds, are loaded.
void RegisterHeroComponents() {
    static bool registered = false;
    if (registered) return;
    // Set before the registrations, so a call made while they run returns at once as well. The
    // flag is a plain bool without a lock, which means two threads must not make the first call
    // together.
    registered = true;
    using engine::ComponentRegistry;
    // The template argument gives the C++ type, the string the name that scene data uses for it.
    // The compiler doesn't compare the two: after a class is renamed, the old string still builds
    // and still matches existing scenes, while a changed string no longer matches them.
    ComponentRegistry::Register<CameraController>("CameraController");
    ComponentRegistry::Register<BulletCamera>("BulletCamera");
    ComponentRegistry::Register<Buck>("Buck");
    // CameraShake and CamShake are two separate types, so neither line stands in for the other.
    ComponentRegistry::Register<CameraShake>("CameraShake");
    ComponentRegistry::Register<CamShake>("CamShake");
    ComponentRegistry::Register<Custom_Laser>("Custom_Laser");
    ComponentRegistry::Register<LaserChain>("LaserChain");
    ComponentRegistry::Register<HoleWorldPos>("HoleWorldPos");
    ComponentRegistry::Register<LevelContainer>("LevelContainer");
    ComponentRegistry::Register<TargetsContainer>("TargetsContainer");
    ComponentRegistry::Register<SpawnManager>("SpawnManager");
    ComponentRegistry::Register<HealthBarGradual>("HealthBarGradual");
    ComponentRegistry::Register<HealthBarBeh>("HealthBarBeh");
    // The next four names differ by only a few letters but belong to four types; a mixed-up pair
    // would still compile and attach the wrong component.
    ComponentRegistry::Register<WaypointCircuit>("WaypointCircuit");
    ComponentRegistry::Register<WaypointParams>("WaypointParams");
    ComponentRegistry::Register<Waypoints>("Waypoints");
    ComponentRegistry::Register<Waypoint>("Waypoint");
    ComponentRegistry::Register<SpawnPoint>("SpawnPoint");
    ComponentRegistry::Register<Hero>("Hero");
    ComponentRegistry::Register<HeroBullet>("HeroBullet");
    ComponentRegistry::Register<HeroTanks>("HeroTanks");
    ComponentRegistry::Register<HeroHitCollider>("HeroHitCollider");
    ComponentRegistry::Register<HelicopterController>("HelicopterController");
    ComponentRegistry::Register<WaypointsMove>("WaypointsMove");
    ComponentRegistry::Register<PlaneController>("PlaneController");
    ComponentRegistry::Register<BiomSelect>("BiomSelect");
    ComponentRegistry::Register<CircleSelect>("CircleSelect");
    ComponentRegistry::Register<EnableDepthBuffer>("EnableDepthBuffer");
    ComponentRegistry::Register<EnableDepthBufferEditor>("EnableDepthBufferEditor");
    ComponentRegistry::Register<Lake>("Lake");
    ComponentRegistry::Register<Water>("Water");
    ComponentRegistry::Register<WaveGenerator>("WaveGenerator");
    // HeroTankTemplate and WeaponTemplates appear twice in this function: here as components, and
    // further down as the source of the kind under which their catalogue loader is registered.
    ComponentRegistry::Register<HeroTankTemplate>("HeroTankTemplate");
    ComponentRegistry::Register<WeaponTemplates>("WeaponTemplates");
    ComponentRegistry::Register<FPVDroneController>("FPVDroneController");
    ComponentRegistry::Register<FPVDrone>("FPVDrone");
    ComponentRegistry::Register<DroneZone>("DroneZone");
    ComponentRegistry::Register<PostprocessingBehSingleCamera>("PostprocessingBehSingleCamera");
    ComponentRegistry::Register<PostprocessingBeh>("PostprocessingBeh");
    ComponentRegistry::Register<BackbufferPassCamera>("BackbufferPassCamera");
    ComponentRegistry::Register<FishEyeImage>("FishEyeImage");
    using engine::AssetTypeRegistry;
    // Both catalogues are loaded through HeroCatalogueCheck rather than by the catalogue types.
    // The key comes from a constant of each type, so a change to that constant carries over to
    // this registration.
    AssetTypeRegistry::RegisterLoader(HeroTankTemplate::CatalogueKind, &HeroCatalogueCheck::LoadTanks);
    AssetTypeRegistry::RegisterLoader(WeaponTemplates::CatalogueKind, &HeroCatalogueCheck::LoadWeapons);
    // Here the key is a literal and the loader belongs to the type itself, so a new name for this
    // kind has to be entered by hand.
    AssetTypeRegistry::RegisterLoader("SkinTexture", &SkinTexture::Load);
}
