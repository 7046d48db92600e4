#pragma once

// The giant robot's health as the level-end check reads it: a last robot whose health is gone
// counts as dead while its death sequence still runs and it is still registered.
class IRobotHealth {
public:
    virtual ~IRobotHealth() = default;

    [[nodiscard]] virtual float Health() const = 0;
};
