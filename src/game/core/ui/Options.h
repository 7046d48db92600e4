#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/data/ComponentFields.h"

// The options panel: keeps its on/off pictures for sound and vibration in step with the profile,
// whatever changed it, and picks which extra buttons of its column show (consent settings, rate
// us). The consent-settings button shows when the consent manager says its consent screen may be
// opened again (UserConsentManager::NeedShowCmpButton); before the consent flow has run it stays
// hidden. The switches themselves belong to the level and base screens.
//
// Scene structure: the panel's child 1 is the button column; in it child 5 is the consent
// settings button, child 6 a button that always stays hidden and child 7 the rate-us button.
class Options : public engine::Behaviour {
public:
    static constexpr int ColumnChild = 1;
    static constexpr int CmpChild = 5;
    static constexpr int HiddenChild = 6;
    static constexpr int RateUsChild = 7;

    engine::Ref<engine::GameObject> vibroOn;
    engine::Ref<engine::GameObject> vibroOff;
    engine::Ref<engine::GameObject> soundOn;
    engine::Ref<engine::GameObject> soundOff;
    engine::Ref<engine::GameObject> cmpButton;

    ENGINE_COMPONENT(Options, vibroOn, vibroOff, soundOn, soundOff, cmpButton)

    static constexpr const char* needShowCmpButtonKey = "NeedShowCMPButton";

    // Lifecycle
    void OnEnable() override;
    void Start() override;
    void Update() override;

private:
    void UpdateExtraButtons();
    void MirrorSwitches();
    [[nodiscard]] engine::GameObject* ColumnButton(int index) const;
};
