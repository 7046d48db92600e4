#pragma once
#include "engine/core/Action.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/data/ComponentFields.h"
#include "engine/ui/Button.h"

// A rewarded-ad button that shows its online or offline look by ad readiness, polled every half
// second of game time. After a tap it stays off for 4 s while the ad starts. With the developer
// no-ads flag it stays online for good.
class AdsCheck : public engine::Behaviour {
public:
    static constexpr float PollSeconds = 0.5f;
    static constexpr float ClickedSeconds = 4.0f;

    engine::Ref<engine::GameObject> online;
    engine::Ref<engine::GameObject> offline;
    engine::Ref<engine::GameObject> turnOnObj;  // optional: shown when the ad becomes ready
    engine::Ref<engine::GameObject> turnOffObj; // optional: hidden when it is no longer ready
    engine::Ref<engine::Button> button;
    bool isOn = true;
    bool isClicked = false;
    float clickedTime = 0.0f; // game clock of the last tap
    float lastCheck = -2.0f;  // game clock of the last poll
    ENGINE_COMPONENT(AdsCheck, online, offline, turnOnObj, turnOffObj)

    // The tap handler (the level win screen also calls it when it blocks its buttons).
    void IsClicked();

    void Start() override;
    void Update() override;

private:
    void Poll();

    bool alwaysOnline = false; // the developer no-ads flag was set at start
    engine::ScopedSubscription clickSubscription;
};
