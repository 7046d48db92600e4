#include "game/hero/HeroComponents.h"

#include "engine/data/AssetTypeRegistry.h"
#include "engine/data/ComponentRegistry.h"
#include "game/hero/BackbufferPassCamera.h"
#include "game/hero/BiomSelect.h"
#include "game/hero/Buck.h"
#include "game/hero/BulletCamera.h"
#include "game/hero/CameraController.h"
#include "game/hero/CameraShake.h"
#include "game/hero/CamShake.h"
#include "game/hero/CircleSelect.h"
#include "game/hero/Custom_Laser.h"
#include "game/hero/DroneZone.h"
#include "game/hero/FPVDrone.h"
#include "game/hero/FPVDroneController.h"
#include "game/hero/FishEyeImage.h"
#include "game/hero/EnableDepthBuffer.h"
#include "game/hero/EnableDepthBufferEditor.h"
#include "game/hero/HealthBarBeh.h"
#include "game/hero/HealthBarGradual.h"
#include "game/hero/HelicopterController.h"
#include "game/hero/WaypointsMove.h"
#include "game/hero/Hero.h"
#include "game/hero/HeroBullet.h"
#include "game/hero/HeroCatalogueCheck.h"
#include "game/hero/HeroHitCollider.h"
#include "game/hero/HeroTankTemplate.h"
#include "game/hero/HeroTanks.h"
#include "game/hero/HoleWorldPos.h"
#include "game/hero/Lake.h"
#include "game/hero/LaserChain.h"
#include "game/hero/LevelContainer.h"
#include "game/hero/PlaneController.h"
#include "game/hero/PostprocessingBeh.h"
#include "game/hero/PostprocessingBehSingleCamera.h"
#include "game/hero/SkinTexture.h"
#include "game/hero/SpawnManager.h"
#include "game/hero/SpawnPoint.h"
#include "game/hero/TargetsContainer.h"
#include "game/hero/Water.h"
#include "game/hero/WaveGenerator.h"
#include "game/hero/Waypoint.h"
#include "game/hero/WaypointCircuit.h"
#include "game/hero/WaypointParams.h"
#include "game/hero/Waypoints.h"
#include "game/hero/WeaponTemplates.h"

void RegisterHeroComponents() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    using engine::ComponentRegistry;
    ComponentRegistry::Register<CameraController>("CameraController");
    ComponentRegistry::Register<BulletCamera>("BulletCamera");
    ComponentRegistry::Register<Buck>("Buck");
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
    AssetTypeRegistry::RegisterLoader(HeroTankTemplate::CatalogueKind, &HeroCatalogueCheck::LoadTanks);
    AssetTypeRegistry::RegisterLoader(WeaponTemplates::CatalogueKind, &HeroCatalogueCheck::LoadWeapons);
    AssetTypeRegistry::RegisterLoader("SkinTexture", &SkinTexture::Load);
}
