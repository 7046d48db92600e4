/*
 * Drives the level's interface by switching scene layers on and off, prompted by level events, by
 * named operations and by direct calls. UpdateUIForGameState maps the current game state to
 * visible layers; pop-ups share isOptionsOn and the global time scale; the scope fades in and out
 * by tween, and the end of its fade-out hands control back to the camera. The profile, hero,
 * camera rig and level manager are looked up at each use and checked for null, so a scene without
 * one of them skips that part. Callbacks that may fire late hold a Ref to the HUD.
 */
#include "game/screens/UIManager.h"

#include <algorithm>
#include <array>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationState.h"
#include "engine/base/LinkOpener.h"
#include "engine/base/Log.h"
#include "engine/base/PlayerPrefs.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Singleton.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiTweens.h"
#include "game/core/analytics/AnalyticsSend.h"
#include "game/core/consent/UserConsentManager.h"
#include "game/core/level/FpsCheck.h"
#include "game/core/level/GameManager.h"
#include "game/core/level/IRobotHealth.h"
#include "game/core/level/LevelFlow.h"
#include "game/core/level/LoadSave.h"
#include "game/core/level/RateUsRule.h"
#include "game/core/profile/CounterMath.h"
#include "game/core/profile/MainValues.h"
#include "game/core/services/GameSettings.h"
#include "game/core/sound/AudioManager.h"
#include "game/core/ui/Fade.h"
#include "game/core/ui/NumberFormattingUtils.h"
#include "game/hero/camera/CameraController.h"
#include "game/hero/vehicles/FPVDroneController.h"
#include "game/hero/vehicles/HelicopterController.h"
#include "game/hero/vehicles/Hero.h"
#include "game/hero/catalogue/HeroTankTemplate.h"
#include "game/screens/MoneySpawn.h"

namespace {

using State = GameManager::GameState;
using GameTypes = Hero::GameTypes;

// An unset or destroyed layer is skipped, so callers can list layers that a given scene does not
// have.
void SetActive(const engine::Ref<engine::GameObject>& layer, bool active) {
    if (engine::GameObject* object = layer.Get()) object->SetActive(active);
}

bool Shown(const engine::Ref<engine::GameObject>& layer) {
    const engine::GameObject* object = layer.Get();
    return object != nullptr && object->activeSelf();
}

// Takes a null parent and an index past the end, giving null for both, so the result needs just
// one check.
engine::GameObject* Child(const engine::GameObject* parent, size_t index) {
    if (parent == nullptr || parent->children().size() <= index) return nullptr;
    return parent->children()[index].get();
}

void SetChildActive(const engine::Ref<engine::GameObject>& parent, size_t index, bool active) {
    if (engine::GameObject* child = Child(parent.Get(), index)) child->SetActive(active);
}

// Null in gives null out, which lets lookups be chained, as Star does three levels deep.
engine::GameObject* FindChild(const engine::GameObject* parent, std::string_view name) {
    if (parent == nullptr) return nullptr;
    engine::Transform* found = parent->transform()->Find(name);
    return found != nullptr ? found->gameObject() : nullptr;
}

// Without a hero the level is laid out as for a tank.
GameTypes HeroType() {
    const Hero* hero = Hero::Instance();
    return hero != nullptr ? hero->GameType() : GameTypes::Tank;
}

bool EnemiesRemain() { return GameManager::RegisteredEnemyCount() > 0; }

bool FightGoesOn() { return EnemiesRemain() && GameManager::gameState() == State::InGame; }

// 0 covers three cases: no profile, no current tank, and the tank whose id is 0. UpdateCharge and
// ShowSpecialScope take it to mean that there is no charge to show.
int CurrentTankId() {
    const MainValues* profile = MainValues::mv();
    return profile != nullptr && profile->currentTank ? profile->currentTank->id : 0;
}

engine::CanvasGroup* GroupOf(const engine::Ref<engine::GameObject>& layer) {
    engine::GameObject* object = layer.Get();
    return object != nullptr ? object->GetComponent<engine::CanvasGroup>() : nullptr;
}

} // namespace

// The singleton slot is typed by the ILevelHud interface, so an empty slot or a different HUD
// class gives null here; callers must check.
UIManager* UIManager::Instance() { return dynamic_cast<UIManager*>(engine::Singleton<ILevelHud>::Get()); }

UIManager::UIManager() {
    // The controls of the level canvas call these by name.
    RegisterOperation("ExitButtonSkope", [this] { ExitButtonSkope(); });
    RegisterOperation("ShowOptions", [this] { ShowOptions(); });
    RegisterOperation("ShowReload", [this] { ShowReload(); });
    RegisterOperation("CloseOptionsNPause", [this] { CloseOptionsNPause(); });
    RegisterOperation("RestartLevelButton", [this] { RestartLevelButton(); });
    RegisterOperation("PauseGame", [this] { PauseGame(); });
    RegisterOperation("ResumeGame", [this] { ResumeGame(); });
    RegisterOperation("Restart", [this] { Restart(); });
    RegisterOperation("ContinueWithDrones", [this] { ContinueWithDrones(); });
    RegisterOperation("Hide", [this] { Hide(); });
    RegisterOperation("MusicOn", [this] { SetMusicState(true); });
    RegisterOperation("MusicOff", [this] { SetMusicState(false); });
    RegisterOperation("VibroOn", [this] { SetVibroState(true); });
    RegisterOperation("VibroOff", [this] { SetVibroState(false); });
    RegisterOperation("ShowRateUsByUser", [this] { ShowRateUs(true); });
    // Registers ClickStar1 to ClickStar5. `star` is captured by value, so each operation keeps its
    // own number after the loop moves on.
    for (int star = 1; star <= 5; ++star)
        RegisterOperation("ClickStar" + std::to_string(star), [this, star] { ClickStarRate(star); });
    RegisterOperation("RateClick", [this] { RateClick(); });
    // Closing by the button passes false, which reports a rating of 0; RateClick passes true
    // because it has already reported.
    RegisterOperation("CloseRateUs", [this] { CloseRateUs(false); });
    RegisterOperation("ShowGDPR", [this] { ShowGDPR(); });
    RegisterOperation("OpenPrivacyLink", [this] { OpenGdprLink(true); });
    RegisterOperation("OpenTermsLink", [this] { OpenGdprLink(false); });
    RegisterOperation("ShowCMPWindow", [this] { ShowCMPWindow(); });
    RegisterOperation("ShowNoInternet", [this] { ShowNoInternet(); });
    RegisterOperation("CloseNoInternet", [this] { CloseNoInternet(); });
}

// Claims the HUD slot that Instance() reads; OnDestroy gives it back. Shadows are reduced to hard
// ones unless a manager asks for none, so a scene without a manager gets hard shadows too.
void UIManager::Awake() {
    engine::Singleton<ILevelHud>::ClaimForScene(*this);
    const GameManager* manager = GameManager::Instance();
    if (manager == nullptr || !manager->noShadows) engine::QualitySettings::SetShadows(engine::ShadowQuality::HardOnly);
}

// The subscriptions live in members and last from enable to disable, where OnDisable resets them.
// A disabled HUD therefore misses events and is not brought up to date here when it is enabled
// again.
void UIManager::OnEnable() {
    const engine::Ref<UIManager> self(this);
    gameStateChanged = engine::ScopedSubscription(GameManager::GameStateChanged(), [self](GameManager::GameState state) {
        // The defeat layer waits for the lose pause of ShowLose.
        if (UIManager* hud = self.Get(); hud != nullptr && state != State::Lose) hud->UpdateUIForGameState();
    });
    enemyCountChanged = engine::ScopedSubscription(LevelFlow::EnemyCountChanged(), [self] {
        if (UIManager* hud = self.Get()) hud->UpdateLeftTanksText();
    });
    winPauseStarted = engine::ScopedSubscription(LevelFlow::WinPauseStarted(), [self] {
        if (UIManager* hud = self.Get()) hud->HideForSlowMo();
    });
}

// The start of the level's interface.
void UIManager::Start() {
    MainValues* profile = MainValues::mv();
    if (profile != nullptr) profile->loseFirstLevel = false;
    if (FpsCheck* fps = FpsCheck::Instance()) fps->StartFpsCheck();
    SetActive(lose, false);
    SetActive(lobby, false);
    UpdateCoinsText();
    if (Fade* fade = Fade::Instance()) fade->CameraFadeOut();
    // Hides the oil counter along with the coin bar; the state layout that follows may show the
    // coin bar again, as it does in the lobby.
    SetActiveMoneyBar(false);
    UpdateUIForGameState();
    scopeAlphaCached = GroupOf(scopeLayer) != nullptr;
    ApplyRateUsRule();
    // Passes the stored setting through the same setter as the buttons, which applies the volume
    // and also saves the game once per level start.
    if (profile != nullptr) SetMusicState(profile->isAudioIsOn);
    // The children named 1 to 4 are the damage flashes, in the numbering that DamageCorner
    // returns. If Hit_bars is absent the refs stay as they were and ShowDamageHeroUI skips unset
    // ones.
    if (engine::GameObject* bars = FindChild(scopeLayer.Get(), "Hit_bars")) {
        leftTop = FindChild(bars, "1");
        rightTop = FindChild(bars, "2");
        leftDown = FindChild(bars, "3");
        rightDown = FindChild(bars, "4");
    }
    using engine::PlayerPrefs;
    // -1 means not decided yet. The consent manager is asked at each start while the value is -1;
    // once it answers yes, 1 is stored and the question is not asked again.
    if (!PlayerPrefs::HasKey(needShowCmpButtonKey)) PlayerPrefs::SetInt(needShowCmpButtonKey, -1);
    if (PlayerPrefs::GetInt(needShowCmpButtonKey) == -1 && Orvane::UserConsentManager::Instance().NeedShowCmpButton())
        PlayerPrefs::SetInt(needShowCmpButtonKey, 1);
    if (profile != nullptr && profile->autoWinDev)
        if (GameManager* manager = GameManager::Instance()) manager->DebugWin();
}

void UIManager::OnDisable() {
    gameStateChanged.Reset();
    enemyCountChanged.Reset();
    winPauseStarted.Reset();
}

void UIManager::OnDestroy() { engine::Singleton<ILevelHud>::Release(*this); }

// Layers by game state

void UIManager::UpdateUIForGameState() {
    // Each case sets just the layers it names and leaves the others as they were, so a layer added
    // to one state usually has to be switched off in the other states as well.
    const GameTypes type = HeroType();
    switch (GameManager::gameState()) {
    case State::InGame:
        for (const auto* layer : {&optionsButton, &reloadButton, &shootHeader}) SetActive(*layer, true);
        // Shown for every hero type first; the last branch below hides it again for types other
        // than tank, helicopter and plane.
        SetChildActive(shootHeader, 1, true);
        SetActive(lobby, false);
        SetActiveMoneyBar(false);
        SetActive(moneyBar, false);
        if (engine::Text* oil = oilBarrelsText.Get()) oil->transform()->parent()->gameObject()->SetActive(false);
        SetActive(lose, false);
        SetActive(loseDrone, false);
        // The cross is left as it was for a tank, hidden for a helicopter or plane and shown for
        // the remaining types.
        if (type == GameTypes::Tank) {
            SetActive(helperLayer, true);
        } else if (type == GameTypes::Helicopter || type == GameTypes::Plane) {
            SetActive(helperLayer, false);
            SetActive(cross, false);
        } else {
            SetActive(helperLayer, false);
            SetChildActive(shootHeader, 1, false);
            SetActive(cross, true);
        }
        break;
    case State::Win:
        ShowWin();
        SetActive(moneyBar, true);
        for (const auto* layer : {&shootHeader, &helperLayer, &optionsButton, &reloadButton, &scopeLayer}) SetActive(*layer, false);
        break;
    case State::Lose:
        // The defeat screen shows the coin bar again as it opens.
        SetActiveMoneyBar(false);
        // The drone has a defeat layer of its own; each other hero type shares `lose`.
        SetActive(type == GameTypes::FPVDrone ? loseDrone : lose, true);
        for (const auto* layer : {&shootHeader, &helperLayer, &optionsButton, &reloadButton, &scopeLayer}) SetActive(*layer, false);
        break;
    case State::Lobby:
        for (const auto* layer : {&lobby, &helperLayer, &optionsButton, &moneyBar}) SetActive(*layer, true);
        for (const auto* layer : {&shopButton, &shootHeader, &reloadButton}) SetActive(*layer, false);
        // The lobby layout can be applied many times, and the flag keeps the main window event to
        // one report.
        if (!isMainWindowsEventSend) {
            if (GameManager* manager = GameManager::Instance()) manager->EventMainWindow();
            isMainWindowsEventSend = true;
        }
        if (engine::GameObject* tapToStart = engine::GameObject::Find("TapToStart")) tapToStart->SetActive(true);
        UpdateAttention();
        break;
    default: break;
    }
}

// Shows the shop's attention mark while something is still unopened and shopWasOpen is false.
// Without a profile or a catalogue nothing counts as unopened, so the mark is hidden.
void UIManager::UpdateAttention() {
    bool unopened = false;
    const MainValues* profile = MainValues::mv();
    const HeroTankTemplate* catalogue = HeroTankTemplate::Instance();
    if (profile != nullptr && catalogue != nullptr) {
        // The catalogue and the saved flags can differ in length; taking the shorter keeps both in
        // range. With 12 textures and 10 flags, indexes 0 to 9 are looked at.
        const size_t decals = std::min(catalogue->decalsTexture.size(), profile->decalsOpen.size());
        for (size_t i = 0; i < decals && !unopened; ++i) unopened = !profile->decalsOpen[i];
        const size_t patterns = std::min(catalogue->patternsTexture.size(), profile->patternsOpen.size());
        // Starts at 1, so a closed pattern 0 does not raise the mark, whereas decals are checked
        // from 0. The loop is skipped in effect when a decal was already found.
        for (size_t i = 1; i < patterns && !unopened; ++i) unopened = !profile->patternsOpen[i];
    }
    SetActive(attention, !shopWasOpen && unopened);
}

void UIManager::UpdateCoinsText() {
    const MainValues* profile = MainValues::mv();
    if (profile == nullptr) return;
    if (engine::Text* text = moneyText.Get()) text->text = NumberFormattingUtils::FormatToRoundString(profile->coins);
    if (engine::Text* text = oilBarrelsText.Get()) text->text = NumberFormattingUtils::FormatToRoundString(profile->oilBarrels);
}

// The two directions are not symmetric: hiding the bar also hides the oil text's parent, while
// showing it leaves the oil counter as it was. With no bar set, the oil counter is not touched
// either.
void UIManager::SetActiveMoneyBar(bool value) {
    engine::GameObject* bar = moneyBar.Get();
    if (bar == nullptr) return;
    bar->SetActive(value);
    if (value) return;
    if (engine::Text* oil = oilBarrelsText.Get())
        if (engine::Transform* parent = oil->transform()->parent()) parent->gameObject()->SetActive(false);
}

// Picks the win screen from the level number alone, so the same level gives the same screen.
// Levels up to 27 follow the three lists, later ones their last digit: 13 gives Hero, 27
// DecalLayer, 28 Bonus, 30 Standart, 32 Hero and 37 DecalLayer.
UIManager::WinScreen UIManager::ChooseWinScreen(int globalLevel) {
    constexpr std::array decalLevels{3, 9, 17, 27};
    constexpr std::array bonusLevels{4, 10, 12, 18, 21, 24};
    constexpr std::array heroLevels{6, 13, 22};
    const auto listed = [globalLevel](const auto& levels) {
        return std::find(levels.begin(), levels.end(), globalLevel) != levels.end();
    };
    // The lists share no level, so the order of the tests does not matter. A level in none of
    // them, including 0 or a negative one, gets Standart.
    if (globalLevel <= 27) {
        if (listed(decalLevels)) return WinScreen::DecalLayer;
        if (listed(bonusLevels)) return WinScreen::Bonus;
        if (listed(heroLevels)) return WinScreen::Hero;
        return WinScreen::Standart;
    }
    switch (globalLevel % 10) {
    case 7: return WinScreen::DecalLayer;
    case 1:
    case 4:
    case 8: return WinScreen::Bonus;
    case 2: return WinScreen::Hero;
    default: return WinScreen::Standart;
    }
}

void UIManager::ShowWin() {
    const MainValues* profile = MainValues::mv();
    // Without a profile the level counts as 1, which is in no list and so opens the standard
    // screen.
    switch (ChooseWinScreen(profile != nullptr ? profile->globalLevel : 1)) {
    case WinScreen::DecalLayer: SetActive(winDecalLayer, true); break;
    case WinScreen::Bonus: SetActive(winBonus, true); break;
    case WinScreen::Hero: SetActive(winHero, true); break;
    case WinScreen::Standart: SetActive(winStandart, true); break;
    }
}

void UIManager::GoToNextLevel() {
    if (GameManager* manager = GameManager::Instance()) manager->GoToNextLevel();
}


void UIManager::HideLobby() {
    GameManager::SetGameState(State::InGame);
    // Layers are set outright, not toggled, so applying them here ends in the same layout even if
    // the state event has already done it.
    UpdateUIForGameState();
}

void UIManager::HideAll() { engine::Debug::Log("Hide all"); }

void UIManager::HideForSlowMo() {
    for (const auto* layer : {&helperLayer, &optionsButton, &scopeLayer, &reloadButton, &cross}) SetActive(*layer, false);
}

// The defeat

void UIManager::ShowLose() {
    // Shooting is stopped before the state changes. The state event skips Lose, so the fight's
    // layers stay up while the hero is destroyed, until LosePause lays out the screen.
    GameManager::RaiseStopShoot();
    GameManager::SetGameState(State::Lose);
    Hero* hero = Hero::Instance();
    const GameTypes type = HeroType();
    // Tank and helicopter are destroyed here; other hero types go straight to the pause.
    if (type == GameTypes::Tank && hero != nullptr) hero->DestroyHeroTank();
    else if (type == GameTypes::Helicopter)
        if (HelicopterController* helicopter = HelicopterController::Instance()) helicopter->DestroyHeroHelicopter();
    StartCoroutine(LosePause());
}

engine::Routine UIManager::LosePause() {
    co_await engine::WaitForSeconds{loseScreenSeconds};
    if (CameraController* rig = CameraController::Instance()) rig->ResetSettings();
    // Reads the state afresh after the wait: if the game has gone back to InGame meanwhile, the
    // fight's layers are applied and no defeat screen opens.
    UpdateUIForGameState();
}

// Pop-ups and pauses

void UIManager::ShowOptions() {
    SetActive(reloadButton, false);
    SetActive(optionsButton, false);
    // The time scale is global, so this pauses everything that runs on scaled time until
    // CloseOptionsNPause or another resume sets it back to 1.
    engine::Time::SetTimeScale(0.0f);
    SetActive(optionsLayer, true);
    isOptionsOn = true;
}

void UIManager::ShowReload() {
    SetActive(reloadButton, false);
    SetActive(optionsButton, false);
    engine::Time::SetTimeScale(0.0f);
    SetActive(reloadLayer, true);
    isOptionsOn = true;
}

// Closes either pause window, since ShowOptions and ShowReload leave the same state behind apart
// from the layer they open.
void UIManager::CloseOptionsNPause() {
    engine::Time::SetTimeScale(1.0f);
    SetActive(reloadLayer, false);
    SetActive(optionsLayer, false);
    isOptionsOn = false;
    SetActive(optionsButton, true);
    // The reload button belongs to the fight. In the lobby, where the options can be opened too,
    // it stays hidden.
    if (GameManager::gameState() == State::InGame) SetActive(reloadButton, true);
}

void UIManager::RestartLevelButton() {
    // The pause window set the global scale to 0; it is restored before the restart so that the
    // level does not begin frozen.
    engine::Time::SetTimeScale(1.0f);
    isOptionsOn = false;
    // Ends the running tweens, this HUD's fades among them, before the level they act on is
    // replaced.
    engine::Tweens::KillAll();
    if (GameManager* manager = GameManager::Instance()) manager->RestartLevelNoAds();
}

// Changes the time scale alone; isOptionsOn keeps its value, unlike in ShowOptions.
void UIManager::PauseGame() { engine::Time::SetTimeScale(0.0f); }

void UIManager::ResumeGame() { engine::Time::SetTimeScale(1.0f); }

void UIManager::Restart() {
    if (GameManager* manager = GameManager::Instance()) manager->RestartLevel();
}

void UIManager::ContinueWithDrones() {
    FPVDroneController* drones = FPVDroneController::Instance();
    // Accepted from the defeat only. Once the state below is InGame, a second press returns here
    // and adds no more drones.
    if (drones == nullptr || GameManager::gameState() != State::Lose) return;
    drones->AddDronesRestart();
    // The state is back to InGame before the manager resumes the shooting and checks the enemies
    // left, so both calls run with the fight on.
    GameManager::SetGameState(State::InGame);
    if (GameManager* manager = GameManager::Instance()) {
        manager->FirstPlayerShootContinue();
        manager->CheckLeftEnemys();
    }
}

void UIManager::Hide() { SetActive(lose, false); }

// Without a profile the volume still changes, but nothing is stored or saved.
void UIManager::SetMusicState(bool state) {
    MainValues* profile = MainValues::mv();
    if (profile != nullptr) profile->isAudioIsOn = state;
    if (AudioManager* audio = AudioManager::Instance()) audio->SetVolume(state);
    if (profile != nullptr) LoadSave::SaveGame();
}

void UIManager::SetVibroState(bool state) {
    MainValues* profile = MainValues::mv();
    if (profile == nullptr) return;
    profile->IsVibroOn = state;
    LoadSave::SaveGame();
}

// Rate us

void UIManager::ApplyRateUsRule() {
    GameManager* manager = GameManager::Instance();
    // Counts this level screen before the profile check, so the count rises even when there is no
    // profile to judge by.
    if (manager != nullptr) ++manager->lvlCountForRateUs;
    const MainValues* profile = MainValues::mv();
    if (profile == nullptr || manager == nullptr) return;
    // The rule the level advance predicts, one level and one level screen on.
    if (!RateUsRule::WillShow(SaturatingSubtract(profile->globalLevel, 1), SaturatingSubtract(manager->lvlCountForRateUs, 1))) return;
    ShowRateUs(false);
    // Stored and flushed as soon as the window is shown, whether or not the player answers it.
    engine::PlayerPrefs::SetString(RateUsRule::shownDateKey, RateUsRule::TodayDayOfMonth());
    engine::PlayerPrefs::Save();
}

// Makes room for a pop-up opened from the options. Unlike CloseOptionsNPause it leaves the time
// scale and isOptionsOn alone, so the game stays paused beneath the pop-up. It does nothing when
// the options are not shown.
void UIManager::CloseOptionsLayerForPopUp() {
    if (!Shown(optionsLayer)) return;
    SetActive(reloadLayer, false);
    SetActive(optionsLayer, false);
    SetActive(optionsButton, true);
    if (GameManager::gameState() == State::InGame) SetActive(reloadButton, true);
}

void UIManager::ShowRateUs(bool byUser) {
    CloseOptionsLayerForPopUp();
    isOptionsOn = true;
    SetActive(rateUs, true);
    // Set but not cleared here; CloseRateUs clears it, so the reason lasts as long as the window
    // does.
    if (byUser) openByUserRate = true;
}

namespace {

// Follows rateUs / Window / Star_buttons / Star_n, with n from 1 to 5; a missing step gives null.
engine::GameObject* Star(const engine::GameObject* rateUs, int star) {
    const engine::GameObject* window = FindChild(rateUs, "Window");
    const engine::GameObject* buttons = FindChild(window, "Star_buttons");
    return FindChild(buttons, "Star_" + std::to_string(star));
}

} // namespace

// Shows the stars up to the one clicked and hides the rest: a click on 3 leaves 1 to 3 active. The
// rating is stored nowhere else; RateClick reads it back from these active flags.
void UIManager::ClickStarRate(int star) {
    for (int i = 1; i <= 5; ++i)
        if (engine::GameObject* shown = Star(rateUs.Get(), i)) shown->SetActive(star >= i);
}

// Opening by the player outranks the level. Otherwise level 10 reports a new player, and any other
// level, or no profile, a repeated show.
std::string UIManager::RateShowReason() const {
    if (openByUserRate) return "open_by_user";
    const MainValues* profile = MainValues::mv();
    return profile != nullptr && profile->globalLevel == 10 ? "new_player" : "repeated_show";
}

void UIManager::RateClick() {
    int rating = 0;
    for (int i = 1; i <= 5; ++i) {
        const engine::GameObject* star = Star(rateUs.Get(), i);
        if (star != nullptr && star->activeSelf()) ++rating;
    }
    // Sent before CloseRateUs, which clears openByUserRate and would change the reason reported.
    if (AnalyticsSend* analytics = AnalyticsSend::analytics())
        analytics->SendEvent("rate_us", AnalyticsParams().Set("show_reason", RateShowReason()).Set("rate_result", rating));
    // The market scheme opens the app's own store page on Android. Just a full five stars leads
    // there; lower ratings end with the event.
    if (rating == 5) engine::LinkOpener::OpenURL("market://details?id=" + engine::Application::identifier());
    // Marks the game as rated whatever the rating, even 0.
    engine::PlayerPrefs::SetInt(RateUsRule::isRatedKey, 1);
    engine::PlayerPrefs::Save();
    CloseRateUs(true);
}

// `isRated` tells whether the rating has been reported already; if not, a 0 is sent first, while
// the reason can still be read. Then the window closes and the game resumes at normal speed.
void UIManager::CloseRateUs(bool isRated) {
    if (!isRated)
        if (AnalyticsSend* analytics = AnalyticsSend::analytics())
            analytics->SendEvent("rate_us", AnalyticsParams().Set("show_reason", RateShowReason()).Set("rate_result", 0));
    SetActive(rateUs, false);
    isOptionsOn = false;
    engine::Time::SetTimeScale(1.0f);
    openByUserRate = false;
}

// Consent, links, no internet

void UIManager::ShowGDPR() {
    CloseOptionsLayerForPopUp();
    Orvane::UserConsentManager::Instance().ShowGdprUnityUI(true, "");
    // UIGDPRClose::CloseWindow clears this flag and restores the time scale when the consent
    // window is closed.
    isOptionsOn = true;
}

void UIManager::OpenGdprLink(bool privacy) {
    const GameSettings& settings = GameSettings::Current();
    const std::optional<std::string>& link = privacy ? settings.privacyLink : settings.termsLink;
    // A link missing from the settings logs an error naming which one, and nothing is opened.
    if (!link) {
        engine::Debug::LogError(privacy ? "No privacy link in the game settings" : "No terms link in the game settings");
        return;
    }
    engine::LinkOpener::OpenURL(*link);
}

void UIManager::ShowCMPWindow() { Orvane::UserConsentManager::Instance().ShowCmpFromSettings(); }

void UIManager::ShowNoInternet() {
    // Raises the options flag without stopping time; CloseNoInternet likewise leaves the time
    // scale alone.
    isOptionsOn = true;
    SetActive(noInternet, true);
}

void UIManager::CloseNoInternet() {
    isOptionsOn = false;
    SetActive(noInternet, false);
}

// The fight HUD

void UIManager::UpdateLeftTanksText() {
    const Hero* hero = Hero::Instance();
    int killed = hero != nullptr ? hero->killedEnemys : 0;
    const GameManager::Registry& robots = GameManager::robot();
    // The last enemy can be at zero health while still registered and not yet in the hero's count.
    // With 4 counted, one such robot left and a maximum of 5, the text reads 5/5 rather than 4/5.
    if (robots.size() == 1) {
        const engine::GameObject* robot = robots.front().Get();
        const IRobotHealth* health = robot != nullptr ? robot->GetComponent<IRobotHealth>() : nullptr;
        if (health != nullptr && health->Health() <= 0.0f) ++killed;
    }
    const GameManager* manager = GameManager::Instance();
    const int max = manager != nullptr ? manager->maxEnemysOnLevel : 0;
    if (engine::Text* text = tanksLeftText.Get()) text->text = std::to_string(killed) + "/" + std::to_string(max);
}

void UIManager::StartReload() {
    if (!EnemiesRemain()) return;
    const Hero* hero = Hero::Instance();
    // Stops an earlier fill first, or two coroutines would write the same bar and each would end
    // with ReloadEnd.
    StopCoroutine(reloadFill);
    // Without a hero the time is 0, so the fill loop is skipped and the reload ends at once.
    reloadFill = StartCoroutine(FillReloadBar(hero != nullptr ? hero->heroTankReload : 0.0f));
}

// Fills the bar over `seconds` and then tells the camera rig that the reload is over. It gives up
// without that call when no enemies remain, whether during the fill or at its end.
engine::Routine UIManager::FillReloadBar(float seconds) {
    SetActive(reloadBar, true);
    engine::GameObject* fillObject = Child(reloadBar.Get(), 1);
    // Held as a Ref because the coroutine spans frames and the image may be destroyed between
    // them.
    const engine::Ref<engine::Image> fillRef(fillObject != nullptr ? fillObject->GetComponent<engine::Image>() : nullptr);
    const float start = engine::Time::time();
    while (engine::Time::time() - start < seconds) {
        if (!EnemiesRemain()) {
            SetActive(reloadBar, false);
            co_return;
        }
        // A reload of 4 s shows 0.25 after 1 s. The loop condition keeps `seconds` above the time
        // passed, so it cannot be 0 in this division.
        if (engine::Image* image = fillRef.Get()) image->fillAmount = (engine::Time::time() - start) / seconds;
        co_await engine::NextFrame{};
    }
    if (engine::Image* image = fillRef.Get()) image->fillAmount = 1.0f;
    SetActive(reloadBar, false);
    if (!EnemiesRemain()) co_return;
    if (CameraController* rig = CameraController::Instance()) rig->ReloadEnd();
}

void UIManager::SetBulletNumberUI(int num) {
    engine::RectTransform* strip = bulletsRect.Get();
    if (strip == nullptr) return;
    // The strip's width stands for the number, one bulletWidth per bullet, and its height is kept.
    // A negative number counts as 0.
    strip->SetSizeDelta(engine::Vector2(bulletWidth * static_cast<float>(std::max(num, 0)), strip->sizeDelta().y));
}

void UIManager::UpdateDroneCountText(int count) {
    engine::RectTransform* strip = dronesRect.Get();
    if (strip == nullptr) return;
    strip->SetSizeDelta(engine::Vector2(droneWidth * static_cast<float>(std::max(count, 0)), strip->sizeDelta().y));
}

void UIManager::SetDroneCountState(bool value) {
    for (const auto* layer : {&droneCountLayer, &reloadButton, &optionsButton, &cross}) SetActive(*layer, value);
    SetChildActive(shootHeader, 0, value);
}

// Lights the first `current` cells and shows the first `maxValue`. With 5 cells, a charge of 2 and
// a maximum of 3, cells 0 and 1 are white, 2 is black, and 3 and 4 are hidden.
void UIManager::UpdateCharge(int current, int maxValue) {
    engine::GameObject* bar = specialScopeBar.Get();
    if (bar == nullptr) return;
    if (CurrentTankId() == 0) {
        bar->SetActive(false);
        return;
    }
    bar->SetActive(true);
    const auto& cells = bar->children();
    for (size_t i = 0; i < cells.size(); ++i) {
        const int index = static_cast<int>(i);
        if (auto* image = cells[i]->GetComponent<engine::Image>())
            image->color = index < current ? engine::Color(1, 1, 1, 1) : engine::Color(0, 0, 0, 1);
        cells[i]->SetActive(index <= maxValue - 1);
    }
}

void UIManager::ShowSpecialScope() {
    if (CurrentTankId() == 0 || Shown(specialScope)) return;
    specialScopeFade.Kill();
    if (engine::CanvasGroup* group = GroupOf(specialScope)) {
        // Alpha is zeroed before the layer is activated below, so the scope does not appear at
        // full strength for a moment.
        group->alpha = 0.0f;
        specialScopeFade = engine::DOFade(group, 1.0f, specialScopeFadeSeconds);
    }
    SetActive(specialScope, true);
    SetActive(specialScopeBlink, true);
    const Hero* hero = Hero::Instance();
    const int charge = hero != nullptr ? hero->currentTank.weaponCharge : 0;
    // Shows one blink child per unit of charge; without a hero the charge is 0 and each of them is
    // hidden.
    if (const engine::GameObject* blink = specialScopeBlink.Get())
        for (size_t i = 0; i < blink->children().size(); ++i) blink->children()[i]->SetActive(static_cast<int>(i) < charge);
}

// The blink goes at once, while the scope stays active until its fade ends. With no canvas group
// to fade, the scope is hidden at once too.
void UIManager::HideSpecialScope() {
    SetActive(specialScopeBlink, false);
    specialScopeFade.Kill();
    engine::CanvasGroup* group = GroupOf(specialScope);
    if (group == nullptr) {
        SetActive(specialScope, false);
        return;
    }
    specialScopeFade = engine::DOFade(group, 0.0f, specialScopeFadeSeconds).OnComplete([self = engine::Ref<UIManager>(this)] {
        if (UIManager* hud = self.Get()) SetActive(hud->specialScope, false);
    });
}

void UIManager::MoveToShootPosUI() {
    // This flag is separate from the enabled state that SetExitButtonState sets; raising it does
    // not enable a disabled button.
    if (engine::Button* exit = exitButton.Get()) exit->interactable = true;
    for (const auto* layer : {&helperLayer, &optionsButton, &reloadButton, &cross}) SetActive(*layer, false);
    // An earlier fade is ended first, since two tweens would both write the scope's alpha. The new
    // one starts from the alpha reached so far, so a quick change of mind does not jump.
    scopeSequence.Kill();
    SetActive(scopeLayer, true);
    if (engine::CanvasGroup* group = GroupOf(scopeLayer)) scopeSequence = engine::DOFade(group, 1.0f, scopeFadeSeconds);
}

void UIManager::MoveToCoverUI() {
    SetActive(cross, true);
    scopeSequence.Kill();
    engine::CanvasGroup* group = GroupOf(scopeLayer);
    // Without a scope to fade the camera still waits the fade's time before it is ready.
    scopeSequence = group != nullptr ? engine::DOFade(group, 0.0f, scopeFadeSeconds) : engine::Tweens::DelayedCall(scopeFadeSeconds, [] {});
    // The same completion serves the fade and the plain delay, so ScopeFadedOut runs with or
    // without a canvas group.
    scopeSequence.OnComplete([self = engine::Ref<UIManager>(this)] {
        if (UIManager* hud = self.Get()) hud->ScopeFadedOut();
    });
}

void UIManager::ScopeFadedOut() {
    SetActive(scopeLayer, false);
    CameraController* rig = CameraController::Instance();
    // The camera goes idle even when the fight is over; the buttons below return only while it
    // goes on.
    if (rig != nullptr) rig->SetCameraState(CameraController::CameraStates::idle);
    if (!FightGoesOn()) return;
    SetActive(optionsButton, true);
    SetActive(reloadButton, true);
    // During a reload the helper layer stays hidden. Without a rig there is no reload to wait for,
    // so it is shown.
    if (rig == nullptr || !rig->IsReloading()) SetActive(helperLayer, true);
}

void UIManager::SetExitButtonState(bool state) {
    if (engine::Button* exit = exitButton.Get()) exit->SetEnabled(state);
}

void UIManager::SetRoloadButtonState(bool value) { SetActive(reloadButton, value); }

void UIManager::ExitButtonSkope() {
    if (CameraController* rig = CameraController::Instance()) rig->MoveToCover();
}

void UIManager::UpdateHealthBar() {
    const Hero* hero = Hero::Instance();
    engine::Image* fill = fillHealthBar.Get();
    // The check on the maximum keeps the division below from running on 0. A health of 75 out of
    // 300 fills a quarter of the bar.
    if (hero == nullptr || fill == nullptr || hero->heroTankMaxHealth <= 0.0f) return;
    fill->fillAmount = hero->health / hero->heroTankMaxHealth;
}

void UIManager::UpdateLastHpUi() {
    const Hero* hero = Hero::Instance();
    engine::GameObject* warning = lastHP.Get();
    if (hero == nullptr || warning == nullptr) return;
    const float quarter = lastHpShare * hero->heroTankMaxHealth;
    // The warning is for a hero who is low but alive: it hides above the limit and at exactly 0. A
    // limit of 0 hides it too, which keeps the division further down valid.
    if (hero->health > quarter || hero->health == 0.0f || quarter <= 0.0f) {
        warning->SetActive(false);
        return;
    }
    if (!warning->activeSelf()) warning->SetActive(true);
    // Looked up on first need and again if the ref has become empty; the picture must be child 0
    // of the warning.
    if (!lastHpAnim) {
        engine::GameObject* picture = Child(warning, 0);
        lastHpAnim = picture != nullptr ? picture->GetComponent<engine::Animation>() : nullptr;
    }
    engine::Animation* animation = lastHpAnim.Get();
    if (animation == nullptr) return;
    animation->Play(lastHpClip);
    if (engine::AnimationState* state = animation->GetState(lastHpClip)) {
        // The clip is used as a scale, not played: speed 0 freezes it and health picks the frame.
        // With a limit of 50, a health of 25 shows the middle of the clip, and falling health
        // moves towards its start.
        state->speed = 0.0f;
        state->time = hero->health / quarter * state->length();
    }
}

// Turns a viewport point, with y growing upwards, into a corner number, or 0 for the middle.
// Outside the band between 0.4 and 0.6 in x, y is split at 0.5; inside it, only a y at or beyond
// 0.4 or 0.6 counts. So (0.2, 0.7) gives 1, (0.55, 0.3) gives 4 and (0.5, 0.5) gives 0.
int UIManager::DamageCorner(float x, float y) {
    constexpr int leftTopCorner = 1, rightTopCorner = 2, leftDownCorner = 3, rightDownCorner = 4;
    if (x <= 0.4f || x >= 0.6f) {
        const bool left = x <= 0.4f;
        if (y >= 0.5f) return left ? leftTopCorner : rightTopCorner;
        return left ? leftDownCorner : rightDownCorner;
    }
    const bool right = x >= 0.5f;
    if (y <= 0.4f) return right ? rightDownCorner : leftDownCorner;
    if (y >= 0.6f) return right ? rightTopCorner : leftTopCorner;
    return 0;
}

void UIManager::ShowDamageHeroUI(engine::Transform* attacker) {
    const CameraController* rig = CameraController::Instance();
    const engine::Camera* camera = rig != nullptr ? rig->mainCamera.Get() : nullptr;
    if (attacker == nullptr || camera == nullptr) return;
    const engine::Vector3 viewport = camera->WorldToViewportPoint(attacker->position());
    // The order must follow the numbers DamageCorner returns, since the corner minus 1 is the
    // index.
    const std::array<const engine::Ref<engine::GameObject>*, 4> corners{&leftTop, &rightTop, &leftDown, &rightDown};
    const int corner = DamageCorner(viewport.x, viewport.y);
    // An attacker near the middle of the view is already in sight, and no corner flashes.
    if (corner == 0) return;
    engine::GameObject* flash = corners[static_cast<size_t>(corner - 1)]->Get();
    if (flash == nullptr) return;
    flash->SetActive(true);
    // The corner's own alpha tween: shown at once, then fading away.
    if (auto* image = flash->GetComponent<engine::Image>()) {
        // A second hit during the fade ends the earlier tween, which would otherwise go on
        // lowering the alpha just set to 1.
        engine::Tweens::Kill(image);
        engine::Color color = image->color;
        color.a = 1.0f;
        image->color = color;
        engine::DOFade(image, 0.0f, 0.6f);
    }
}
