#pragma once
#include "engine/core/Behaviour.h"
#include "engine/data/ComponentFields.h"

// A rewarded-ad button that becomes pressable again once an ad is ready. The screen sets
// IsAdsOnButton when it shows the button; disabling the object clears it.
class AdsButton : public engine::Behaviour {
public:
    bool isAdsOnButton = false;
    ENGINE_COMPONENT(AdsButton, isAdsOnButton)

    [[nodiscard]] bool IsAdsOnButton() const { return isAdsOnButton; }
    void SetIsAdsOnButton(bool value) { isAdsOnButton = value; }

    void Update() override;
    void OnDisable() override { isAdsOnButton = false; }
};
