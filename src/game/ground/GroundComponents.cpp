/*
 * Pairs the C++ types of the ground enemies, their projectiles and the scenery with the text names
 * under which the component registry knows them. The same call installs the scene checks through
 * GroundSceneContracts::Register, so whoever loads ground content gets the components and their
 * checks from one place. A static flag, shared by all callers, lets only the first call do the
 * work.
 */
#include "game/ground/GroundComponents.h"

#include "engine/data/ComponentRegistry.h"
#include "game/ground/scenery/Barrel_explosiv.h"
#include "game/ground/scenery/BottleTrap.h"
#include "game/ground/scenery/Bunker.h"
#include "game/ground/enemies/DestroyJeep.h"
#include "game/ground/scenery/DestructibleObject.h"
#include "game/ground/scenery/DustParticle.h"
#include "game/ground/projectiles/EnemyBullet.h"
#include "game/ground/projectiles/EnemyRocket.h"
#include "game/ground/enemies/EnemyTank.h"
#include "game/ground/scenery/ExplTest.h"
#include "game/ground/kit/GroundSceneContracts.h"
#include "game/ground/scenery/House.h"
#include "game/ground/enemies/IdleSoldier.h"
#include "game/ground/enemies/Jeep.h"
#include "game/ground/enemies/Mech.h"
#include "game/ground/enemies/Robot.h"
#include "game/ground/enemies/RobotEyeBeam.h"
#include "game/ground/enemies/RobotTargetMovement.h"
#include "game/ground/enemies/RedSqr.h"
#include "game/ground/scenery/SenseBomb.h"
#include "game/ground/enemies/Soldier.h"
#include "game/ground/projectiles/SoldierBullet.h"
#include "game/ground/enemies/SpiderConstraintController.h"
#include "game/ground/enemies/Turret.h"
#include "game/ground/scenery/WallPiece.h"
#include "game/ground/scenery/WindowsConnections.h"
#include "game/ground/enemies/Zenitka.h"

void RegisterGroundComponents() {
    // The flag is set before the work and not after it, so a call made from inside one of the
    // registrations would return at once instead of starting the list again.
    static bool registered = false;
    if (registered) return;
    registered = true;
    using engine::ComponentRegistry;
    // The string is the key and does not follow the C++ name: when a class is renamed its string
    // should stay, or data written with the old name no longer matches. A new component needs a
    // line here as well as its include.
    ComponentRegistry::Register<EnemyBullet>("EnemyBullet");
    ComponentRegistry::Register<EnemyRocket>("EnemyRocket");
    ComponentRegistry::Register<EnemyTank>("EnemyTank");
    ComponentRegistry::Register<Mech>("Mech");
    ComponentRegistry::Register<Robot>("Robot");
    ComponentRegistry::Register<RobotTargetMovement>("RobotTargetMovement");
    ComponentRegistry::Register<RobotEyeBeam>("RobotEyeBeam");
    // This adds a content check, not a component. It keeps its own flag, so a call from elsewhere
    // does not install the check twice.
    GroundSceneContracts::Register();
    ComponentRegistry::Register<IdleSoldier>("IdleSoldier");
    ComponentRegistry::Register<SoldierBullet>("SoldierBullet");
    ComponentRegistry::Register<Soldier>("Soldier");
    ComponentRegistry::Register<Jeep>("Jeep");
    ComponentRegistry::Register<DestroyJeep>("DestroyJeep");
    ComponentRegistry::Register<DestructibleObject>("DestructibleObject");
    ComponentRegistry::Register<House>("House");
    ComponentRegistry::Register<WindowsConnections>("WindowsConnections");
    ComponentRegistry::Register<WallPiece>("WallPiece");
    ComponentRegistry::Register<Barrel_explosiv>("Barrel_explosiv");
    ComponentRegistry::Register<Turret>("Turret");
    ComponentRegistry::Register<Zenitka>("Zenitka");
    ComponentRegistry::Register<SenseBomb>("SenseBomb");
    ComponentRegistry::Register<BottleTrap>("BottleTrap");
    ComponentRegistry::Register<DustParticle>("DustParticle");
    ComponentRegistry::Register<Bunker>("Bunker");
    ComponentRegistry::Register<ExplTest>("ExplTest");
    ComponentRegistry::Register<RedSqr>("RedSqr");
    ComponentRegistry::Register<SpiderConstraintController>("SpiderConstraintController");
}
