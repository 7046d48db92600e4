#include "game/ground/GroundComponents.h"

#include "engine/data/ComponentRegistry.h"
#include "game/ground/Barrel_explosiv.h"
#include "game/ground/BottleTrap.h"
#include "game/ground/Bunker.h"
#include "game/ground/DestroyJeep.h"
#include "game/ground/DestructibleObject.h"
#include "game/ground/DustParticle.h"
#include "game/ground/EnemyBullet.h"
#include "game/ground/EnemyRocket.h"
#include "game/ground/EnemyTank.h"
#include "game/ground/ExplTest.h"
#include "game/ground/GroundSceneContracts.h"
#include "game/ground/House.h"
#include "game/ground/IdleSoldier.h"
#include "game/ground/Jeep.h"
#include "game/ground/Mech.h"
#include "game/ground/Robot.h"
#include "game/ground/RobotEyeBeam.h"
#include "game/ground/RobotTargetMovement.h"
#include "game/ground/RedSqr.h"
#include "game/ground/SenseBomb.h"
#include "game/ground/Soldier.h"
#include "game/ground/SoldierBullet.h"
#include "game/ground/SpiderConstraintController.h"
#include "game/ground/Turret.h"
#include "game/ground/WallPiece.h"
#include "game/ground/WindowsConnections.h"
#include "game/ground/Zenitka.h"

void RegisterGroundComponents() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    using engine::ComponentRegistry;
    ComponentRegistry::Register<EnemyBullet>("EnemyBullet");
    ComponentRegistry::Register<EnemyRocket>("EnemyRocket");
    ComponentRegistry::Register<EnemyTank>("EnemyTank");
    ComponentRegistry::Register<Mech>("Mech");
    ComponentRegistry::Register<Robot>("Robot");
    ComponentRegistry::Register<RobotTargetMovement>("RobotTargetMovement");
    ComponentRegistry::Register<RobotEyeBeam>("RobotEyeBeam");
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
