#pragma once
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "fight/arena/EnemyBot.h"
#include "fight/arena/GameZone.h"
#include "fight/assault/Fight.h"

// What every top-view bullet takes from its shooter, in both the arena and the base assault.
class IBulletTopView {
public:
    // Everything a shooter hands its bullet; one record may serve a whole burst. A zero
    // shootPoint or direction is "not given" (squared length below notGivenSqr).
    struct BulletData {
        BaseCamp::Fight::Types botSide = BaseCamp::Fight::Types::Green; // a base-assault bullet passes its own side's units
        float speed = 0.0f;  // units per second
        float damage = 0.0f; // passed to the hit checks
        engine::Vector3 shootPoint;              // when given, the bullet flies at this point (a gate aim point)
        engine::Ref<engine::GameObject> enemyTarget; // when set, the bullet turns to the target's position one unit up
        engine::Ref<engine::GameObject> mainTank;    // the shooter's own object, for the chain and flicker lasers
        engine::Vector3 direction;               // when given, the initial flight direction
        float searchAngle = 0.0f; // degrees: the cone in which a homing bullet looks for a target
        float waitTime = 0.0f;    // seconds before a homing bullet starts homing
        engine::Ref<engine::GameObject> homingObject; // a fixed homing target
        EnemyBot::TankType tankType = EnemyBot::TankType::Ranger; // the lasers and homing bolts pick their hit effect by it
        std::optional<GameZone::TankData> tankData; // the arena shooter's score record, credited with a kill; none elsewhere
        bool chain = false;         // the laser goes on as a chain
        bool flickerHoming = false; // the laser bursts into a volley of homing bolts
        engine::Ref<BaseCamp::Fight> fightData; // the base-assault unit that fired a rocket, which it never hits
        bool buck = false;          // the bullet bursts into buckshot where it strikes
        float size = keepScale;     // scale of the bullet; keepScale leaves the template's own
    };

    static constexpr float notGivenSqr = 1e-10f;
    static constexpr float keepScale = -1.0f;

    virtual ~IBulletTopView() = default;

    // Called once, right after the shooter made the bullet and before its first physics step;
    // the bullet copies what concerns it, so later changes to the record reach only later bullets.
    virtual void SetData(const BulletData& bulletData) = 0;

    // Whether a point or direction of the record is given.
    [[nodiscard]] static bool IsGiven(engine::Vector3 v) { return v.sqrMagnitude() >= notGivenSqr; }
};
