/*
 * While isAdsOnButton is set, checks each frame and re-enables a disabled button once a rewarded
 * ad is ready; it never disables one.
 */
#include "game/core/ads/AdsButton.h"

#include "engine/ui/Button.h"
#include "game/core/ads/AdsUnit.h"

void AdsButton::Update() {
    if (!isAdsOnButton) return;
    const AdsUnit* ads = AdsUnit::Instance();
    if (ads == nullptr || !ads->IsRewardedAdReady()) return;
    engine::Button* button = GetComponent<engine::Button>();
    if (button != nullptr && !button->interactable) button->interactable = true;
}
