#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/data/ComponentFields.h"

class House;

// A window (or door) pane of a house: it names the wall pieces it hangs on and hands itself to
// its house when it starts, and the house bursts it the moment one of those walls moves or goes.
// The pane is the object's mesh (with an optional box collider); child 0 is the inactive holder
// of its shattered pieces, each with a rigid body.
class WindowsConnections : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::GameObject>> connectedWalls;
    engine::Ref<House> house;
    bool explode = false; // not used by any behaviour
    ENGINE_COMPONENT_DECLARE(WindowsConnections, connectedWalls, house, explode)

    // Properties
    [[nodiscard]] const std::vector<engine::Ref<engine::GameObject>>& ConnectedWalls() const { return connectedWalls; }
    void SetConnectedWalls(std::vector<engine::Ref<engine::GameObject>> walls) { connectedWalls = std::move(walls); }

    // Lifecycle
    void Start() override;
};
