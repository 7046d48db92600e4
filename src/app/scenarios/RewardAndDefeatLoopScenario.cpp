#include "app/scenarios/GameScenarios.h"

#include <memory>
#include <optional>
#include <string>

#include "app/scenarios/ScenarioSupport.h"
#include "app/scenarios/ScriptedAim.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/RaycastHit.h"
#include "engine/ui/Text.h"
#include "game/core/ads/AdsUnit.h"
#include "game/core/level/GameManager.h"
#include "game/core/level/LevelList.h"
#include "game/core/level/LevelRewards.h"
#include "game/core/profile/MainValues.h"
#include "game/core/remoteconfig/ABConfig.h"
#include "game/core/services/AdServices.h"
#include "game/core/services/ConsentAutoAnswer.h"
#include "game/core/services/LocalAdMediationService.h"
#include "game/core/ui/NumberFormattingUtils.h"
#include "game/ground/enemies/EnemyTank.h"
#include "game/hero/vehicles/Hero.h"
#include "game/screens/DefeatUI.h"
#include "game/screens/UIManager.h"
#include "game/screens/VictoryUITank.h"

namespace {

using State = GameManager::GameState;

constexpr int secondLevel = 2;
constexpr int wheelLevel = 4; // table B: the multiplier screen
constexpr int firstLevelOil = 7;
constexpr int framesToSettle = 10; // frames in a scene before its saves are judged
constexpr float defeatScreenDelay = 2.0f;
constexpr const char* continueButton = "Continue Big Button";
constexpr const char* restartButton = "Restart Button";
constexpr const char* adsButton = "Ads Button";

enum class Phase {
    FirstFight,     // until the first kill, then the lethal hit
    FirstDefeat,    // the defeat screen opens; the continue for an ad
    FirstWin,       // two more aimed shots, the plain screen
    FirstBase,      // coins and oil on disk, then the play tap
    SecondFight,    // level 2 started, one tank destroyed, the lethal hit
    SecondDefeat,   // no ad ready; the restart pays the consolation
    SecondReload,   // the consolation on disk, then the profile goes to level 4
    WheelWin,       // the multiplier screen's ad press
    WheelBase,      // the multiplied coins and the plain oil on disk
    Done,
};

struct LoopTrace {
    bool checkPayments = true; // false: the loop plays on whatever the payments come to
    Phase phase = Phase::FirstFight;
    std::string failure;
    int framesInPhase = 0;
    // Level 1
    float loseAt = -1.0f;
    float defeatScreenAfter = -1.0f;
    float healthAfterContinue = -1.0f;
    float maxHealth = -1.0f;
    int coinsBeforeWin = 0;
    int oilBeforeWin = 0;
    int firstReward = 0;
    // Level 2
    bool tankHit = false;
    bool lethalDealt = false;
    bool continueLive = false; // a continue button was interactable on the second defeat screen
    int coinsBeforeRestart = 0;
    int consolation = 0;
    std::string counterShown; // the defeat screen's coin counter, last seen
    // Level 4
    int coinsBeforeWheel = 0;
    int oilBeforeWheel = 0;
    int wheelReward = 0;
    int wheelOil = 0;
    int multiplier = 0; // of the zone under the arrow at the press; 0 before it
    std::string summary;
};

void Fail(LoopTrace& trace, std::string why) {
    if (trace.failure.empty()) trace.failure = std::move(why);
}

void Next(LoopTrace& trace, Phase phase) {
    trace.phase = phase;
    trace.framesInPhase = 0;
}

int LevelCoins(int globalLevel) {
    ABConfig* config = ABConfig::Instance();
    return LevelRewards::Coins(config != nullptr ? config->GetFloat(ABConfigKeys::level_reward_mult) : 1.0f, globalLevel);
}

LocalAdMediationService* LocalAds() { return dynamic_cast<LocalAdMediationService*>(AdServices::Mediation()); }

bool RewardedReady() {
    const AdsUnit* ads = AdsUnit::Instance();
    return ads != nullptr && ads->IsRewardedAdReady();
}

bool Shown(const engine::Ref<engine::GameObject>& layer) { return layer.Get() != nullptr && layer->activeInHierarchy(); }

bool DefeatScreenShown() {
    const UIManager* hud = UIManager::Instance();
    return hud != nullptr && Shown(hud->lose);
}

using scenarios::Interactable;
using scenarios::PoppedIn;

VictoryUITank* Wheel() {
    const UIManager* hud = UIManager::Instance();
    return hud != nullptr && Shown(hud->winBonus) ? hud->winBonus->GetComponent<VictoryUITank>() : nullptr;
}

void Lethal() {
    if (Hero* hero = Hero::Instance()) hero->SetDamage(hero->Health() + 1.0f, nullptr);
}

// The profile on disk, once the frame's saves are written; null with the failure noted.
std::unique_ptr<MainValues> OnDisk(LoopTrace& trace) {
    std::string whyNot;
    std::unique_ptr<MainValues> saved = scenarios::SavedProfile({}, whyNot);
    if (!saved) Fail(trace, whyNot);
    return saved;
}

bool Settled(LoopTrace& trace, int scene) {
    if (scenarios::ActiveBuildIndex() != scene) return false;
    return ++trace.framesInPhase >= framesToSettle;
}

void FirstFight(LoopTrace& trace) {
    const Hero* hero = Hero::Instance();
    if (hero == nullptr || hero->KilledEnemys() < 1 || GameManager::gameState() != State::InGame) return;
    // The lethal hit waits for the continue's ad, as a player's defeat would find one.
    if (!RewardedReady()) {
        if (++trace.framesInPhase > 60 * 30) Fail(trace, "no rewarded ad was ready for the first defeat's continue");
        return;
    }
    // The continue ad is the last one the network fills for a while: the next defeat finds none.
    if (LocalAdMediationService* ads = LocalAds()) ads->SetFillRate(0.0f);
    trace.maxHealth = hero->HeroTankMaxHealth();
    Lethal();
    Next(trace, Phase::FirstDefeat);
}

void FirstDefeat(LoopTrace& trace) {
    const float now = engine::Time::time();
    if (GameManager::gameState() == State::Lose && trace.loseAt < 0.0f) trace.loseAt = now;
    if (trace.loseAt >= 0.0f && trace.defeatScreenAfter < 0.0f && DefeatScreenShown()) trace.defeatScreenAfter = now - trace.loseAt;
    if (trace.defeatScreenAfter >= 0.0f && GameManager::gameState() == State::InGame) {
        if (const Hero* hero = Hero::Instance()) trace.healthAfterContinue = hero->Health();
        Next(trace, Phase::FirstWin);
    }
}

void FirstWin(LoopTrace& trace, const MainValues& profile) {
    if (GameManager::gameState() != State::Win) return;
    const UIManager* hud = UIManager::Instance();
    if (hud == nullptr || !Shown(hud->winStandart)) return Fail(trace, "level 1's win did not open the plain reward screen");
    trace.coinsBeforeWin = profile.coins;
    trace.oilBeforeWin = profile.oilBarrels;
    trace.firstReward = LevelCoins(profile.globalLevel);
    Next(trace, Phase::FirstBase);
}

void FirstBase(LoopTrace& trace) {
    if (!Settled(trace, MainValues::baseCampSceneID)) return;
    const std::unique_ptr<MainValues> saved = OnDisk(trace);
    if (!saved) return;
    if (!trace.checkPayments) return Next(trace, Phase::SecondFight);
    if (saved->coins != trace.coinsBeforeWin + trace.firstReward)
        return Fail(trace, "after level 1's plain screen the saved coins are " + std::to_string(saved->coins) + ", not " +
                               std::to_string(trace.coinsBeforeWin) + " + " + std::to_string(trace.firstReward));
    if (saved->oilBarrels != trace.oilBeforeWin + firstLevelOil)
        return Fail(trace, "after level 1's plain screen the saved oil is " + std::to_string(saved->oilBarrels) + ", not " +
                               std::to_string(trace.oilBeforeWin) + " + 7");
    Next(trace, Phase::SecondFight);
}

// Level 2 started by the fire button: one of its tanks is destroyed, so the defeat pays a share.
void SecondFight(LoopTrace& trace) {
    if (scenarios::ActiveBuildIndex() != secondLevel || GameManager::gameState() != State::InGame) return;
    const Hero* hero = Hero::Instance();
    if (!trace.tankHit) {
        for (const auto& entry : GameManager::tanks()) {
            auto* tank = entry.Get() != nullptr ? entry->GetComponent<EnemyTank>() : nullptr;
            if (tank == nullptr || tank->isDead) continue;
            tank->Hit(100000, engine::RaycastHit{});
            trace.tankHit = true;
            break;
        }
        if (!trace.tankHit) Fail(trace, "level 2 has no enemy tank to destroy");
        return;
    }
    if (hero == nullptr || hero->KilledEnemys() < 1) return;
    Lethal();
    Next(trace, Phase::SecondDefeat);
}

void SecondDefeat(LoopTrace& trace, const MainValues& profile) {
    if (GameManager::gameState() == State::Lobby && trace.framesInPhase > 0) return Next(trace, Phase::SecondReload);
    const UIManager* hud = UIManager::Instance();
    if (!DefeatScreenShown()) return;
    if (Interactable(continueButton) || Interactable("Continue Button")) trace.continueLive = true;
    if (trace.framesInPhase++ == 0) {
        const GameManager* manager = GameManager::Instance();
        const Hero* hero = Hero::Instance();
        trace.consolation = DefeatScreen::Consolation(LevelCoins(profile.globalLevel), manager != nullptr ? manager->maxEnemysOnLevel : 0,
                                                      hero != nullptr ? hero->KilledEnemys() : 0);
        trace.coinsBeforeRestart = profile.coins;
    }
    const auto* screen = hud->lose->GetComponent<DefeatUI>();
    if (const engine::Text* counter = screen != nullptr ? screen->mainMoneyText.Get() : nullptr) trace.counterShown = counter->text;
}

// Back in level 2's lobby: the consolation is on disk; the profile then moves on to level 4.
void SecondReload(LoopTrace& trace, MainValues& profile) {
    if (GameManager::gameState() != State::Lobby || !Settled(trace, secondLevel)) return;
    const std::unique_ptr<MainValues> saved = OnDisk(trace);
    if (!saved) return;
    if (trace.checkPayments && trace.consolation <= 0) return Fail(trace, "the second defeat offered no consolation for its destroyed tank");
    if (trace.checkPayments && saved->coins != trace.coinsBeforeRestart + trace.consolation)
        return Fail(trace, "after the restart the saved coins are " + std::to_string(saved->coins) + ", not " +
                               std::to_string(trace.coinsBeforeRestart) + " + " + std::to_string(trace.consolation));
    // A profile at global level 4, won at its start by the developer flag; the network fills again.
    profile.globalLevel = wheelLevel;
    profile.level = wheelLevel;
    profile.autoWinDev = true;
    if (LocalAdMediationService* ads = LocalAds()) ads->SetFillRate(1.0f);
    GameManager::ClearRegistries();
    if (GameManager* manager = GameManager::Instance()) manager->ResetLevelState();
    const std::optional<int> scene = LevelList::CurrentLevelSceneId();
    if (!scene || !engine::SceneManager::LoadScene(*scene)) return Fail(trace, "level 4 could not be loaded");
    Next(trace, Phase::WheelWin);
}

void WheelWin(LoopTrace& trace, const MainValues& profile) {
    VictoryUITank* wheel = scenarios::ActiveBuildIndex() == wheelLevel ? Wheel() : nullptr;
    if (wheel == nullptr) return;
    if (trace.framesInPhase++ == 0) {
        trace.coinsBeforeWheel = profile.coins;
        trace.oilBeforeWheel = profile.oilBarrels;
        trace.wheelReward = LevelCoins(profile.globalLevel);
        trace.wheelOil = LevelRewards::Barrels(profile);
    }
    // The press stops the arrow where it is: its zone is the multiplier.
    if (trace.multiplier == 0 && trace.framesInPhase > 1 && !wheel->ArrowTurning()) {
        const int zone = VictoryUITank::ZoneMultiplier(wheel->arrowAngle);
        trace.multiplier = zone > 0 ? zone : 1;
        Next(trace, Phase::WheelBase);
    }
}

void WheelBase(LoopTrace& trace) {
    if (!Settled(trace, MainValues::baseCampSceneID)) return;
    const std::unique_ptr<MainValues> saved = OnDisk(trace);
    if (!saved) return;
    if (!trace.checkPayments) return Next(trace, Phase::Done);
    const int paid = trace.wheelReward * trace.multiplier;
    if (saved->coins != trace.coinsBeforeWheel + paid)
        return Fail(trace, "after the wheel's ad the saved coins are " + std::to_string(saved->coins) + ", not " +
                               std::to_string(trace.coinsBeforeWheel) + " + " + std::to_string(trace.wheelReward) + " x " +
                               std::to_string(trace.multiplier));
    if (saved->oilBarrels != trace.oilBeforeWheel + trace.wheelOil)
        return Fail(trace, "after the wheel's ad the saved oil is " + std::to_string(saved->oilBarrels) + ", not " +
                               std::to_string(trace.oilBeforeWheel) + " + " + std::to_string(trace.wheelOil));
    Next(trace, Phase::Done);
}

bool Observe(LoopTrace& trace) {
    MainValues* profile = MainValues::mv();
    if (profile == nullptr || !trace.failure.empty()) return !trace.failure.empty();
    switch (trace.phase) {
    case Phase::FirstFight: FirstFight(trace); break;
    case Phase::FirstDefeat: FirstDefeat(trace); break;
    case Phase::FirstWin: FirstWin(trace, *profile); break;
    case Phase::FirstBase: FirstBase(trace); break;
    case Phase::SecondFight: SecondFight(trace); break;
    case Phase::SecondDefeat: SecondDefeat(trace, *profile); break;
    case Phase::SecondReload: SecondReload(trace, *profile); break;
    case Phase::WheelWin: WheelWin(trace, *profile); break;
    case Phase::WheelBase: WheelBase(trace); break;
    case Phase::Done: return true;
    }
    return !trace.failure.empty();
}

ScenarioResult Check(const LoopTrace& trace) {
    if (!trace.failure.empty()) return {false, trace.failure};
    if (trace.phase != Phase::Done) return {false, "the run ended in step " + std::to_string(static_cast<int>(trace.phase)) + " of the loop"};
    if (trace.defeatScreenAfter < defeatScreenDelay - 0.1f || trace.defeatScreenAfter > defeatScreenDelay + 0.2f)
        return {false, "the defeat screen opened " + std::to_string(trace.defeatScreenAfter) + " s after the defeat, not 2 s"};
    if (trace.healthAfterContinue != trace.maxHealth)
        return {false, "the continue resumed with " + std::to_string(trace.healthAfterContinue) + " health, not the full " +
                           std::to_string(trace.maxHealth)};
    if (trace.continueLive) return {false, "a continue button was live on the second defeat screen with no ad ready"};
    if (!trace.checkPayments) return {true, "the loop played through; its payments were not judged"};
    const std::string counted = NumberFormattingUtils::FormatToRoundString(trace.coinsBeforeRestart + trace.consolation);
    if (trace.counterShown != counted)
        return {false, "the defeat screen's coin counter ended at \"" + trace.counterShown + "\", not \"" + counted + "\""};
    return {true, "level 1 lost, continued for an ad at full health and won: the plain screen paid " + std::to_string(trace.firstReward) +
                      " coins and 7 oil; level 2 lost with no ad ready: the restart counted the consolation of " +
                      std::to_string(trace.consolation) + " in and the reload saved it; at level 4 the wheel's ad paid " +
                      std::to_string(trace.wheelReward) + " x " + std::to_string(trace.multiplier) + " coins and " +
                      std::to_string(trace.wheelOil) + " oil, all on disk"};
}

void Script(engine::ScriptedInput& input, const std::shared_ptr<LoopTrace>& trace) {
    const auto aim = std::make_shared<scenarios::AimState>();
    const auto in = [trace](Phase phase) { return [trace, phase] { return trace->phase == phase; }; };
    // Level 1: a shot that destroys a tank and wakes the others; the lethal hit follows.
    scenarios::ScriptAimedShot(input, aim);
    const auto defeat = in(Phase::FirstDefeat);
    scenarios::TapOn(
        input, [defeat] { return defeat() && DefeatScreenShown() && Interactable(continueButton); }, continueButton);
    // The fight goes on: the two tanks left, the last through the kill camera.
    scenarios::ScriptAimedShot(input, aim);
    scenarios::ScriptAimedShot(input, aim);
    scenarios::TapOn(
        input, [] { return GameManager::gameState() == State::Win && Interactable(scenarios::winNextButtonName); },
        scenarios::winNextButtonName);
    // The base's play tap, level 2's fire button.
    input.TapWhen(in(Phase::SecondFight), scenarios::screenCentre);
    scenarios::TapOn(
        input,
        [] {
            return scenarios::ActiveBuildIndex() == secondLevel && GameManager::gameState() == State::Lobby &&
                   engine::GameObject::Find("TapToStart") != nullptr;
        },
        scenarios::shootButtonName);
    // The second defeat: the restart once it has popped in.
    const auto secondDefeat = in(Phase::SecondDefeat);
    scenarios::TapOn(
        input, [secondDefeat] { return secondDefeat() && DefeatScreenShown() && PoppedIn(restartButton) && Interactable(restartButton); },
        restartButton);
    // Level 4's wheel: the ad button once an ad is ready again.
    const auto wheel = in(Phase::WheelWin);
    scenarios::TapOn(input, [wheel] { return wheel() && Wheel() != nullptr && Interactable(adsButton); }, adsButton);
}

} // namespace

// A fresh data folder plays the reward and defeat screens through: level 1 is lost, its defeat
// screen opens 2 s later and a rewarded continue resumes the fight at full health; the level is
// won and the plain screen pays its coins and oil. Level 2 is lost with no ad ready and restarted
// for its consolation. A profile at global level 4 wins its level at once and presses the
// multiplier wheel's ad button. Every payment is checked in the profile on disk.
Scenario RewardAndDefeatLoopScenario(bool checkPayments) {
    const auto trace = std::make_shared<LoopTrace>();
    trace->checkPayments = checkPayments;
    Scenario scenario;
    scenario.name = "reward_and_defeat_loop";
    scenario.description = "loses level 1, continues for a rewarded ad at full health, wins and takes the plain reward; loses level 2 "
                           "with no ad ready and restarts for the consolation; at global level 4 presses the multiplier wheel's ad "
                           "button; coins and oil are checked on disk after each";
    scenario.prepare = [](const std::filesystem::path&) { ConsentAutoAnswerSetting::Set(ConsentAutoAnswer::Accept); };
    scenario.script = [trace](engine::ScriptedInput& input) { Script(input, trace); };
    scenario.done = [trace] { return Observe(*trace); };
    scenario.maxSeconds = 240.0f;
    scenario.check = [trace](engine::World&, const std::filesystem::path&) { return Check(*trace); };
    return scenario;
}
