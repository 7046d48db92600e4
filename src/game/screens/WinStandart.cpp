/*
 * Runs a win screen with a single way to collect: it fades in, shows the level, coins and oil, and
 * pays them when the next button is pressed. Start works out the oil that SendMoney later pays,
 * while the coins are read again at the press. NextButton and CloseVictoryUI compete for the one
 * latch in `payout`, so the screen either pays once or leaves.
 */
#include "game/screens/WinStandart.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiTweens.h"
#include "game/core/level/GameManager.h"
#include "game/core/level/LevelRewards.h"
#include "game/core/profile/CounterMath.h"
#include "game/core/profile/MainValues.h"
#include "game/core/ui/NumberFormattingUtils.h"

namespace {

engine::Transform* Tr(const engine::Ref<engine::RectTransform>& rect) {
    engine::RectTransform* r = rect.Get();
    return r != nullptr ? r->transform() : nullptr;
}

void ShowParent(engine::Component* child) {
    if (child == nullptr) return;
    if (engine::Transform* parent = child->transform()->parent()) parent->gameObject()->SetActive(true);
}

} // namespace

WinStandart::WinStandart() {
    RegisterOperation("NextButton", [this] { NextButton(); });
    RegisterOperation("CloseVictoryUI", [this] { CloseVictoryUI(); });
}

// Keeps the alpha set in the scene as the target of the fade. It must be read before OnEnable
// zeroes the group, and reading it once means a screen disabled in mid-fade still fades up to the
// full value next time.
void WinStandart::Awake() {
    if (auto* group = gameObject()->GetComponent<engine::CanvasGroup>()) canvasFade = group->alpha;
}

void WinStandart::OnEnable() {
    if (auto* group = gameObject()->GetComponent<engine::CanvasGroup>()) {
        group->alpha = 0.0f;
        engine::DOFade(group, canvasFade, fadeInSeconds);
    }
}

// Without a profile the labels stay as the scene has them and `barrelsReward` is not set here.
void WinStandart::Start() {
    const MainValues* profile = MainValues::mv();
    if (profile == nullptr) return;
    if (engine::Text* text = levelText.Get()) text->text = "LEVEL " + std::to_string(profile->globalLevel);
    if (engine::Text* text = rewardText.Get())
        text->text = NumberFormattingUtils::FormatToRoundString(GameManager::GetRewardAmountForLevel());
    ShowParent(rewardOilText.Get());
    ShowParent(oilEndPos.Get());
    barrelsReward = LevelRewards::Barrels(*profile);
    if (engine::Text* text = rewardOilText.Get()) text->text = NumberFormattingUtils::FormatToRoundString(barrelsReward);
}

// The latch comes before the win event, so a double press neither reports the win nor pays twice.
void WinStandart::NextButton() {
    if (!payout.Latch()) return;
    GameManager* manager = GameManager::Instance();
    if (manager != nullptr) manager->SendWinEvent();
    if (engine::Button* button = nextButton.Get()) button->interactable = false;
    const int reward = GameManager::GetRewardAmountForLevel();
    // Taken before SendMoney, while the profile does not yet hold this reward.
    if (MainValues* profile = MainValues::mv()) profile->coinsCheck = RewardPayout::ExpectedCoins(*profile, reward);
    SendMoney(reward);
}

void WinStandart::SendMoney(int amount) {
    RewardPayout::CoinClaim coins;
    coins.amount = amount;
    coins.from = Tr(moneyStart);
    coins.to = Tr(moneyEnd);
    coins.countDown = rewardText;
    RewardPayout::OilClaim oil;
    oil.amount = barrelsReward;
    oil.from = Tr(oilStartPos);
    oil.to = Tr(oilEndPos);
    oil.countDown = rewardOilText;
    // The callback captures the text's Ref instead of the screen, so it touches no member and
    // needs just the label to exist.
    const engine::Ref<engine::Text> oilText = rewardOilText;
    payout.Pay(gameObject(), coins, oil, [oilText] {
        if (engine::Text* text = oilText.Get()) text->text = "0";
    });
}

// After NextButton has latched, this does nothing and the running payout is left to finish.
void WinStandart::CloseVictoryUI() {
    if (!payout.Latch()) return;
    if (engine::Button* button = nextButton.Get()) button->interactable = false;
    payout.Leave(gameObject());
}
