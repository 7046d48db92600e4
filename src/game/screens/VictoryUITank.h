#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/data/ComponentFields.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/screens/RewardPayout.h"

class MoneyMove;

// The reward screen with the multiplier wheel: an arrow swings over the zones x2 … x5; the ad
// button stops it and, for a watched rewarded ad, pays the level coins times the zone under the
// arrow; "IS ENOUGH", popping in after 2 s, pays the plain level coins. Both pay the level oil,
// never multiplied, and go on to the next level. It pays once, however the ad and the buttons
// cross.
class VictoryUITank : public engine::Behaviour {
public:
    static constexpr float fadeInSeconds = 0.2f;
    static constexpr float swingSeconds = 0.5f;
    static constexpr float enoughDelaySeconds = 2.0f;
    static constexpr float unblockSeconds = 1.0f;
    static constexpr int adCoinIcons = 10;
    static constexpr const char* placement = "get_x_win_reward";
    static constexpr const char* coinTemplate = "UI/Money";

    // Scene data
    engine::Ref<engine::GameObject> winText;
    engine::Ref<engine::Text> rewardText;
    engine::Ref<engine::Text> moneyText;
    engine::Ref<engine::RectTransform> arrowContainer;
    engine::Ref<engine::Text> moneyOnAdsButton;
    engine::Ref<engine::GameObject> adsButton;    // child 3: the "ad not ready" mark; carries an AdsCheck
    engine::Ref<engine::GameObject> enoughButton; // child 0 holds its text
    engine::Ref<engine::RectTransform> coinStartPoint;
    engine::Ref<engine::RectTransform> coinStartPointAds;
    engine::Ref<engine::RectTransform> coinCollectPoint;
    engine::Ref<engine::Text> rewardOilText; // its parent is the oil reward row
    engine::Ref<engine::RectTransform> oilStartPos;
    engine::Ref<engine::RectTransform> oilEndPos; // its parent is the oil bar
    engine::Ref<engine::GameObject> moneyLayer;   // holds the single coins
    ENGINE_COMPONENT(VictoryUITank, winText, rewardText, moneyText, arrowContainer, moneyOnAdsButton, adsButton, enoughButton,
                     coinStartPoint, coinStartPointAds, coinCollectPoint, rewardOilText, oilStartPos, oilEndPos, moneyLayer)

    // Run-time
    int barrelsReward = 0;
    float arrowAngle = 90.0f;
    bool adsWatch = false;
    bool isRewardOk = false;
    int multipliyer = 1;
    bool checkAds = false;

    // The multiplier of the zone an angle lies in; 0 on a bound or outside every zone.
    [[nodiscard]] static int ZoneMultiplier(float angle);
    // The level's coins times the zone's multiplier, saturating at the edge of int.
    [[nodiscard]] static int MultipliedPrize(int reward, int multiplier);

    VictoryUITank();
    void GetMoreMoneyAds(); // the ad button
    void ClaimMoney();      // "IS ENOUGH"
    void CloseVictoryUI();  // leaves without paying
    void UnblockEnoughButton();
    // One coin of `coinWeight` under `moneyLayer`, leaving the ad start point after a watched ad
    // (else the plain one) for the coin counter, where it pays its weight; null without the coin
    // template.
    MoneyMove* InstantiateCoin(int coinWeight);
    [[nodiscard]] const RewardPayout& Payout() const { return payout; }
    [[nodiscard]] bool ArrowTurning() const { return arrowId.IsActive(); }

    void OnEnable() override;
    void Update() override;
    void OnDestroy() override { arrowId.Kill(); }

private:
    void ShowWinFlow();
    void StartArrow();
    void RepeatArrowWork();
    void BlockButtons();
    void SendMoney(int amount);
    void SetEnoughInteractable(bool value);

    engine::Tween arrowId;
    RewardPayout payout;
};
