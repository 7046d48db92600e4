/*
 * Builds the hero's tank from a saved profile and compares the result with the catalogue records.
 * The profile has to be filled in before AddHero or UpdateCurrentTank, because the build takes
 * tank, skins and crew from it. The tests also rely on frame timing: destroyed objects and
 * replaced models are gone after the next Frame(), so checks on what remains come after that call.
 * Pattern and decal are read through shared material assets, not through the hero.
 */
#include <gtest/gtest.h>

#include "game/hero/HeroTestSupport.h"
#include "engine/audio/AudioListener.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture.h"

using herotest::HeroTest;
using Perks = HeroTankTemplate::Perks;

namespace {

// Gives the index of the single active child, -1 when none is active and -2 when several are.
// Children off, on, off give 1; off, on, on give -2. Comparing the result with an expected index
// thus also proves that no other child shows.
int ActiveChildIndex(const engine::GameObject* parent) {
    int active = -1;
    for (std::size_t i = 0; i < parent->children().size(); ++i) {
        if (!parent->children()[i]->activeSelf()) continue;
        if (active >= 0) return -2; // more than one
        active = static_cast<int>(i);
    }
    return active;
}

// Looks the material up by its path on each call, so it sees the texture set at that moment. A
// reference that yields no material gives null instead of being dereferenced.
const engine::Texture* MainTexture(const char* material) {
    const engine::AssetRef<engine::Material> ref{std::string(material)};
    return ref.Get() != nullptr ? ref->mainTexture() : nullptr;
}

} // namespace

// The current tank of the profile is built whole: model, nodes, skins, crew, weapons and stats.
TEST_F(HeroTest, TheProfilesTankIsBuiltWithItsSkinsCrewAndWeapons) {
    // In order: tank id 7, pattern 6, decal 3, level 4; the checks below look each one up in the
    // catalogue.
    profile->currentTank = HeroSavedTanks{7, 6, 3, 4, false};
    profile->currentTankMan = 2;
    profile->tankMan[2]->level = 2; // Health, Health of his list
    AddHero();

    // A reference, not a copy: the level and charge checks must see what the build wrote into the
    // catalogue record.
    const HeroTankTemplate::Tanks& cobra = tanks->templates[7];
    ASSERT_NE(Model(), nullptr);
    EXPECT_EQ(Model()->name(), "Cobra") << "the template's name without \"(Clone)\"";
    EXPECT_EQ(hero->CurrentTank().tankName, "Cobra");
    EXPECT_EQ(cobra.level, 4) << "the catalogue record keeps the saved level";
    EXPECT_EQ(cobra.weaponCharge, 3) << "and the remote charge count";

    EXPECT_EQ(MainTexture("Hero/Materials/Pattern"), tanks->patternsTexture[6].texture.Get());
    EXPECT_EQ(MainTexture("Hero/Materials/Decal"), tanks->decalsTexture[3].texture.Get());

    ASSERT_NE(hero->hatch.Get(), nullptr);
    EXPECT_EQ(hero->hatch->name(), "Trapdoor");
    // Compared as an angle with a small tolerance, because rotations that went through float
    // arithmetic need not match exactly.
    EXPECT_LT(engine::Quaternion::Angle(hero->hatch->transform()->localRotation(), engine::Quaternion::Euler({-135, 0, 0})), 0.01f)
        << "open";
    ASSERT_NE(hero->tankman_container.Get(), nullptr);
    EXPECT_EQ(ActiveChildIndex(hero->tankman_container.Get()), tanks->tankMan[2].posInContainer) << "only his figure shows";
    ASSERT_NE(hero->smokeSmall.Get(), nullptr);
    EXPECT_EQ(hero->smokeSmall->name(), "SmokeSmall");
    EXPECT_EQ(hero->smokeBig->name(), "SmokeBig");
    EXPECT_EQ(hero->FirePoint()->name(), "FirePoint");
    EXPECT_NE(hero->tankAnimator.Get(), nullptr);

    ASSERT_NE(hero->HeroWeapon(), nullptr);
    EXPECT_EQ(hero->HeroWeapon()->templateName, WeaponTemplates::TemplateName::TwoShots2);
    EXPECT_EQ(hero->HeroSecondWeapon()->templateName, WeaponTemplates::TemplateName::HomingRocket);

    EXPECT_EQ(hero->HeroTankMaxHealth(), 2250.0f) << "1500 and two health perks at 25 %";
    EXPECT_EQ(hero->Health(), 2250.0f);
    // Both active perks are Health, so damage and reload stay at the tank's base values.
    EXPECT_EQ(hero->HeroTankDamage(), 560.0f);
    EXPECT_FLOAT_EQ(hero->HeroTankMaxReload(), 1.89f);
    EXPECT_EQ(hero->BulletsMax(), cobra.bullets);
    EXPECT_EQ(hero->bullets, cobra.bullets);
    EXPECT_EQ(hud->Count("UpdateCharge(0,3)"), 1);
    EXPECT_EQ(hud->Count("SetBulletNumberUI(" + std::to_string(cobra.bullets) + ")"), 1);
}

// Ids from an edited or old profile fall back to entry 0, and a tank-man level beyond his list
// counts the listed perks only.
TEST_F(HeroTest, ProfileIdsOutsideTheCatalogueFallBackToEntryZero) {
    struct Case {
        HeroSavedTanks saved;
        int tankMan;
        int level;
    };
    // Between them the two cases push the tank id, decal, tank man and level past both ends: ids
    // 99 and -1, decals -5 and 30, tank men 12 and -3, levels 50 and -2. The pattern goes to 77
    // and -1.
    const Case cases[] = {{{99, 77, -5, 0, false}, 12, 50}, {{-1, -1, 30, 0, false}, -3, -2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.saved.id);
        profile->currentTank = c.saved;
        profile->currentTankMan = c.tankMan;
        // The level goes to entry 0 because the out-of-range tank man falls back to that entry.
        profile->tankMan[0]->level = c.level;
        AddHero();
        EXPECT_EQ(hero->CurrentTank().tankName, tanks->templates[0].tankName);
        // The two skins fall back differently: a bad pattern id gives the tank's main texture, not
        // pattern 0, while a bad decal id gives decal 0.
        EXPECT_EQ(MainTexture("Hero/Materials/Pattern"), tanks->templates[0].mainTexture.Get()) << "the tank's own texture";
        EXPECT_EQ(MainTexture("Hero/Materials/Decal"), tanks->decalsTexture[0].texture.Get());
        EXPECT_EQ(ActiveChildIndex(hero->tankman_container.Get()), tanks->tankMan[0].posInContainer);
        const int listed = static_cast<int>(tanks->tankMan[0].perks.size());
        // Level 50 is cut to the length of the list and -2 becomes 0, where the loop below counts
        // nothing.
        const int level = std::clamp(c.level, 0, listed);
        int health = 0;
        for (int i = 0; i < level; ++i) health += tanks->tankMan[0].perks[static_cast<std::size_t>(i)] == Perks::Health ? 1 : 0;
        EXPECT_EQ(hero->GetPerksNumber(Perks::Health), health);
        EXPECT_GT(log.Count("is not in the catalogue; entry 0 is used"), 0);
        // Destroys the hero's parent, which takes the hero with it, and runs a frame so that both
        // are gone before the next case adds a hero.
        engine::Object::Destroy(hero->gameObject()->transform()->parent()->gameObject());
        Frame();
    }
}

// Perks count from the start of the tank man's list up to his saved level.
TEST_F(HeroTest, PerksCountFromTheTankMansLevel) {
    // Mixed kinds in a known order, so each level step changes one stat and the cases show which
    // entry was counted.
    tanks->tankMan[0].perks = {Perks::Damage, Perks::Health, Perks::Damage};
    struct Case {
        int level;
        float damage;
        float health;
    };
    // Level 1 adds 20 % damage, 560 * 1.2 = 672; level 2 adds 25 % health, 1500 * 1.25 = 1875;
    // level 3 brings damage to 560 * 1.4 = 784. Level 9 runs past the three entries and equals
    // level 3.
    for (const Case& c : {Case{0, 560, 1500}, Case{1, 672, 1500}, Case{2, 672, 1875}, Case{3, 784, 1875}, Case{9, 784, 1875}}) {
        SCOPED_TRACE(c.level);
        profile->tankMan[0]->level = c.level;
        AddHero();
        EXPECT_EQ(hero->HeroTankDamage(), c.damage);
        EXPECT_EQ(hero->HeroTankMaxHealth(), c.health);
        engine::Object::Destroy(hero->gameObject()->transform()->parent()->gameObject());
        Frame();
    }
}

// A rebuild (shop closed, continue) swaps the model at the end of the frame; the nodes are the
// new model's at once.
TEST_F(HeroTest, ARebuildReplacesTheModelAndRefillsTheTank) {
    AddHero();
    // Health and bullets are spoiled first, so that the refill checked at the end can be told from
    // values that never changed.
    hero->health = 3.0f;
    hero->bullets = 0;
    profile->currentTank->id = 13;
    hero->UpdateCurrentTank();
    ASSERT_NE(hero->hatch.Get(), nullptr);
    // The old model still exists until the frame ends and may hold a node of the same name, so the
    // pointers are compared rather than the names.
    EXPECT_EQ(Hero::FindChild(Model(), "Trapdoor"), hero->hatch.Get()) << "the new model's hatch, not the old one's";
    Frame();
    ASSERT_EQ(hero->tankContainer->children().size(), 1u);
    EXPECT_EQ(Model()->name(), "Tempest");
    EXPECT_EQ(hero->Health(), hero->HeroTankMaxHealth());
    EXPECT_EQ(hero->bullets, hero->BulletsMax());
}

// The shared skin materials outlive the level and get their own textures back.
TEST_F(HeroTest, TheSkinMaterialsGetTheirTexturesBackAtTheEnd) {
    // Both textures are read before AddHero puts the profile's skins on the materials.
    const engine::Texture* pattern = MainTexture("Hero/Materials/Pattern");
    const engine::Texture* decal = MainTexture("Hero/Materials/Decal");
    profile->currentTank = HeroSavedTanks{5, 2, 4, 1, false};
    AddHero();
    // Without a changed pattern here, the comparison after the destroy would pass even if nothing
    // had been restored.
    ASSERT_NE(MainTexture("Hero/Materials/Pattern"), pattern);
    engine::Object::Destroy(hero->gameObject());
    Frame();
    EXPECT_EQ(MainTexture("Hero/Materials/Pattern"), pattern);
    EXPECT_EQ(MainTexture("Hero/Materials/Decal"), decal);
}

// The other vehicles keep their own stats; only the tank mode builds a tank.
TEST_F(HeroTest, OnlyTheTankModeBuildsATank) {
    AddHero(Hero::GameTypes::Helicopter);
    EXPECT_EQ(Model(), nullptr);
    EXPECT_EQ(hero->HeroTankMaxHealth(), 1000.0f);
    EXPECT_EQ(hero->Health(), 1000.0f);
    EXPECT_EQ(hero->HeroTankDamage(), 200.0f);
    EXPECT_EQ(hero->HeroTankMaxReload(), 1.0f);
    EXPECT_EQ(hero->BulletsMax(), 1);
    // An explicit rebuild must do nothing in this mode either; the frame gives a delayed model
    // swap time to show up.
    hero->UpdateCurrentTank();
    Frame();
    EXPECT_EQ(Model(), nullptr);
    EXPECT_FALSE(hero->IsTankMode());
}

// The listener moves from the aiming camera to the hero, so the level is heard where the tank is.
TEST_F(HeroTest, SoundsAreHeardAtTheHero) {
    // The rig, its camera and the listener stand before the hero is added, so there is a listener
    // to take over.
    auto* rig = engine::GameObject::Create("Rig")->AddComponent<CameraController>();
    engine::GameObject* camera = engine::GameObject::Create("Main Camera", rig->transform());
    rig->mainCamera = camera->AddComponent<engine::Camera>();
    camera->AddComponent<engine::AudioListener>();
    AddHero();
    Frame();
    EXPECT_EQ(camera->GetComponent<engine::AudioListener>(), nullptr);
    EXPECT_NE(hero->GetComponent<engine::AudioListener>(), nullptr);
}
