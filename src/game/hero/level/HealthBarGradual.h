#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/data/ComponentFields.h"

// A world health bar with an icon, on the bar object itself: its child "HP_R" is the health
// bar and "HP_O" the trailing bar, both scaled along x from 0 to 1. The owner scales the red
// bar; PlayDamageEffect then shows the bar, lets the orange bar slide after the red one and
// hides the bar again.
class HealthBarGradual : public engine::Behaviour {
public:
    float _timeToHide = 2.0f; // seconds the orange bar slides before the bar hides
    ENGINE_COMPONENT(HealthBarGradual, _timeToHide)

    engine::Ref<engine::Component> _enemy; // the enemy tank carrying the bar, set by Init
    engine::Ref<engine::Transform> _red;    // child "HP_R"
    engine::Ref<engine::Transform> _orange; // child "HP_O"

    // Commands
    // Only boss and defence tanks keep the bar's "Icon" child.
    void Init(engine::Component* enemy, bool isBoss, bool defence);
    // After the owner has scaled the red bar: the orange bar starts from the red one's scale.
    void PlayDamageEffect();

    // Lifecycle
    void Awake() override;

private:
    void FindBars();
    engine::Routine Fade();
};
