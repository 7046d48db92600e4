/*
 * Checks layered overrides: a turret template nested in a mech template, which a level file then
 * places twice. SetUp writes the three files, loads the level by build index and requires an empty
 * error log, so the tests start from a fully loaded scene. They then compare the overridden
 * instance with the plain one, check that references stay within each instance, and confirm that
 * the loaded template keeps the values of its file.
 */
#include <gtest/gtest.h>

#include "DataTestSupport.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/data/Instantiate.h"
#include "engine/data/SceneFile.h"

using namespace engine;
using datatest::Mech;
using datatest::Turret;

namespace {

// A mech template that nests a turret template (overriding its damage) and points at the nested
// turret; a level with two instances of the mech, one of them overridden.
class TemplateOverrides : public datatest::ContentTest {
protected:
    void SetUp() override {
        ContentTest::SetUp();
        PutTemplate("Enemies/Turret", R"({"name": "Turret", "components": [{"type": "Turret", "fields": {"damage": 1, "ammo": 10}}],
                                          "children": [{"name": "Barrel"}]})");
        // The nested turret is renamed to Gun, and paths in the template start at its root's name,
        // hence "Mech/Gun". Its damage goes from 1 to 7 here, one level above the turret's own
        // file.
        PutTemplate("Enemies/Mech", R"({"name": "Mech",
            "components": [{"type": "Mech", "fields": {"speed": 5, "turret": {"path": "Mech/Gun", "component": "Turret"},
                                                       "muzzle": "Mech/Gun/Barrel"}}],
            "children": [{"template": "Enemies/Turret", "name": "Gun",
                          "overrides": [{"path": "", "components": [{"type": "Turret", "fields": {"damage": 7}}]}]}]})");
        // Override paths are relative to the instance: "" is its root and "Gun/Barrel" a
        // grandchild. Field references such as "Level/Circuit" are full scene paths instead.
        PutFile("scenes/Level.json", R"({"objects": [{"name": "Level", "children": [
            {"name": "Circuit"},
            {"template": "Enemies/Mech", "name": "Mech1", "position": {"x": 3},
             "overrides": [{"path": "", "components": [{"type": "Mech", "fields": {"speed": 9, "target": "Level/Circuit"}}]},
                           {"path": "Gun", "components": [{"type": "Turret", "fields": {"ammo": 3}}]},
                           {"path": "Gun/Barrel", "active": false}]},
            {"template": "Enemies/Mech", "name": "Mech2"}]}]})");
        SceneFile::Register("Level", 1, "scenes/Level.json");
        ASSERT_TRUE(SceneManager::LoadScene(1));
        world.Step(0.0f);
        // front() is reached only when the assertion fails, and then the list has at least one
        // line.
        ASSERT_TRUE(errors.lines.empty()) << errors.lines.front();
    }

    // The path must name an existing object that carries a Mech, since the result is a reference
    // and cannot express a missing one.
    static const Mech& MechOf(const char* path) {
        const GameObject* object = GameObject::Find(path);
        EXPECT_NE(object, nullptr) << path;
        return *object->GetComponent<Mech>();
    }
};

TEST_F(TemplateOverrides, OverridesApplyToTheirInstanceOnly) {
    const Mech& first = MechOf("Level/Mech1");
    const Mech& second = MechOf("Level/Mech2");
    EXPECT_EQ(first.speed, 9.0f);
    EXPECT_EQ(first.target.Get(), GameObject::Find("Level/Circuit")) << "an override may point into the scene";
    // The ammo passes through two layers: 10 in the turret template, then 3 from the level. The
    // damage is 1 in the turret template and 7 from the mech template, and the level leaves it
    // alone.
    EXPECT_EQ(first.turret->ammo, 3);
    EXPECT_EQ(first.turret->damage, 7.0f) << "the nested override of the mech template stays";
    EXPECT_FALSE(first.muzzle->gameObject()->activeSelf());
    EXPECT_EQ(first.transform()->localPosition(), Vector3(3.0f, 0.0f, 0.0f));

    // Mech2 comes from the same template without overrides, so any value leaking over from Mech1
    // would show here.
    EXPECT_EQ(second.speed, 5.0f);
    EXPECT_TRUE(second.target.IsNull());
    EXPECT_EQ(second.turret->ammo, 10);
    EXPECT_EQ(second.turret->damage, 7.0f);
    EXPECT_TRUE(second.muzzle->gameObject()->activeSelf());
}

// The template wrote its references as "Mech/Gun", yet the instances are named Mech1 and Mech2;
// the references have to follow the objects, not the text of the path.
TEST_F(TemplateOverrides, EachInstancePointsIntoItself) {
    for (const char* path : {"Level/Mech1", "Level/Mech2"}) {
        SCOPED_TRACE(path);
        const Mech& mech = MechOf(path);
        const Transform* gun = mech.transform()->Find("Gun");
        ASSERT_NE(gun, nullptr);
        EXPECT_EQ(mech.turret.Get(), gun->GetComponent<Turret>());
        EXPECT_EQ(mech.muzzle.Get(), gun->Find("Barrel"));
    }
}

TEST_F(TemplateOverrides, TemplatesStayAsTheirFilesSayAndInstantiateLater) {
    const Template* mechTemplate = Resources::Load<Template>("Enemies/Mech");
    ASSERT_NE(mechTemplate, nullptr);
    // By now the level has applied speed 9 and ammo 3 to an instance, so 5 and 10 show that the
    // overrides did not reach the template.
    const Mech& kept = *mechTemplate->root().GetComponent<Mech>();
    EXPECT_EQ(kept.speed, 5.0f);
    EXPECT_EQ(kept.turret->ammo, 10);

    GameObject* spawned = Instantiate(*mechTemplate, {0.0f, -100.0f, 0.0f}, Quaternion::identity);
    const Mech& mech = *spawned->GetComponent<Mech>();
    EXPECT_EQ(mech.turret.Get(), spawned->transform()->Find("Gun")->GetComponent<Turret>());
    // The template was loaded from a file, but its copy has to be a live object of the world.
    EXPECT_TRUE(spawned->isLive());
}

} // namespace
