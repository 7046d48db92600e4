#pragma once
#include <set>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/data/ComponentFields.h"
#include "engine/ui/Text.h"
#include "fight/kit/IBulletTopView.h"
#include "fight/kit/TankParamsTV.h"
#include "fight/range/RangeShooter.h"
#include "game/core/sound/AudioManager.h"

class RangeHitChecks;

// The developer scene "TopViewRange": a turntable tank fires the standard burst of every tank
// type, then the special bullets with the hero's special data, then sets off the two projectiles
// that only scenes place, at a row of dummy targets; the range's hit checks count what lands.
// It runs once through from the scene's start (again on "Restart") and notes each burst's
// bullets and the volley's bolts.
class TopViewRange : public engine::Behaviour {
public:
    engine::Ref<RangeShooter> shooter;
    engine::Ref<RangeHitChecks> checks;
    engine::Ref<engine::Text> stepLabel;           // the step being shown, on the range's screen
    engine::Ref<engine::GameObject> rangeBullet;   // a placed straight bullet, switched on at its step
    engine::Ref<engine::GameObject> rangeMissile;  // a placed missile, switched on at its step
    bool runOnStart = true;
    ENGINE_COMPONENT(TopViewRange, shooter, checks, stepLabel, rangeBullet, rangeMissile, runOnStart)

    static constexpr float settleSeconds = 0.9f;    // after a standard burst, for its bullets to land
    static constexpr float specialSeconds = 1.6f;   // after a special burst
    static constexpr float buckshotSeconds = 2.6f;  // the last bomblet's fuse and blast
    static constexpr float placedSeconds = 2.6f;    // the placed pair's flight
    static constexpr float volleySeconds = 3.2f;    // the volley's bolts live 3 s
    static constexpr int volleyMostBolts = 5;

    // One standard burst and the bullets it placed.
    struct BurstRecord {
        TankParamsTV::TankType type = TankParamsTV::TankType::Ranger;
        std::vector<RangeShooter::Placed> bullets;
    };

    // The range of the running scene; null elsewhere.
    [[nodiscard]] static TopViewRange* Instance();

    // Queries
    [[nodiscard]] const std::vector<BurstRecord>& Bursts() const { return bursts; }
    [[nodiscard]] int VolleyBolts() const { return static_cast<int>(volleyBolts.size()); }
    // The volley's bolts are out and at least one still flies.
    [[nodiscard]] bool IsVolleyFlying() const;
    [[nodiscard]] bool IsFinished() const { return finished; }
    [[nodiscard]] const std::string& Step() const { return step; }

    // Runs the programme again from its start (also by name, "Restart"); the placed pair only
    // flies once.
    void Restart();

    // Lifecycle
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // Step names, as the hit checks label their reports.
    [[nodiscard]] static std::string StandardStep(TankParamsTV::TankType type);
    static constexpr const char* chainStep = "Special Annihilator: chain laser";
    static constexpr const char* buckshotStep = "Special Avenger: buckshot";
    static constexpr const char* volleyStep = "Special Flicker: volley";
    static constexpr const char* placedStep = "Placed bullet and missile";

private:
    engine::Routine Programme();
    engine::Routine FaceDummy(int dummy);
    engine::Routine StandardBurst(TankParamsTV::TankType type, int dummy);
    engine::Routine Specials();
    engine::Routine Fan(const char* bullet, AudioManager::SoundTypes sound, IBulletTopView::BulletData data, int shots,
                        float spacing, bool nextPoint);
    engine::Routine TeslaFan(IBulletTopView::BulletData data);
    void ShowStep(std::string name);
    [[nodiscard]] IBulletTopView::BulletData DataAt(int dummy, bool special) const;
    [[nodiscard]] engine::GameObject* Dummy(int index) const;
    void CountVolleyBolts();

    std::vector<BurstRecord> bursts;
    std::set<std::uint64_t> volleyBolts; // instance ids of the volley's bolts seen so far
    std::string step;
    bool finished = false;
    engine::RoutineHandle running;
};
