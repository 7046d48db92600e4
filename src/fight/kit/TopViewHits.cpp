/*
 * Passes a bullet's impact to whichever hit checks serve at that moment, looking them up anew for
 * each report, so nothing is kept between calls or across scenes.
 */
#include "fight/kit/TopViewHits.h"

#include "engine/physics/RaycastHit.h"
#include "fight/kit/ITopViewHitChecks.h"

void TopViewHits::ReportDirect(const engine::RaycastHit& hit, float damage, const std::optional<GameZone::TankData>& tankData) {
    ITopViewHitChecks* checks = ITopViewHitChecks::Current();
    if (checks == nullptr) return;
    // The direct check has to come first, because the splash needs its answer: without the struck
    // tank it could not spare it, and that tank could be damaged twice.
    const ITopViewHitChecks::DirectHit struck = checks->BulletHitCheck(hit, damage, tankData);
    checks->BulletHitCheckSpheraCast(hit, damage, tankData, struck.hitTank.Get(), struck.hitHouse);
}

void TopViewHits::ReportSplash(engine::Vector3 point, float damage, const std::optional<GameZone::TankData>& tankData) {
    ITopViewHitChecks* checks = ITopViewHitChecks::Current();
    if (checks == nullptr) return;
    engine::RaycastHit record;
    record.point = point;
    checks->BulletHitCheckSpheraCast(record, damage, tankData, nullptr, false);
}

std::vector<engine::GameObject*> TopViewHits::RedUnits() {
    const ITopViewHitChecks* checks = ITopViewHitChecks::Current();
    return checks != nullptr ? checks->RedUnits() : std::vector<engine::GameObject*>{};
}
