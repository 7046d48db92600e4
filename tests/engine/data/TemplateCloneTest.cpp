/*
 * Checks what Instantiate makes of a template or a live object: where references point, which
 * callbacks run and when, where the copy is placed and what happens to an unregistered component.
 * SetUp builds the template in code from detached objects, so no content files are involved. Its
 * references lead both to objects inside the template, which a copy must replace with its own, and
 * to the hero in the world, which all copies share. The tests then compare the copies with each
 * other, with the template and with the journal.
 */
#include <gtest/gtest.h>

#include "DataTestSupport.h"
#include "engine/data/Instantiate.h"
#include "engine/data/Template.h"

using namespace engine;
using datatest::LifecycleProbe;
using datatest::Mech;
using datatest::Turret;

namespace {

// A mech template whose fields point at its own turret and muzzle (inside) and at the scene's
// hero (outside).
class TemplateClone : public testing::Test {
protected:
    void SetUp() override {
        datatest::RegisterTestComponents();
        LifecycleProbe::Journal().clear();
        // The hero is created live in the world, while the template's parts below are detached.
        hero = GameObject::Create("Hero");
        auto root = GameObject::CreateDetached("Mech");
        auto turretObject = GameObject::CreateDetached("Turret");
        auto muzzleObject = GameObject::CreateDetached("Muzzle");
        Turret* turret = turretObject->AddComponent<Turret>();
        turret->damage = 4.0f;
        Mech* mech = root->AddComponent<Mech>();
        mech->speed = 12.0f;
        mech->label = "alpha";
        mech->levels = {3, 4};
        // References are set while the local owners still hold the objects; after the moves below,
        // turretObject and muzzleObject are empty.
        mech->turret = turret;
        mech->muzzle = muzzleObject->transform();
        mech->target = hero;
        mech->patrol.lookAt = turretObject.get();
        mech->route = {Ref<GameObject>(turretObject.get()), Ref<GameObject>(hero)};
        // Adoption goes from the innermost object outwards: the muzzle needs turretObject's
        // transform, which must be fetched before turretObject itself is moved into root.
        Transform::Adopt(std::move(muzzleObject), turretObject->transform(), false);
        Transform::Adopt(std::move(turretObject), root->transform(), false);
        // The template takes over root, and with it the turret and muzzle adopted below it.
        prefab = std::make_unique<Template>(std::move(root));
    }

    // Declared first, so it is constructed before SetUp creates objects and destroyed after the
    // prefab.
    World world;
    GameObject* hero = nullptr;
    std::unique_ptr<Template> prefab;
};

// Two copies are made before either is checked, so a second clone that disturbed the first would
// be noticed.
TEST_F(TemplateClone, EachCopyPointsIntoItselfAndKeepsOutsideTargets) {
    GameObject* first = Instantiate(*prefab);
    GameObject* second = Instantiate(*prefab);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(first->name(), "Mech(Clone)");

    for (GameObject* copy : {first, second}) {
        SCOPED_TRACE(copy == first ? "first copy" : "second copy");
        const Mech* mech = copy->GetComponent<Mech>();
        ASSERT_NE(mech, nullptr);
        Transform* turretObject = copy->transform()->Find("Turret");
        ASSERT_NE(turretObject, nullptr);
        EXPECT_EQ(mech->turret.Get(), turretObject->GetComponent<Turret>());
        EXPECT_EQ(mech->muzzle.Get(), copy->transform()->Find("Turret/Muzzle"));
        EXPECT_EQ(mech->patrol.lookAt.Get(), turretObject->gameObject());
        ASSERT_EQ(mech->route.size(), 2u);
        EXPECT_EQ(mech->route[0].Get(), turretObject->gameObject());
        EXPECT_EQ(mech->route[1].Get(), hero) << "references outside the template keep their target";
        EXPECT_EQ(mech->target.Get(), hero);
        EXPECT_EQ(mech->turret->damage, 4.0f);
        EXPECT_EQ(mech->speed, 12.0f);
        EXPECT_EQ(mech->label, "alpha");
        EXPECT_EQ(mech->levels, (std::vector<int>{3, 4}));
    }
    // Confirms that the copies do not share a turret.
    EXPECT_NE(first->GetComponent<Mech>()->turret.Get(), second->GetComponent<Mech>()->turret.Get());
    // A clone that rewrote the source's references instead of its own would fail here.
    EXPECT_EQ(prefab->root().GetComponent<Mech>()->turret.Get(), prefab->root().transform()->Find("Turret")->GetComponent<Turret>())
        << "the template itself is untouched";
}

// The source is itself a clone, so the name gains a second suffix. The turret lies inside the
// copied subtree and is replaced by the copy's own; the hero lies outside it and is kept.
TEST_F(TemplateClone, CopyOfALiveObjectRetargetsOnlyItsOwnSubtree) {
    GameObject* original = Instantiate(*prefab);
    GameObject* copy = Instantiate(*original);
    const Mech* mech = copy->GetComponent<Mech>();
    EXPECT_EQ(copy->name(), "Mech(Clone)(Clone)");
    EXPECT_EQ(mech->turret.Get(), copy->transform()->Find("Turret")->GetComponent<Turret>());
    EXPECT_EQ(mech->target.Get(), hero);
}

TEST_F(TemplateClone, ReferenceToADestroyedTargetReadsNull) {
    GameObject* copy = Instantiate(*prefab);
    Object::Destroy(hero);
    // The references are read after a step, so that the requested destruction has been carried
    // out. target and route[1] both named the hero, while route[0] names the copy's own turret and
    // stays valid.
    world.Step(1.0f / 60.0f);
    const Mech* mech = copy->GetComponent<Mech>();
    EXPECT_TRUE(mech->target.IsNull());
    EXPECT_TRUE(mech->route[1].IsNull());
    EXPECT_FALSE(mech->route[0].IsNull());
}

TEST_F(TemplateClone, CopyWakesInOrderAtOnceAndStartsInTheNextFrame) {
    auto root = GameObject::CreateDetached("Crate");
    // The path uses the name the copy will have, suffix included. The parent wakes before the lid,
    // so "found" shows that the whole copy exists before its first Awake.
    root->AddComponent<LifecycleProbe>()->probe = "Crate(Clone)/Lid";
    auto lid = GameObject::CreateDetached("Lid");
    lid->AddComponent<LifecycleProbe>();
    Transform::Adopt(std::move(lid), root->transform(), false);
    const Template crate(std::move(root));

    // No step comes between this call and the first comparison, so Awake and OnEnable have to run
    // inside Instantiate; Start is left to the next Step.
    Instantiate(crate);
    const std::vector<std::string> woken = {"Crate(Clone).Awake", "Crate(Clone)/Lid found", "Crate(Clone).OnEnable", "Lid.Awake", "Lid.OnEnable"};
    EXPECT_EQ(LifecycleProbe::Journal(), woken);
    world.Step(1.0f / 60.0f);
    // The full journal is compared, so a callback on the template's own objects would show up as
    // an extra "Crate." or "Lid." line.
    std::vector<std::string> started = woken;
    started.insert(started.end(), {"Crate(Clone).Start", "Lid.Start"});
    EXPECT_EQ(LifecycleProbe::Journal(), started) << "the template's own objects never wake";
}

TEST_F(TemplateClone, PlacementFollowsTheCallersPoseAndParent) {
    prefab->root().transform()->SetLocalScale({2.0f, 2.0f, 2.0f});
    prefab->root().transform()->SetLocalPosition({1.0f, 0.0f, 0.0f});
    GameObject* container = GameObject::Create("Container");
    container->transform()->SetPosition({10.0f, 0.0f, 0.0f});
    container->transform()->SetLocalScale({3.0f, 3.0f, 3.0f});

    // The position is given in world space: it stays (0, -100, 0) although the container sits at x
    // = 10 with a scale of 3.
    GameObject* placed = Instantiate(*prefab, {0.0f, -100.0f, 0.0f}, Quaternion::identity, container->transform());
    EXPECT_EQ(placed->transform()->parent(), container->transform());
    EXPECT_EQ(placed->transform()->position(), Vector3(0.0f, -100.0f, 0.0f));
    EXPECT_EQ(placed->transform()->localScale(), Vector3(2.0f, 2.0f, 2.0f)) << "the copy keeps its own local scale";

    // Without a pose the template's local position is kept below the parent, so the world x is 10
    // + 3 * 1 = 13.
    GameObject* local = Instantiate(*prefab, container->transform());
    EXPECT_EQ(local->transform()->localPosition(), Vector3(1.0f, 0.0f, 0.0f));
    EXPECT_EQ(local->transform()->position(), Vector3(13.0f, 0.0f, 0.0f));
}

TEST_F(TemplateClone, UnregisteredComponentIsLeftOutWithAnError) {
    // This fixture does not derive from ContentTest, so the test brings its own collector, which
    // must exist before the clone logs.
    datatest::ErrorLog errors;
    prefab->root().AddComponent<datatest::Unregistered>();
    GameObject* copy = Instantiate(*prefab);
    EXPECT_EQ(copy->GetComponent<datatest::Unregistered>(), nullptr);
    EXPECT_NE(copy->GetComponent<Mech>(), nullptr);
    ASSERT_EQ(errors.lines.size(), 1u);
    // The message names the source object, 'Mech', not the copy with its suffix.
    EXPECT_NE(errors.lines[0].find("'Unregistered' on 'Mech' is not a registered component type"), std::string::npos) << errors.lines[0];
}

} // namespace
