#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/data/ComponentFields.h"
#include "engine/math/Vector3.h"
#include "fight/assault/Fight.h"
#include "fight/kit/ITopViewHitChecks.h"

// The target range's own answer to the bullets' hit checks: a direct hit damages the unit it
// struck, a splash every unit within 2 units at half the damage (truncated), once per collider
// it has there; its red units are the range's dummies. It keeps every report, labelled with the
// range's current step, for the developer panel and the range's scenario.
class RangeHitChecks : public engine::Behaviour, public ITopViewHitChecks {
public:
    std::vector<engine::Ref<BaseCamp::Fight>> units; // the dummies, in the order bolts look among them
    ENGINE_COMPONENT(RangeHitChecks, units)

    static constexpr float splashRadius = 2.0f;

    enum class Kind {
        Direct,      // a bullet's direct hit
        Splash,      // the splash right after a direct hit
        SplashAlone, // a bomblet's blast or a chain hop's strike
    };
    struct Report {
        Kind kind = Kind::Direct;
        float damage = 0.0f; // as the bullet reported it
        std::string step;    // the range's step when it came
        std::string struck;  // the unit a direct hit damaged; empty otherwise
    };

    // The label of the reports that follow.
    void SetStep(std::string step) { currentStep = std::move(step); }
    [[nodiscard]] const std::vector<Report>& Reports() const { return reports; }
    void ClearReports() { reports.clear(); }

    // ITopViewHitChecks
    DirectHit BulletHitCheck(const engine::RaycastHit& hit, float damageValue,
                             const std::optional<GameZone::TankData>& tankData) override;
    void BulletHitCheckSpheraCast(const engine::RaycastHit& hit, float damageValue, const std::optional<GameZone::TankData>& tankData,
                                  const engine::GameObject* hitTank, bool hitHouse) override;
    [[nodiscard]] std::vector<engine::GameObject*> RedUnits() const override;

    // Lifecycle
    void Awake() override;
    void OnDestroy() override;

private:
    std::vector<Report> reports;
    std::string currentStep;
    bool directPending = false; // a direct hit came and its splash has not yet
};
