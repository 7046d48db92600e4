#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/data/ComponentFields.h"
#include "engine/ui/Image.h"

// A fill bar for a health value: its fill image is the child "bar_base", found at start.
class HeroHealBar : public engine::Behaviour {
public:
    static constexpr const char* fillName = "bar_base";
    ENGINE_COMPONENT(HeroHealBar)

    // Shows the fill image.
    void enabledBar();
    // The fill shows currHP / maxHP.
    void setUIBar(int currHP, int maxHP);

    void Start() override;

private:
    engine::Ref<engine::Image> healthImageBar;
};
