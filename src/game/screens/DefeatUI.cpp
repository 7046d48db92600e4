/*
 * Runs the defeat screens: a countdown during which the player may watch an ad to continue, or
 * restart and take a consolation in coins. DefeatScreen holds the shared logic, while DefeatUI and
 * LoseDroneUI supply their widgets as Parts and forward the button operations. Open resets the
 * state, Tick updates the countdown and the buttons, and then either WatchAdsAndContinue leads to
 * Continue or Restart pays and reloads. The flags restarting_ and followAdReady_ keep these two
 * ways out from crossing.
 */
#include "game/screens/DefeatUI.h"

#include <cmath>
#include <string>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiTweens.h"
#include "game/core/ads/AdsUnit.h"
#include "game/core/level/GameManager.h"
#include "game/core/profile/CounterMath.h"
#include "game/core/profile/MainValues.h"
#include "game/core/ui/NumberFormattingUtils.h"
#include "game/hero/vehicles/FPVDroneController.h"
#include "game/hero/vehicles/HelicopterController.h"
#include "game/hero/vehicles/Hero.h"
#include "game/screens/UIManager.h"

namespace {

// Without an ads unit this is false, which also keeps the continue buttons disabled.
bool AdReady() {
    const AdsUnit* ads = AdsUnit::Instance();
    return ads != nullptr && ads->IsRewardedAdReady();
}

void SetInteractable(engine::GameObject* object, bool value) {
    if (object == nullptr) return;
    if (auto* button = object->GetComponent<engine::Button>()) button->interactable = value;
}

void SetScale(engine::GameObject* object, float scale) {
    if (object != nullptr) object->transform()->SetLocalScale(engine::Vector3{scale, scale, scale});
}

// Animates from the current scale, so callers set the scale to 0 first. OutBack overshoots the
// full size a little before it settles.
void PopIn(engine::GameObject* object, float seconds) {
    if (object != nullptr) engine::DOScale(object->transform(), 1.0f, seconds).SetEase(engine::Ease::OutBack);
}

void Show(engine::Text* text, int value) {
    if (text != nullptr) text->text = NumberFormattingUtils::FormatToRoundString(value);
}

} // namespace

// Pays the level's reward in proportion to the kills: 100 coins, 30 enemies and 7 kills give
// 23.33, rounded to 23. A maximum of 0, as Open passes without a GameManager, gives 0 instead of a
// division by zero.
int DefeatScreen::Consolation(int reward, int maxEnemies, int killed) {
    if (maxEnemies <= 0) return 0;
    return engine::Mathf::RoundToInt(static_cast<float>(static_cast<double>(reward) / maxEnemies * killed));
}

void DefeatScreen::PayConsolation(MainValues& profile, int consolation) { profile.coins = SaturatingAdd(profile.coins, consolation); }

void DefeatScreen::CountContinue(MainValues& profile) { profile.rewardsWathToContinue = SaturatingAdd(profile.rewardsWathToContinue, 1); }

// Elapsed time is rounded, not cut off, so the number changes at half seconds: with a timer of 10,
// 6.4 s leaves 4 and 6.6 s leaves 3. After the end it stays at 0.
int DefeatScreen::SecondsLeft(float elapsed) {
    const int left = static_cast<int>(timerSeconds) - engine::Mathf::RoundToInt(elapsed);
    return left < 0 ? 0 : left;
}

void DefeatScreen::Open(engine::GameObject* screen, const Parts& parts) {
    if (auto* group = screen->GetComponent<engine::CanvasGroup>()) {
        group->alpha = 0.0f;
        engine::DOFade(group, 1.0f, fadeInSeconds);
    }
    startTime = engine::Time::time();
    // The same object can be opened again after a continue, so flags left from the previous defeat
    // must be cleared.
    restarting_ = false;
    followAdReady_ = false;
    if (parts.contButton != nullptr) parts.contButton->SetActive(true);
    if (parts.contButtonBig != nullptr) parts.contButtonBig->SetActive(true);
    SetScale(parts.contButton, 0.0f);
    SetScale(parts.resetSmallButton, 0.0f);
    if (parts.rewardMoney != nullptr) parts.rewardMoney->SetActive(true);
    // Kept hidden at scale 0 until Tick brings it in near the end of the countdown.
    if (parts.resetSmallButton != nullptr) parts.resetSmallButton->SetActive(false);
    SetInteractable(parts.resetSmallButton, true);
    PopIn(parts.contButton, 1.0f);
    // Readiness is read once here; Tick repeats the check only after an ad attempt has set
    // followAdReady_.
    const bool ready = AdReady();
    SetInteractable(parts.contButton, ready);
    SetInteractable(parts.contButtonBig, ready);
    const GameManager* manager = GameManager::Instance();
    const Hero* hero = Hero::Instance();
    rewardValue = Consolation(GameManager::GetRewardAmountForLevel(), manager != nullptr ? manager->maxEnemysOnLevel : 0,
                              hero != nullptr ? hero->killedEnemys : 0);
    Show(parts.moneyText, rewardValue);
    if (UIManager* hud = UIManager::Instance()) hud->SetActiveMoneyBar(true);
    if (const MainValues* profile = MainValues::mv()) Show(parts.mainMoneyText, profile->coins);
    if (parts.circleTimer != nullptr) {
        // A ring animation from an earlier opening would otherwise keep writing fillAmount
        // alongside the new one.
        ring_.Kill();
        parts.circleTimer->fillAmount = 1.0f;
        ring_ = engine::DOFillAmount(parts.circleTimer, 0.0f, timer);
    }
}

void DefeatScreen::Tick(const Parts& parts) {
    const int left = SecondsLeft(engine::Time::time() - startTime);
    if (parts.countDownText != nullptr) parts.countDownText->text = std::to_string(left);
    // From the third second left on the restart stays reachable, also when a long frame skipped
    // straight to 0.
    engine::GameObject* restart = parts.resetSmallButton;
    // The activeSelf check makes the button pop in just once; without it the scale would be reset
    // to 0 on every call.
    if (left <= restartFromSecond && restart != nullptr && !restart->activeSelf() && !restarting_) {
        restart->SetActive(true);
        SetInteractable(restart, true);
        SetScale(restart, 0.0f);
        PopIn(restart, 0.2f);
    }
    if (followAdReady_ && !restarting_) {
        const bool ready = AdReady();
        SetInteractable(parts.contButton, ready);
        SetInteractable(parts.contButtonBig, ready);
    }
}

// With drone_ set, only the ad button is blocked and restart stays usable during an ad. Restart
// therefore disables its own button, and the ad callback has to check restarting_.
void DefeatScreen::BlockButtons(const Parts& parts) const {
    SetInteractable(parts.contButton, false);
    if (drone_) return;
    SetInteractable(parts.resetSmallButton, false);
    SetInteractable(parts.contButtonBig, false);
}

void DefeatScreen::WatchAdsAndContinue(engine::GameObject* host, const Parts& parts) {
    // AdReady is true only when the ads unit exists, which the unchecked Instance() call below
    // relies on.
    if (restarting_ || !AdReady()) return;
    BlockButtons(parts);
    followAdReady_ = false;
    const engine::Ref<engine::GameObject> restart(parts.resetSmallButton);
    // The screen is a plain member of its component: the callbacks check the component's object.
    const engine::Ref<engine::GameObject> alive(host);
    // Shared by both callbacks, so restart becomes usable again however the ad ends. The continue
    // buttons are not enabled here but left to Tick, which follows the readiness of the next ad.
    auto release = [this, restart, alive] {
        if (alive.Get() == nullptr) return;
        SetInteractable(restart.Get(), true);
        followAdReady_ = true;
    };
    AdsUnit::Instance()->ShowRewardedAd(
        [this, release, alive](bool rewarded) {
            // Release comes first and sets followAdReady_; a granted reward clears it again, so
            // Tick does not wake the continue buttons while the game resumes. If the player chose
            // restart meanwhile, the reward no longer continues the level.
            release();
            if (alive.Get() != nullptr && rewarded && !restarting_) {
                followAdReady_ = false;
                Continue();
            }
        },
        continuePlacement, release);
}

// Restores the vehicle first, then switches the state to InGame, and only afterwards refreshes the
// HUD and informs the GameManager, so both work with the resumed state.
void DefeatScreen::Continue() const {
    MainValues* profile = MainValues::mv();
    if (drone_) {
        if (FPVDroneController* drones = FPVDroneController::Instance()) drones->AddDronesRestart();
        if (profile != nullptr) CountContinue(*profile);
    } else {
        if (profile != nullptr) CountContinue(*profile);
        Hero* hero = Hero::Instance();
        // Without a hero the type falls back to Tank but neither branch runs, and the shared steps
        // below still resume the game.
        const Hero::GameTypes type = hero != nullptr ? hero->GameType() : Hero::GameTypes::Tank;
        if (type == Hero::GameTypes::Tank && hero != nullptr) hero->UpdateCurrentTank();
        else if (type == Hero::GameTypes::Helicopter)
            if (HelicopterController* helicopter = HelicopterController::Instance()) helicopter->RestartHelicopter();
    }
    UIManager* hud = UIManager::Instance();
    if (!drone_ && hud != nullptr) hud->UpdateHealthBar();
    GameManager::SetGameState(GameManager::GameState::InGame);
    if (hud != nullptr) {
        hud->UpdateUIForGameState();
        if (!drone_)
            if (engine::GameObject* header = hud->ShootHeader()) header->SetActive(true);
    }
    if (GameManager* manager = GameManager::Instance()) {
        manager->FirstPlayerShootContinue();
        manager->CheckLeftEnemys();
    }
}

// Counts the consolation over into the coin total, then books it and restarts the level. With 1200
// coins and a consolation of 175, one number falls from 175 to 0 while the other rises from 1200
// to 1375.
void DefeatScreen::Restart(engine::GameObject* screen, const Parts& parts) {
    if (restarting_) return;
    restarting_ = true;
    BlockButtons(parts);
    // Needed for the drone case, where BlockButtons returns before it reaches this button.
    SetInteractable(parts.resetSmallButton, false);
    const MainValues* profile = MainValues::mv();
    const int start = profile != nullptr ? profile->coins : 0;
    // The animation outlives this call, so its callbacks hold copies and references instead of
    // this object; Show skips a text that is gone.
    const int reward = rewardValue;
    engine::Text* money = parts.moneyText;
    engine::Text* main = parts.mainMoneyText;
    const engine::Ref<engine::Text> moneyRef(money), mainRef(main);
    const bool drone = drone_;
    // Join runs the second count beside the first, and the appended callback waits for both. The
    // profile is therefore unchanged until the numbers have finished.
    engine::Tweens::Sequence()
        .Append(engine::Tweens::Virtual::Float(static_cast<float>(reward), 0.0f, countSeconds,
                                               [moneyRef](float v) { Show(moneyRef.Get(), engine::Mathf::RoundToInt(v)); }))
        .Join(engine::Tweens::Virtual::Float(static_cast<float>(start), static_cast<float>(SaturatingAdd(start, reward)), countSeconds,
                                             [mainRef](float v) { Show(mainRef.Get(), engine::Mathf::RoundToInt(v)); }))
        .AppendCallback([reward, drone] {
            MainValues* mv = MainValues::mv();
            if (mv != nullptr) {
                // The coins are added to the profile as it is now, not to the start value read for
                // the animation. Booking must come before UpdateCoinsText and RestartLevel.
                PayConsolation(*mv, reward);
                // Level 3 still sets the flag, level 4 does not, and a drone defeat leaves it as
                // it was.
                if (!drone && mv->globalLevel <= 3) mv->loseFirstLevel = true;
            }
            if (UIManager* hud = UIManager::Instance()) hud->UpdateCoinsText();
            if (GameManager* manager = GameManager::Instance()) manager->RestartLevel();
        })
        .SetLink(screen);
}

// Ends only the ring; the payout sequence started by Restart is tied to the screen object instead.
void DefeatScreen::Stop() { ring_.Kill(); }

DefeatUI::DefeatUI() {
    RegisterOperation("WatchAdsAndContinue", [this] { WatchAdsAndContinue(); });
    RegisterOperation("Restart", [this] { Restart(); });
}

void DefeatUI::OnEnable() {
    engine::Text* number = countDownText.Get();
    engine::Transform* holder = number != nullptr ? number->transform()->parent() : nullptr;
    // The ring is looked up as the first child beside the countdown text. This must happen before
    // Open, because Parts() hands over the pointer as it is at that moment.
    if (holder != nullptr && holder->childCount() > 0)
        circleTimer = holder->GetChild(0)->gameObject()->GetComponent<engine::Image>();
    screen.Open(gameObject(), Parts());
}

// Built afresh from the references on each call. The values are matched by position, and several
// share a type, so a swapped pair would still compile.
DefeatScreen::Parts DefeatUI::Parts() const {
    return {contButton.Get(), resetSmallButton.Get(), contButtonBig.Get(), rewardMoney.Get(),
            moneyText.Get(),  countDownText.Get(),    mainMoneyText.Get(), circleTimer.Get()};
}

LoseDroneUI::LoseDroneUI() {
    RegisterOperation("WatchAdsAndContinue", [this] { WatchAdsAndContinue(); });
    RegisterOperation("Restart", [this] { Restart(); });
}

void LoseDroneUI::OnEnable() { screen.Open(gameObject(), Parts()); }

// The nulls stand for the big continue button, the countdown text and the ring, which this screen
// does not supply. Open and Tick skip them, while the hidden countdown still decides when restart
// appears.
DefeatScreen::Parts LoseDroneUI::Parts() const {
    return {contButton.Get(), resetSmallButton.Get(), nullptr, rewardMoney.Get(), moneyText.Get(), nullptr, mainMoneyText.Get(),
            nullptr};
}
