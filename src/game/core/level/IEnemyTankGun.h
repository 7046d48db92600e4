#pragma once

// The main gun of an ordinary enemy tank as the once-a-second fire scheduler of the game core
// sees it. Only the enemy tank carries it: mechs, turrets and the naval kinds in the same
// registry fire on their own timers.
class IEnemyTankGun {
public:
    virtual ~IEnemyTankGun() = default;

    // Engine time (seconds) of the tank's last shot.
    [[nodiscard]] virtual float LastFire() const = 0;
    // A boss fires on its own schedule and is never picked by the scheduler.
    [[nodiscard]] virtual bool IsBoss() const = 0;
    // Called when the scheduler picks this tank; true when it actually fired (it checks its own
    // readiness and aim), which ends the scheduler's turn.
    virtual bool Shoot() = 0;
};
