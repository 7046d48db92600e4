/*
 * Answers the bullets' hit checks by damaging the units they reach and filing a report of each
 * check under the current step. A direct hit sets directPending and the next splash clears it,
 * which is how a splash that follows a hit is told from a blast on its own.
 */
#include "fight/range/RangeHitChecks.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/hero/shots/Damage.h"

void RangeHitChecks::Awake() { (void)Serve(*this); }

void RangeHitChecks::OnDestroy() { StopServing(*this); }

ITopViewHitChecks::DirectHit RangeHitChecks::BulletHitCheck(const engine::RaycastHit& hit, float damageValue,
                                                            const std::optional<GameZone::TankData>& /*tankData*/) {
    directPending = true;
    Report report{Kind::Direct, damageValue, currentStep, {}};
    DirectHit struck;
    const engine::Collider* collider = hit.collider.Get();
    // The collider may sit on a child of the unit, so the search climbs through the parents. A hit
    // on anything else is still reported, with no struck unit.
    if (auto* unit = collider != nullptr ? collider->gameObject()->GetComponentInParent<BaseCamp::Fight>(true) : nullptr) {
        unit->SetDamage(damageValue);
        struck.hitTank = unit->gameObject();
        report.struck = unit->gameObject()->name();
    }
    reports.push_back(std::move(report));
    return struck;
}

void RangeHitChecks::BulletHitCheckSpheraCast(const engine::RaycastHit& hit, float damageValue,
                                              const std::optional<GameZone::TankData>& /*tankData*/, const engine::GameObject* hitTank,
                                              bool /*hitHouse*/) {
    // Read before it is cleared: after one direct hit the first splash is Splash, a second one
    // SplashAlone.
    reports.push_back({directPending ? Kind::Splash : Kind::SplashAlone, damageValue, currentStep, {}});
    directPending = false;
    const float splash = static_cast<float>(Damage::Truncate(damageValue * 0.5f));
    for (engine::Collider* collider : engine::Physics::OverlapSphere(hit.point, splashRadius)) {
        auto* unit = collider->gameObject()->GetComponentInParent<BaseCamp::Fight>(true);
        // With damage 25 the splash is 12; a unit with two colliders in the sphere loses 24, while
        // hitTank loses nothing here.
        if (unit == nullptr || unit->gameObject() == hitTank) continue;
        unit->SetDamage(splash);
    }
}

std::vector<engine::GameObject*> RangeHitChecks::RedUnits() const {
    std::vector<engine::GameObject*> red;
    for (const auto& unit : units) {
        if (unit && unit->botSide == BaseCamp::Fight::Types::Red) red.push_back(unit->gameObject());
    }
    return red;
}
