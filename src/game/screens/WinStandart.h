#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/data/ComponentFields.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/screens/RewardPayout.h"

// The plain reward screen of a won level: it shows the level and its coin and oil rewards; its
// next button pays them (coins to the coin counter, oil to the oil bar) and goes on to the next
// level, its close control goes on without paying. It pays once.
class WinStandart : public engine::Behaviour {
public:
    static constexpr float fadeInSeconds = 0.2f;

    // Scene data; the parent of rewardOilText is the oil reward row, the parent of oilEndPos the oil bar.
    engine::Ref<engine::Text> levelText;
    engine::Ref<engine::Text> rewardText;
    engine::Ref<engine::Text> rewardOilText;
    engine::Ref<engine::Button> nextButton;
    engine::Ref<engine::RectTransform> moneyStart;
    engine::Ref<engine::RectTransform> moneyEnd;
    engine::Ref<engine::RectTransform> oilStartPos;
    engine::Ref<engine::RectTransform> oilEndPos;
    ENGINE_COMPONENT(WinStandart, levelText, rewardText, rewardOilText, nextButton, moneyStart, moneyEnd, oilStartPos, oilEndPos)

    int barrelsReward = 0; // the oil of this win

    WinStandart();

    // The next button: the win report, then the coins and oil, then the next level.
    void NextButton();
    // The close control: the next level, nothing paid and no win report.
    void CloseVictoryUI();
    void SendMoney(int amount);

    [[nodiscard]] const RewardPayout& Payout() const { return payout; }

    void Awake() override;
    void OnEnable() override;
    void Start() override;

private:
    RewardPayout payout;
    float canvasFade = 1.0f; // the window's own group alpha
};
