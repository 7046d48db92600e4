#include "app/scenarios/GameScenarios.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/scenarios/ScenarioSupport.h"
#include "app/scenarios/ScriptedPlayer.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/core/ads/AdsUnit.h"
#include "game/core/level/GameManager.h"
#include "game/core/profile/MainValues.h"
#include "game/core/services/ConsentAutoAnswer.h"
#include "game/hero/vehicles/Hero.h"
#include "game/screens/UIManager.h"

namespace {

using State = GameManager::GameState;

constexpr int kFramesOnAScreen = 30;  // a pop-in or a fade has ended by then
constexpr int kFramesOfAFlash = 6;    // a hit's corner glow is still bright then
constexpr int kFramesToGiveUp = 60 * 20;
constexpr int kBonusLevel = 4;         // the multiplier screen's level
constexpr int kDroneLevel = 8;

// Plain rectangles a screen may keep: the scope's dark bands and its reticle's hairlines, the
// full-screen fades and card backs.
bool MayBePlain(const engine::GameObject& object) {
    static const std::vector<std::string> plain{"Top", "Bottom", "Left", "Right", "H", "V", "Cover", "Back"};
    const std::string& name = object.name();
    return std::find(plain.begin(), plain.end(), name) != plain.end() || name.starts_with("Tick ");
}

// The images on the screen drawn as flat rectangles: shown, seen, with no sprite.
std::vector<std::string> FlatImages() {
    std::vector<std::string> flat;
    const engine::CanvasSystem* canvases = engine::CanvasSystem::Current();
    if (canvases == nullptr) return flat;
    for (engine::Canvas* canvas : canvases->SortingRootsBackToFront()) {
        for (const engine::Image* image : canvas->gameObject()->GetComponentsInChildren<engine::Image>(false)) {
            const engine::GameObject& object = *image->gameObject();
            if (image->activeSprite() != nullptr || MayBePlain(object)) continue;
            const engine::RectTransform* rect = image->rectTransform();
            const bool seen = image->color.a * engine::CanvasGroup::EffectiveAlpha(object) > 0.05f && rect != nullptr &&
                              rect->rect().width > 0.0f && rect->rect().height > 0.0f;
            if (seen) flat.push_back(object.name() + " (under " + canvas->gameObject()->name() + ")");
        }
    }
    return flat;
}

bool Shown(const engine::Ref<engine::GameObject>& layer) {
    return layer.Get() != nullptr && layer->activeInHierarchy() && engine::CanvasGroup::EffectiveAlpha(*layer.Get()) > 0.99f;
}

bool Up(const char* name) {
    const engine::GameObject* object = engine::GameObject::Find(name);
    return object != nullptr && object->activeInHierarchy();
}

UIManager* Hud() { return UIManager::Instance(); }

// A level's lobby is up: the level canvas has started in the game state Lobby.
bool InLobby() { return GameManager::gameState() == State::Lobby && Up("TapToStart") && Hud() != nullptr; }

// One screen of the tour: how it is opened (once the screen before it is done), when it is up
// and how the tour leaves it. A screen a finger opens gets it from `openPress`; one a tap leaves
// gets it from `closeTap`.
struct Stop {
    std::string name;
    std::function<bool()> ready;    // the screen can be opened now
    std::function<void()> open;     // may be empty: the game opens it by itself
    std::function<bool()> up;
    std::function<void()> close;    // may be empty
    const char* closeTap = nullptr; // a UI object tapped to leave the screen
    const char* openPress = nullptr; // a UI object pressed (and held) to open the screen
    const char* openTap = nullptr;   // a UI object tapped to open the screen
    int settleFrames = kFramesOnAScreen; // frames up before the screen is judged (a flash fades sooner)
};

struct Tour {
    std::vector<Stop> stops;
    std::string stopAt;   // --screen: the run ends on that screen
    std::size_t next = 0;
    bool opened = false;
    int frames = 0;       // on the current stop
    int framesUp = 0;     // since the current stop's screen came up
    std::optional<engine::Vector2> liftAt; // a tap's finger lifts in the frame after it came down
    std::vector<std::string> visited;
    std::string failure;
    bool finished = false;
};

bool Always() { return true; }

void StartFight() {
    if (GameManager* manager = GameManager::Instance()) manager->FirstPlayerShoot();
}

// The loading screen, once the studio's card has gone and no consent window covers it.
bool LoadingShown() {
    return scenarios::ActiveBuildIndex() == 0 && Up("Emblem") && !Up("Studio Logo") && !Up("GDPRWindow(Clone)") &&
           !Up("LocalConsentScreen");
}

std::vector<Stop> LevelOneStops() {
    const auto lobbyReady = [] { return InLobby(); };
    std::vector<Stop> stops;
    stops.push_back({"consent", Always, {}, [] { return Up("GDPRWindow(Clone)"); }, {}, "AcceptButton"});
    stops.push_back({"consent_choices", Always, {}, [] { return Up("LocalConsentScreen"); }, {}, "AcceptAll"});
    stops.push_back({"lobby", lobbyReady, {}, lobbyReady, {}});
    stops.push_back({"options", lobbyReady, [] { Hud()->ShowOptions(); }, [] { return Shown(Hud()->optionsLayer); },
                     [] { Hud()->CloseOptionsNPause(); }});
    stops.push_back({"pause", lobbyReady, [] { Hud()->ShowReload(); }, [] { return Shown(Hud()->reloadLayer); },
                     [] { Hud()->CloseOptionsNPause(); }});
    stops.push_back({"rate_us", lobbyReady, [] { Hud()->ShowRateUs(); }, [] { return Shown(Hud()->rateUs); },
                     [] { Hud()->CloseRateUs(); }});
    stops.push_back({"no_internet", lobbyReady, [] { Hud()->ShowNoInternet(); }, [] { return Shown(Hud()->noInternet); },
                     [] { Hud()->CloseNoInternet(); }});
    stops.push_back({"hud", lobbyReady, {}, [] { return GameManager::gameState() == State::InGame && Shown(Hud()->shootHeader); },
                     {}, nullptr, nullptr, scenarios::shootButtonName});
    stops.push_back({"scope", Always, {}, [] { return Shown(Hud()->scopeLayer); }, {}, nullptr, scenarios::shootButtonName});
    stops.push_back({"hit", Always,
                     [] {
                         // A shot from an enemy tank: the corner on its side glows.
                         for (const engine::Ref<engine::GameObject>& enemy : GameManager::tanks()) {
                             if (enemy.Get() == nullptr) continue;
                             Hud()->ShowDamageHeroUI(enemy->transform());
                             return;
                         }
                     },
                     [] { return Up("1") || Up("2") || Up("3") || Up("4"); }, {}, nullptr, nullptr, nullptr, kFramesOfAFlash});
    return stops;
}

std::vector<Stop> LoadingStops() {
    return {{"loading", Always, {}, LoadingShown, {}, nullptr, nullptr, nullptr, 2}};
}

std::vector<Stop> WinStops(bool bonus) {
    std::vector<Stop> stops;
    stops.push_back({"lobby", [] { return InLobby(); }, {}, [] { return InLobby(); }, {}});
    stops.push_back({bonus ? "win_bonus" : "win", [] { return InLobby(); },
                     [] {
                         StartFight();
                         if (GameManager* manager = GameManager::Instance()) manager->DebugWin();
                     },
                     [bonus] { return Shown(bonus ? Hud()->winBonus : Hud()->winStandart); }, {}});
    return stops;
}

// The drone level opens on its launch stand, with no lobby.
bool DroneStandShown() { return scenarios::ActiveBuildIndex() == kDroneLevel && Hud() != nullptr && Up("Shoot"); }

bool RewardedReady() {
    const AdsUnit* ads = AdsUnit::Instance();
    return ads != nullptr && ads->IsRewardedAdReady();
}

// `withAd`: the defeat waits for a rewarded ad to be ready, so its continue can play one.
std::vector<Stop> DefeatStops(bool drone, bool withAd = false) {
    std::vector<Stop> stops;
    const std::function<bool()> ready = drone ? std::function<bool()>(DroneStandShown) : std::function<bool()>(InLobby);
    stops.push_back({drone ? "drone_hud" : "lobby", ready, {}, ready, {}});
    stops.push_back({drone ? "lose_drone" : "lose", [ready, withAd] { return ready() && (!withAd || RewardedReady()); },
                     [] {
                         StartFight();
                         Hud()->ShowLose();
                     },
                     [drone] { return Shown(drone ? Hud()->loseDrone : Hud()->lose); }, {}});
    return stops;
}

// The rewarded ad the defeat screen's continue plays: the local ad network's window.
std::vector<Stop> AdStops() {
    std::vector<Stop> stops = DefeatStops(false, true);
    const char* continueButton = "Continue Big Button";
    stops.push_back({"ad", [continueButton] { return scenarios::Interactable(continueButton); }, {},
                     [] { return Up("LocalAdOverlay"); }, {}, nullptr, nullptr, continueButton, kFramesOfAFlash});
    return stops;
}

std::vector<Stop> BaseStops() {
    std::vector<Stop> stops;
    stops.push_back({"lobby", [] { return InLobby(); }, {}, [] { return InLobby(); }, {}});
    stops.push_back({"base", [] { return InLobby(); }, [] { (void)engine::SceneManager::LoadScene(MainValues::baseCampSceneID); },
                     [] { return scenarios::ActiveBuildIndex() == MainValues::baseCampSceneID && Up("Status"); }, {}});
    return stops;
}

// The run the screen named belongs to: its level, whether the consent windows wait for the tour's
// taps, and its stops.
struct Run {
    int level = 1;
    bool consentByHand = false;
    std::vector<Stop> stops;
};

Run RunFor(const std::string& screen) {
    if (screen == "loading") return {1, false, LoadingStops()};
    if (screen == "win") return {1, false, WinStops(false)};
    if (screen == "win_bonus") return {kBonusLevel, false, WinStops(true)};
    if (screen == "lose") return {1, false, DefeatStops(false)};
    if (screen == "lose_drone" || screen == "drone_hud") return {kDroneLevel, false, DefeatStops(true)};
    if (screen == "base") return {1, false, BaseStops()};
    if (screen == "ad") return {1, false, AdStops()};
    return {1, true, LevelOneStops()};
}

// Where the tour goes next.
void Leave(Tour& tour, const Stop& stop, std::vector<engine::PointerEvent>& events) {
    if (stop.closeTap != nullptr) {
        const engine::Vector2 at = scenarios::ScreenPointOf(stop.closeTap);
        events.push_back({0, engine::PointerAction::Down, at});
        tour.liftAt = at;
    }
    if (stop.close) stop.close();
    ++tour.next;
    tour.opened = false;
    tour.frames = 0;
    tour.framesUp = 0;
}

// Advances the tour by one frame; appends the finger's events of this frame.
bool Step(Tour& tour, std::vector<engine::PointerEvent>& events) {
    if (tour.liftAt) {
        events.push_back({0, engine::PointerAction::Up, *tour.liftAt});
        tour.liftAt.reset();
        return true;
    }
    if (tour.finished || !tour.failure.empty()) return false;
    if (tour.next >= tour.stops.size()) {
        tour.finished = true;
        return false;
    }
    const Stop& stop = tour.stops[tour.next];
    if (++tour.frames > kFramesToGiveUp) {
        tour.failure = "the screen '" + stop.name + "' did not come up";
        return false;
    }
    if (!tour.opened) {
        if (!stop.ready()) return true;
        if (const char* pressed = stop.openPress != nullptr ? stop.openPress : stop.openTap) {
            if (!Up(pressed)) return true;
            const engine::Vector2 at = scenarios::ScreenPointOf(pressed);
            events.push_back({0, engine::PointerAction::Down, at});
            if (stop.openTap != nullptr) tour.liftAt = at;
        } else if (stop.open) {
            stop.open();
        }
        tour.opened = true;
        tour.frames = 0;
        return true;
    }
    tour.framesUp = stop.up() ? tour.framesUp + 1 : 0;
    if (tour.framesUp < stop.settleFrames) return true;
    if (const std::vector<std::string> flat = FlatImages(); !flat.empty()) {
        std::string names;
        for (const std::string& n : flat) names += (names.empty() ? "" : ", ") + n;
        tour.failure = "the screen '" + stop.name + "' shows flat rectangles: " + names;
        return false;
    }
    tour.visited.push_back(stop.name);
    // The picture is taken with the finger where the player's would be (the scope held up).
    if (stop.name == tour.stopAt) {
        tour.finished = true;
        return false;
    }
    Leave(tour, stop, events);
    return true;
}

} // namespace

// Visits the screens and the HUD as a player meets them and checks that each comes up drawn from
// the UI kit, with no flat rectangle on the screen. Without --screen it plays a fresh profile's
// level 1: both consent windows (tapped through), the lobby, options, pause,
// rate-us, no-internet, the fight's HUD, the scope and a hit from the side. With --screen NAME
// (one of those, or loading, win, win_bonus, lose, ad, drone_hud, lose_drone, base) it ends on that screen, for its
// picture: tools/contact_sheet.py --screens shows them all.
Scenario ScreensScenario() {
    const auto tour = std::make_shared<Tour>();
    tour->stopAt = ScenarioArgs().screen;
    const Run run = RunFor(tour->stopAt);
    tour->stops = run.stops;
    Scenario scenario;
    scenario.name = "screens";
    scenario.description = "visits the consent, lobby, options, pause, rate-us and no-internet screens and the fight's "
                           "HUD, scope and hit of level 1, each drawn from the UI kit with no flat rectangle; --screen NAME "
                           "ends on one of them (or loading, win, win_bonus, lose, ad, drone_hud, lose_drone, base)";
    scenario.takesScreen = true;
    const int level = run.level;
    const bool consentByHand = run.consentByHand;
    scenario.prepare = [level, consentByHand](const std::filesystem::path&) {
        // The tour answers the consent windows by hand; the other runs let them answer themselves.
        ConsentAutoAnswerSetting::Set(consentByHand ? ConsentAutoAnswer::Off : ConsentAutoAnswer::Accept);
        if (level > 1) (void)scenarios::WriteProfileAtLevel(level);
    };
    scenario.script = [tour](engine::ScriptedInput& input) {
        input.PlayWhile([tour](std::vector<engine::PointerEvent>& events) { return Step(*tour, events); });
    };
    scenario.done = [tour] { return tour->finished || !tour->failure.empty(); };
    scenario.maxSeconds = 90.0f;
    scenario.check = [tour](engine::World&, const std::filesystem::path&) -> ScenarioResult {
        if (!tour->failure.empty()) return {false, tour->failure};
        if (!tour->finished) return {false, "the tour ran out of time"};
        if (!tour->stopAt.empty() && (tour->visited.empty() || tour->visited.back() != tour->stopAt))
            return {false, "no screen is named '" + tour->stopAt + "'"};
        std::string names;
        for (const std::string& n : tour->visited) names += (names.empty() ? "" : ", ") + n;
        return {true, "up and drawn from the kit: " + names};
    };
    return scenario;
}
