/*
 * Enters the top-view combat components in ComponentRegistry under fixed names, then registers the
 * scene contracts. A static flag limits the work to the first call.
 */
#include "fight/FightComponents.h"

#include "engine/data/ComponentRegistry.h"
#include "fight/assault/Fight.h"
#include "fight/bullets/BuckTV.h"
#include "fight/bullets/Bullet.h"
#include "fight/bullets/HomingBulletTV.h"
#include "fight/bullets/LaserChainTV.h"
#include "fight/bullets/LaserTV.h"
#include "fight/bullets/Missile.h"
#include "fight/bullets/RocketTV.h"
#include "fight/bullets/StandartBulletTV.h"
#include "fight/bullets/StandartBulletTVtemp.h"
#include "fight/kit/FightSceneContracts.h"
#include "fight/kit/TankParamsTV.h"
#include "fight/pools/ObjectPoolManager.h"
#include "fight/pools/PooledObject.h"
#include "fight/range/RangeDummy.h"
#include "fight/range/RangeHitChecks.h"
#include "fight/range/RangeShooter.h"
#include "fight/range/TopViewRange.h"
#include "fight/range/TopViewRangePanel.h"

void RegisterFightComponents() {
    static bool registered = false;
    if (registered) return;
    // Set before the work starts, so a call made from within one of the registrations would return
    // at once.
    registered = true;
    using engine::ComponentRegistry;
    // The string is the name scene data uses for the type, so it has to match that data exactly.
    // Renaming the C++ class does not require a new string, but changing the string cuts off data
    // that holds the old one. A new component needs its own line here.
    ComponentRegistry::Register<TankParamsTV>("TankParamsTV");
    ComponentRegistry::Register<BaseCamp::Fight>("BaseCamp::Fight");
    ComponentRegistry::Register<BaseCamp::ObjectPoolManager>("BaseCamp::ObjectPoolManager");
    ComponentRegistry::Register<BaseCamp::PooledObject>("BaseCamp::PooledObject");
    ComponentRegistry::Register<BaseCamp::StandartBulletTV>("BaseCamp::StandartBulletTV");
    ComponentRegistry::Register<BaseCamp::RocketTV>("BaseCamp::RocketTV");
    ComponentRegistry::Register<BaseCamp::Bullet>("BaseCamp::Bullet");
    ComponentRegistry::Register<BaseCamp::Missile>("BaseCamp::Missile");
    // From here on the names have no prefix because these classes live outside the BaseCamp
    // namespace.
    ComponentRegistry::Register<LaserTV>("LaserTV");
    ComponentRegistry::Register<LaserChainTV>("LaserChainTV");
    ComponentRegistry::Register<HomingBulletTV>("HomingBulletTV");
    ComponentRegistry::Register<BuckTV>("BuckTV");
    ComponentRegistry::Register<StandartBulletTVtemp>("StandartBulletTVtemp");
    ComponentRegistry::Register<RangeDummy>("RangeDummy");
    ComponentRegistry::Register<RangeHitChecks>("RangeHitChecks");
    ComponentRegistry::Register<RangeShooter>("RangeShooter");
    ComponentRegistry::Register<TopViewRange>("TopViewRange");
    ComponentRegistry::Register<TopViewRangePanel>("TopViewRangePanel");
    // Comes after the component names, so those are already in the registry when the contracts are
    // added.
    FightSceneContracts::Register();
}
