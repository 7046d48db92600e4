#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/data/ComponentFields.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

struct MainValues;

// The work both defeat screens share: the continue for a rewarded ad, the countdown that brings
// the restart button in, and the restart that pays a share of the level's coins for the enemies
// the hero destroyed. The tank screen (DefeatUI) has a ring, a number and a big continue button;
// the drone screen (LoseDroneUI) has neither and refills the drones on a continue.
class DefeatScreen {
public:
    static constexpr float timerSeconds = 6.0f;
    static constexpr int restartFromSecond = 3; // the restart button comes in at this second left
    static constexpr float fadeInSeconds = 0.5f;
    static constexpr float countSeconds = 0.5f;
    static constexpr const char* continuePlacement = "continue_level";

    // The parts of a screen; any may be null.
    struct Parts {
        engine::GameObject* contButton = nullptr;
        engine::GameObject* resetSmallButton = nullptr;
        engine::GameObject* contButtonBig = nullptr;
        engine::GameObject* rewardMoney = nullptr;
        engine::Text* moneyText = nullptr;
        engine::Text* countDownText = nullptr;
        engine::Text* mainMoneyText = nullptr;
        engine::Image* circleTimer = nullptr;
    };

    explicit DefeatScreen(bool drone) : drone_(drone) {}

    // reward / maxEnemies × killed, halves to even; 0 without registered enemies.
    [[nodiscard]] static int Consolation(int reward, int maxEnemies, int killed);
    // What the restart and the continue do to the profile (saturating, as every payout does).
    static void PayConsolation(MainValues& profile, int consolation);
    static void CountContinue(MainValues& profile);
    // The seconds the countdown shows `elapsed` seconds after the opening, never below 0.
    [[nodiscard]] static int SecondsLeft(float elapsed);

    void Open(engine::GameObject* screen, const Parts& parts);
    void Tick(const Parts& parts);
    // `host` is the screen's object: an answer that comes after it is gone changes nothing.
    void WatchAdsAndContinue(engine::GameObject* host, const Parts& parts);
    void Restart(engine::GameObject* screen, const Parts& parts);
    void Stop();

    float startTime = 0.0f;
    int rewardValue = 0;
    float timer = timerSeconds;

private:
    void BlockButtons(const Parts& parts) const;
    void Continue() const;

    bool drone_;
    bool restarting_ = false;    // the restart was taken: a second tap pays nothing
    bool followAdReady_ = false; // an ad failed: the continue buttons follow ad readiness again
    engine::Tween ring_;
};

// The defeat screen of the tank, helicopter and plane modes.
class DefeatUI : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> contButton;
    engine::Ref<engine::GameObject> resetSmallButton;
    engine::Ref<engine::GameObject> contButtonBig;
    engine::Ref<engine::GameObject> rewardMoney;
    engine::Ref<engine::Text> moneyText;
    engine::Ref<engine::Text> countDownText; // its parent's child 0 is the countdown ring
    engine::Ref<engine::Text> mainMoneyText;
    ENGINE_COMPONENT(DefeatUI, contButton, resetSmallButton, contButtonBig, rewardMoney, moneyText, countDownText, mainMoneyText)

    engine::Ref<engine::Image> circleTimer; // found at enable

    DefeatUI();
    void WatchAdsAndContinue() { screen.WatchAdsAndContinue(gameObject(), Parts()); }
    void Restart() { screen.Restart(gameObject(), Parts()); }
    [[nodiscard]] DefeatScreen& Screen() { return screen; }

    void OnEnable() override;
    void Update() override { screen.Tick(Parts()); }
    void OnDestroy() override { screen.Stop(); }

private:
    [[nodiscard]] DefeatScreen::Parts Parts() const;
    DefeatScreen screen{false};
};

// The defeat screen of the drone mode: DefeatUI's twin without the ring, the number and the big
// continue button.
class LoseDroneUI : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> contButton;
    engine::Ref<engine::GameObject> resetSmallButton;
    engine::Ref<engine::GameObject> rewardMoney;
    engine::Ref<engine::Text> moneyText;
    engine::Ref<engine::Text> mainMoneyText;
    ENGINE_COMPONENT(LoseDroneUI, contButton, resetSmallButton, rewardMoney, moneyText, mainMoneyText)

    LoseDroneUI();
    void WatchAdsAndContinue() { screen.WatchAdsAndContinue(gameObject(), Parts()); }
    void Restart() { screen.Restart(gameObject(), Parts()); }
    [[nodiscard]] DefeatScreen& Screen() { return screen; }

    void OnEnable() override;
    void Update() override { screen.Tick(Parts()); }
    void OnDestroy() override { screen.Stop(); }

private:
    [[nodiscard]] DefeatScreen::Parts Parts() const;
    DefeatScreen screen{true};
};
