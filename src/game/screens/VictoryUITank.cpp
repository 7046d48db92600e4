/*
 * Runs a win screen that offers the level coins plainly or multiplied by where a swinging arrow is
 * stopped. Enabling it fades it in, fills the labels and starts the arrow, whose tween keeps
 * `arrowAngle` current for the ad button to read. Both paying paths end in SendMoney, which hands
 * coins and oil to `payout`; closing goes to `payout` as well. The latch in `payout` is the shared
 * guard: whichever of the ad result, the plain claim and the close latches first wins, and the
 * others then do nothing. An ad that was not watched sets `checkAds`, and Update restarts the
 * arrow once another ad is ready.
 */
#include "game/screens/VictoryUITank.h"

#include <string>

#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/data/Instantiate.h"
#include "engine/data/Template.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiTweens.h"
#include "game/core/ads/AdsCheck.h"
#include "game/core/ads/AdsUnit.h"
#include "game/core/level/GameManager.h"
#include "game/core/level/LevelRewards.h"
#include "game/core/profile/CounterMath.h"
#include "game/core/profile/MainValues.h"
#include "game/core/ui/NumberFormattingUtils.h"
#include "game/screens/MoneyMove.h"
#include "game/screens/UIManager.h"

namespace {

engine::Transform* Tr(const engine::Ref<engine::RectTransform>& rect) {
    engine::RectTransform* r = rect.Get();
    return r != nullptr ? r->transform() : nullptr;
}

bool AdReady() {
    const AdsUnit* ads = AdsUnit::Instance();
    return ads != nullptr && ads->IsRewardedAdReady();
}

void SetInteractable(engine::GameObject* object, bool value) {
    if (object == nullptr) return;
    if (auto* button = object->GetComponent<engine::Button>()) button->interactable = value;
}

// An index past the last child is ignored, so the index 3 used for the ad button needs at least
// four children to have an effect.
void SetChildActive(engine::GameObject* object, int index, bool value) {
    if (object == nullptr || object->transform()->childCount() <= index) return;
    object->transform()->GetChild(index)->gameObject()->SetActive(value);
}

void ShowParent(engine::Component* child) {
    if (child == nullptr) return;
    if (engine::Transform* parent = child->transform()->parent()) parent->gameObject()->SetActive(true);
}

std::string Short(int value) { return NumberFormattingUtils::FormatToRoundString(value); }

} // namespace

// The bounds are exclusive, so exactly 51, -5 or -52 gives 0 and callers keep the plain amount or
// the label they had. Both ends of the swing lie inside the outer zones: 90 gives 2 and -90 gives
// 5.
int VictoryUITank::ZoneMultiplier(float a) {
    if (a > 51.0f && a < 91.0f) return 2;
    if (a > -5.0f && a < 51.0f) return 3;
    if (a > -52.0f && a < -5.0f) return 4;
    if (a > -91.0f && a < -52.0f) return 5;
    return 0;
}

VictoryUITank::VictoryUITank() {
    RegisterOperation("GetMoreMoneyAds", [this] { GetMoreMoneyAds(); });
    RegisterOperation("ClaimMoney", [this] { ClaimMoney(); });
    RegisterOperation("CloseVictoryUI", [this] { CloseVictoryUI(); });
    RegisterOperation("UnblockEnoughButton", [this] { UnblockEnoughButton(); });
}

// `barrelsReward` is worked out here once and SendMoney pays that stored number, so the oil paid
// matches the oil shown. Without a profile it keeps its previous value, 0 at first.
void VictoryUITank::OnEnable() {
    if (auto* group = gameObject()->GetComponent<engine::CanvasGroup>()) {
        group->alpha = 0.0f;
        engine::DOFade(group, 1.0f, fadeInSeconds);
    }
    ShowWinFlow();
    if (GameManager* manager = GameManager::Instance()) manager->SendWinEvent();
    ShowParent(rewardOilText.Get());
    ShowParent(oilEndPos.Get());
    if (const MainValues* profile = MainValues::mv()) barrelsReward = LevelRewards::Barrels(*profile);
    if (engine::Text* text = rewardOilText.Get()) text->text = Short(barrelsReward);
}

// Fills the labels for the state before any press: the ad button shows the unmultiplied coins
// until the arrow's first step inside a zone rewrites it. Without a profile the title falls back
// to level 1.
void VictoryUITank::ShowWinFlow() {
    if (UIManager* hud = UIManager::Instance()) hud->SetActiveMoneyBar(true);
    const MainValues* profile = MainValues::mv();
    const int coins = GameManager::GetRewardAmountForLevel();
    if (engine::GameObject* title = winText.Get())
        if (auto* text = title->GetComponent<engine::Text>())
            text->text = "LEVEL " + std::to_string(profile != nullptr ? profile->globalLevel : 1);
    if (engine::Text* text = rewardText.Get()) text->text = Short(coins);
    const bool ready = AdReady();
    SetInteractable(adsButton.Get(), ready);
    SetChildActive(adsButton.Get(), 3, !ready);
    if (engine::Text* text = moneyOnAdsButton.Get()) text->text = "+" + Short(coins);
    StartArrow();
    if (engine::GameObject* enough = enoughButton.Get()) {
        // Scaled to zero first so that the delayed tween has something to grow from; `autoWinDev`
        // drops the delay and the button pops in at once.
        enough->transform()->SetLocalScale(engine::Vector3{0.0f, 0.0f, 0.0f});
        if (enough->transform()->childCount() > 0)
            if (auto* text = enough->transform()->GetChild(0)->gameObject()->GetComponent<engine::Text>())
                text->text = Short(coins) + " IS ENOUGH";
        const bool atOnce = profile != nullptr && profile->autoWinDev;
        engine::DOScale(enough->transform(), 1.0f, 0.2f).SetDelay(atOnce ? 0.0f : enoughDelaySeconds);
    }
}

// Any running swing is killed first, since two tweens would both write the angle. InQuad squares
// the progress, so the arrow lingers near 90: halfway through a swing it is at 90 - 180 * 0.25 =
// 45, already x3, after nearly half the time in x2, while x5 gets about the last tenth. Yoyo plays
// the same curve backwards, with the same shares.
void VictoryUITank::StartArrow() {
    arrowId.Kill();
    const engine::Ref<VictoryUITank> self(this);
    arrowId = engine::Tweens::Virtual::Float(90.0f, -90.0f, swingSeconds, [self](float a) {
                  VictoryUITank* screen = self.Get();
                  if (screen == nullptr) return;
                  if (engine::RectTransform* arrow = screen->arrowContainer.Get())
                      arrow->transform()->SetLocalEulerAngles(engine::Vector3{0.0f, 0.0f, a});
                  screen->arrowAngle = a;
                  // In a gap between zones the label keeps the last multiplied amount instead of
                  // flickering to zero.
                  if (const int m = ZoneMultiplier(a); m > 0)
                      if (engine::Text* text = screen->moneyOnAdsButton.Get())
                          text->text = "+" + Short(GameManager::GetRewardAmountForLevel() * m);
              })
                  .SetEase(engine::Ease::InQuad)
                  .SetLoops(-1, engine::LoopType::Yoyo)
                  .SetLink(gameObject());
}

// Polls for a new ad after one that was not watched. The latch test keeps the arrow from starting
// again once the screen has paid or is closing.
void VictoryUITank::Update() {
    if (checkAds && !payout.Latched() && AdReady()) RepeatArrowWork();
}

// Clearing `checkAds` first makes this run once per unwatched ad, not on each frame while an ad is
// ready.
void VictoryUITank::RepeatArrowWork() {
    checkAds = false;
    SetInteractable(adsButton.Get(), true);
    SetChildActive(adsButton.Get(), 3, false);
    if (engine::Text* text = moneyOnAdsButton.Get()) text->text = "+" + Short(GameManager::GetRewardAmountForLevel());
    StartArrow();
}

// A reward of 1,000,000,000 at x3 gives 2,147,483,647 rather than wrapping to a negative prize.
int VictoryUITank::MultipliedPrize(int reward, int multiplier) { return SaturatingMultiply(reward, multiplier); }

void VictoryUITank::SetEnoughInteractable(bool value) { SetInteractable(enoughButton.Get(), value); }

// The payout is not latched here, because the ad may yet go unwatched; the latch is taken in the
// ad's callback. Until then the plain claim can still win.
void VictoryUITank::GetMoreMoneyAds() {
    if (payout.Latched()) return;
    SetInteractable(adsButton.Get(), false);
    SetChildActive(adsButton.Get(), 3, true);
    SetEnoughInteractable(false);
    // The swing must stop before `arrowAngle` is read, so that the prize matches the arrow the
    // player sees. With 200 coins and the arrow at -20, the zone is x4 and the prize 800; it is
    // captured by value, and nothing later changes it.
    arrowId.Kill();
    const int coins = GameManager::GetRewardAmountForLevel();
    int prize = coins;
    if (const int m = ZoneMultiplier(arrowAngle); m > 0) {
        prize = MultipliedPrize(coins, m);
        multipliyer = m;
    }
    if (!AdReady()) {
        SetEnoughInteractable(true);
        multipliyer = 1;
        return;
    }
    // False means the ad has not reported back. UnblockEnoughButton reads it after
    // `unblockSeconds` and gives the plain button back if the ad is still silent, so a stalled ad
    // cannot lock the player in.
    isRewardOk = false;
    const engine::Ref<VictoryUITank> self(this);
    engine::Tweens::DelayedCall(unblockSeconds, [self] {
        if (VictoryUITank* screen = self.Get()) screen->UnblockEnoughButton();
    }).SetLink(gameObject());
    // AdReady returned true above, which already proves the instance is not null.
    AdsUnit::Instance()->ShowRewardedAd(
        [self, prize](bool watched) {
            VictoryUITank* screen = self.Get();
            if (screen == nullptr) return;
            screen->isRewardOk = true;
            // "IS ENOUGH" may have paid while the ad ran: the screen pays once.
            if (screen->payout.Latched()) return;
            if (watched) {
                screen->payout.Latch();
                // Has to be set before SendMoney, which picks the icons, start point, counter and
                // labels of the claim by it. `multipliyer` still holds the zone from the press.
                screen->adsWatch = true;
                if (MainValues* profile = MainValues::mv()) profile->coinsCheck = RewardPayout::ExpectedCoins(*profile, prize);
                screen->SendMoney(prize);
            } else {
                // Undoes the press: the multiplier goes back to 1, the plain button works again,
                // and Update waits for the next ad.
                screen->multipliyer = 1;
                screen->SetEnoughInteractable(true);
                screen->checkAds = true;
            }
        },
        placement,
        [self] {
            if (VictoryUITank* screen = self.Get(); screen != nullptr && !screen->payout.Latched()) screen->SetEnoughInteractable(true);
        });
}

void VictoryUITank::UnblockEnoughButton() {
    if (!isRewardOk && !payout.Latched()) SetEnoughInteractable(true);
}

// A missing profile counts as `noAdsDev` being off, so the AdsCheck is still told of the click.
void VictoryUITank::BlockButtons() {
    SetInteractable(adsButton.Get(), false);
    const MainValues* profile = MainValues::mv();
    if (profile == nullptr || !profile->noAdsDev)
        if (engine::GameObject* button = adsButton.Get())
            if (auto* check = button->GetComponent<AdsCheck>()) check->IsClicked();
    SetEnoughInteractable(false);
}

// Latch returns false when the payout is already taken, so a second press or a press after the ad
// has paid ends here. An ad still running finds the latch set when it reports and pays nothing.
void VictoryUITank::ClaimMoney() {
    if (!payout.Latch()) return;
    checkAds = false;
    multipliyer = 1;
    BlockButtons();
    const int coins = GameManager::GetRewardAmountForLevel();
    // The expected total is taken from the profile before SendMoney starts the payout; computed
    // afterwards, it could count the prize twice.
    if (MainValues* profile = MainValues::mv()) profile->coinsCheck = RewardPayout::ExpectedCoins(*profile, coins);
    SendMoney(coins);
}

// `amount` is already multiplied; `multipliyer` travels along in the claim and must not be applied
// to it again here. A start or end point the scene leaves out is passed as null.
void VictoryUITank::SendMoney(int amount) {
    RewardPayout::CoinClaim claim;
    claim.amount = amount;
    claim.icons = adsWatch ? adCoinIcons : RewardPayout::plainCoinIcons;
    claim.from = adsWatch ? Tr(coinStartPointAds) : Tr(coinStartPoint);
    claim.to = Tr(coinCollectPoint);
    claim.countDown = adsWatch ? moneyOnAdsButton : moneyText;
    claim.prefix = adsWatch ? "+ " : "";
    if (adsWatch) {
        claim.category = "ad_watch";
        claim.item = "claim_x";
    }
    claim.multiplier = multipliyer;
    RewardPayout::OilClaim oil;
    oil.amount = barrelsReward;
    oil.from = Tr(oilStartPos);
    oil.to = Tr(oilEndPos);
    oil.countDown = rewardOilText;
    const engine::Ref<VictoryUITank> self(this);
    // The callback holds a Ref and checks it, as the screen may be gone by then. It also stops the
    // arrow, which ClaimMoney leaves swinging.
    payout.Pay(gameObject(), claim, oil, [self] {
        VictoryUITank* screen = self.Get();
        if (screen == nullptr) return;
        if (screen->adsWatch)
            if (engine::Text* text = screen->moneyOnAdsButton.Get()) text->text = "+ 0";
        screen->multipliyer = 1;
        screen->arrowId.Kill();
    });
}

// Taking the latch without paying also shuts out an ad that reports later.
void VictoryUITank::CloseVictoryUI() {
    if (!payout.Latch()) return;
    arrowId.Kill();
    payout.Leave(gameObject());
}

// Without `moneyLayer` the coin goes under the screen itself. A missing start or collect point
// skips that placement and the coin is still returned.
MoneyMove* VictoryUITank::InstantiateCoin(int coinWeight) {
    const auto* coin = engine::Resources::Load<engine::Template>(coinTemplate);
    if (coin == nullptr) return nullptr;
    engine::Transform* layer = moneyLayer.Get() != nullptr ? moneyLayer->transform() : transform();
    engine::GameObject* made = engine::Instantiate(*coin, layer);
    auto* mover = made != nullptr ? made->GetComponent<MoneyMove>() : nullptr;
    if (mover == nullptr) return nullptr;
    mover->SetCoinWeight(coinWeight);
    if (engine::Transform* start = adsWatch ? Tr(coinStartPointAds) : Tr(coinStartPoint)) made->transform()->SetPosition(start->position());
    if (engine::Transform* counter = Tr(coinCollectPoint)) mover->SetCollectPoint(counter->position());
    return mover;
}
