#include "game/ground/GroundComponents.h"

#include "engine/data/ComponentRegistry.h"
#include "game/ground/EnemyBullet.h"
#include "game/ground/EnemyRocket.h"
#include "game/ground/GroundSceneContracts.h"
#include "game/ground/Mech.h"
#include "game/ground/SoldierBullet.h"

void RegisterGroundComponents() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    using engine::ComponentRegistry;
    ComponentRegistry::Register<EnemyBullet>("EnemyBullet");
    ComponentRegistry::Register<EnemyRocket>("EnemyRocket");
    ComponentRegistry::Register<Mech>("Mech");
    GroundSceneContracts::Register();
    ComponentRegistry::Register<SoldierBullet>("SoldierBullet");
}
