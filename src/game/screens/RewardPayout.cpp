/*
 * Pays out a reward window and leads on to the next level. Pay starts the oil claim, then the coin
 * claim; each sends off icons and counts its prize into the profile with a tween. The icons are
 * only for show, since the tweens do the paying. After a wait that starts with the coin count, the
 * claim is reported, the screen covered, the window hidden and the next level asked for. Leave
 * takes the same way out without paying.
 */
#include "game/screens/RewardPayout.h"

#include <algorithm>
#include <memory>

#include "engine/math/Mathf.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiTweens.h"
#include "game/core/level/GameManager.h"
#include "game/core/profile/CounterMath.h"
#include "game/core/profile/MainValues.h"
#include "game/core/ui/Fade.h"
#include "game/core/ui/NumberFormattingUtils.h"
#include "game/screens/MoneySpawn.h"
#include "game/screens/UIManager.h"

namespace {

void RefreshCounters() {
    if (UIManager* hud = UIManager::Instance()) hud->UpdateCoinsText();
}

void Show(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (engine::Text* t = text.Get()) t->text = value;
}

void Spawn(const engine::Ref<engine::Transform>& from, const engine::Ref<engine::Transform>& to, int count,
           MoneySpawn::SpawnTypes type) {
    const UIManager* hud = UIManager::Instance();
    MoneySpawn* spawn = hud != nullptr ? hud->GetMoneySpawn() : nullptr;
    if (spawn != nullptr && from.Get() != nullptr && to.Get() != nullptr) spawn->SpawnMoney(from.Get(), to.Get(), count, type);
}

} // namespace

// Answers true once and false from then on. Pay and Leave do not check it, so a caller that must
// not pay twice asks here first.
bool RewardPayout::Latch() {
    if (latched_) return false;
    latched_ = true;
    return true;
}

void RewardPayout::Pay(engine::GameObject* window, const CoinClaim& coins, const OilClaim& oil, std::function<void()> beforeCover) {
    ClaimOil(window, oil);
    MainValues* profile = MainValues::mv();
    if (profile == nullptr) return;
    const int prize = Prize(coins.amount);
    // The balance is read once, before the count. Each tween step writes start plus the amount
    // counted so far instead of adding to the current value: from 500 with a prize of 200, a step
    // at 99.6 rounds to 100, stores 600 and leaves 100 to show. Nothing else should write the
    // coins until the count ends.
    const int start = profile->coins;
    Spawn(coins.from, coins.to, coins.icons, MoneySpawn::SpawnTypes::Money);
    const engine::Ref<engine::GameObject> self(window);
    // The count-up starts on the next frame, as the icons leave.
    engine::Tweens::DelayedCall(0.0f, [self, coins, prize, start, beforeCover] {
        if (self.Get() == nullptr) return;
        engine::Tweens::Virtual::Float(0.0f, static_cast<float>(prize), countSeconds, [coins, prize, start](float v) {
            MainValues* mv = MainValues::mv();
            if (mv == nullptr) return;
            const int counted = engine::Mathf::RoundToInt(v);
            Show(coins.countDown, coins.prefix + NumberFormattingUtils::FormatToRoundString(SaturatingSubtract(prize, counted)));
            CountCoins(*mv, start, counted);
            RefreshCounters();
        }).SetLink(self.Get());
        engine::Tweens::DelayedCall(reportSeconds, [self, coins, beforeCover] {
            if (self.Get() == nullptr) return;
            if (beforeCover) beforeCover();
            if (GameManager* manager = GameManager::Instance()) {
                // The events carry the amount as claimed, not the result of Prize() that was
                // counted in.
                manager->EventSoftCurrencyWindow(coins.category, coins.item, static_cast<float>(coins.amount));
                manager->EventResultWindow(coins.multiplier, coins.amount);
            }
            RefreshCounters();
            Cover();
            engine::Tweens::DelayedCall(coverSeconds, [self] { HideAndGoOn(self); }).SetLink(self.Get());
        }).SetLink(self.Get());
    }).SetLink(window);
}

void RewardPayout::ClaimOil(engine::GameObject* window, const OilClaim& oil) {
    MainValues* profile = MainValues::mv();
    if (profile == nullptr) return;
    const int prize = Prize(oil.amount);
    const int start = profile->oilBarrels;
    Spawn(oil.from, oil.to, oilIcons, MoneySpawn::SpawnTypes::Oil);
    const engine::Ref<engine::GameObject> self(window);
    engine::Tweens::DelayedCall(0.0f, [self, oil, prize, start] {
        if (self.Get() == nullptr) return;
        engine::Tweens::Virtual::Float(0.0f, static_cast<float>(prize), countSeconds, [oil, prize, start](float v) {
            MainValues* mv = MainValues::mv();
            if (mv == nullptr) return;
            const int counted = engine::Mathf::RoundToInt(v);
            Show(oil.countDown, NumberFormattingUtils::FormatToRoundString(SaturatingSubtract(prize, counted)));
            CountOil(*mv, start, counted);
            RefreshCounters();
        }).SetLink(self.Get());
    }).SetLink(window);
}

int RewardPayout::ExpectedCoins(const MainValues& profile, int prize) { return SaturatingAdd(profile.coins, prize); }

void RewardPayout::CountCoins(MainValues& profile, int start, int counted) { profile.coins = SaturatingAdd(start, counted); }

// A maxStorage of 0 means no cap. With a cap of 100, a start of 90 and 30 counted, 100 is stored,
// while the text still counts the full prize down.
void RewardPayout::CountOil(MainValues& profile, int start, int counted) {
    const int barrels = SaturatingAdd(start, counted);
    // The storage holds what it holds: the surplus is lost. A storage below 0 (an edited file)
    // holds nothing.
    profile.oilBarrels = profile.maxStorage != 0 ? std::clamp(barrels, 0, std::max(profile.maxStorage, 0)) : barrels;
}

void RewardPayout::Leave(engine::GameObject* window) {
    Cover();
    const engine::Ref<engine::GameObject> self(window);
    auto* group = window != nullptr ? window->GetComponent<engine::CanvasGroup>() : nullptr;
    // A window without a CanvasGroup skips the fade and simply disappears when the cover time is
    // over.
    if (group != nullptr) engine::DOFade(group, 0.0f, coverSeconds);
    engine::Tweens::DelayedCall(coverSeconds, [self] { HideAndGoOn(self); }).SetLink(window);
}

void RewardPayout::Cover() {
    if (Fade* fade = Fade::Instance()) fade->CameraFadeIn();
}

// The window is hidden first. The level change goes through the UIManager if there is one, and
// straight to the GameManager only without it.
void RewardPayout::HideAndGoOn(const engine::Ref<engine::GameObject>& window) {
    if (engine::GameObject* w = window.Get()) w->SetActive(false);
    if (UIManager* hud = UIManager::Instance()) hud->GoToNextLevel();
    else if (GameManager* manager = GameManager::Instance()) manager->GoToNextLevel();
}
