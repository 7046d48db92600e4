#pragma once

// What the game core asks of every kind of level enemy after the player continued a lost
// level for a rewarded ad. The enemy kinds live in libraries above the game core, so the core
// reaches them through this interface on the objects of its enemy registries.
class IContinueShoot {
public:
    virtual ~IContinueShoot() = default;

    // Called once per continue: the enemy clears its cease-fire and may fire again.
    virtual void ContinueShoot() = 0;
};
