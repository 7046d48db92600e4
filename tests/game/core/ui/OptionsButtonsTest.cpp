/*
 * Opens the options panel in three states of consent and rating and checks which extra buttons it
 * shows. SetUp builds the hierarchy and leaves the panel inactive, Open makes it choose its
 * buttons, and Shown reads a button's own active flag. The choice is made on opening, so a test
 * that changes the state calls Open again before it looks.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/base/PlayerPrefs.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/core/AdsTestSupport.h"
#include "game/core/consent/UserConsentManager.h"
#include "game/core/ui/Options.h"

using Orvane::UserConsentManager;

namespace {

// The options panel as the scene lays it out: child 1 is the button column, in which child 5 is
// the consent-settings button, child 6 the always hidden one and child 7 rate us.
class OptionsButtons : public adstest::AdsTest {
protected:
    void SetUp() override {
        AdsTest::SetUp();
        UseProfile();
        panel = engine::GameObject::Create("Options");
        engine::GameObject::Create("Title")->transform()->SetParent(panel->transform());
        engine::GameObject* column = engine::GameObject::Create("Buttons");
        column->transform()->SetParent(panel->transform());
        // Buttons are found by child index, so eight are needed for index 7 to exist, and the
        // title has to be parented before the column to leave it index 1.
        for (int i = 0; i < 8; ++i) engine::GameObject::Create("Button" + std::to_string(i))->transform()->SetParent(column->transform());
        cmpButton = engine::GameObject::Create("CmpButton");
        panel->SetActive(false);
        panel->AddComponent<Options>()->cmpButton = cmpButton;
    }

    // The panel opens: it picks its extra buttons then.
    void Open() {
        // Switching off first makes a repeated Open a real change from inactive to active;
        // activating an active panel would change nothing.
        panel->SetActive(false);
        panel->SetActive(true);
        Frame();
    }

    [[nodiscard]] bool Shown(int columnChild) const {
        return panel->transform()->GetChild(Options::ColumnChild)->GetChild(columnChild)->gameObject()->activeSelf();
    }

    engine::GameObject* panel = nullptr;
    engine::GameObject* cmpButton = nullptr;
};

} // namespace

TEST_F(OptionsButtons, TheConsentButtonShowsOnceTheConsentScreenCanBeOpenedAgain) {
    Open();
    EXPECT_FALSE(cmpButton->activeSelf()) << "no consent flow has run";
    EXPECT_FALSE(Shown(Options::CmpChild));
    EXPECT_FALSE(Shown(Options::HiddenChild));
    EXPECT_TRUE(Shown(Options::RateUsChild));
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(Options::needShowCmpButtonKey));

    UserConsentManager& consent = UserConsentManager::Instance();
    // A ready status alone must not bring the button up; the context also has to record that the
    // screen was shown.
    consent.Context().CmpReadyStatus = CmpReadyStatus{true, {{"t1", "Ad mediation", true}}, true, "DE", ""};
    Open();
    EXPECT_FALSE(cmpButton->activeSelf()) << "the consent screen was never answered";

    consent.Context().MarkCmpShown();
    engine::PlayerPrefs::SetInt("IsRated", 1);
    Open();
    EXPECT_TRUE(cmpButton->activeSelf());
    EXPECT_TRUE(Shown(Options::CmpChild));
    EXPECT_FALSE(Shown(Options::HiddenChild));
    EXPECT_FALSE(Shown(Options::RateUsChild)) << "a player who rated is not asked again";
    EXPECT_EQ(engine::PlayerPrefs::GetInt(Options::needShowCmpButtonKey), 1);
}
