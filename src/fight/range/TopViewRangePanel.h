#pragma once
#include "engine/core/Action.h"
#include "engine/core/Behaviour.h"
#include "engine/data/ComponentFields.h"
#include "engine/math/Rect.h"

namespace engine {
class IDevGui;
}

// The developer overlay's way into the target range: a panel "Top-view range" that opens the
// range scene and, inside it, shows the step it runs and what has landed, runs it again or goes
// back to the base. It sits in the first scene and lives as long as the game.
class TopViewRangePanel : public engine::Behaviour {
public:
    ENGINE_COMPONENT(TopViewRangePanel)

    static constexpr int rangeScene = 81; // build index of "TopViewRange"
    static constexpr int baseScene = 72;
    static constexpr int windowId = 8101;

    // Loads the range (also by name, "OpenRange").
    void OpenRange();
    // Leaves the range for the base (also by name, "BackToBase").
    void BackToBase();

    // Lifecycle
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Draw(engine::IDevGui& gui);

    engine::Rect windowRect{20.0f, 120.0f, 300.0f, 190.0f};
    engine::ScopedSubscription panel;
};
