/*
 * Checks that scenes and objects survive being built from JSON and written back. BuildAndWrite is
 * the core of the scene tests: it builds a JSON value into a newly registered scene and returns
 * what the writer makes of it. Text already in the writer's form must come back equal, while
 * authored shorthand may change on the first write and must then stay put. The rotation test skips
 * scenes and passes single detached objects through ObjectFileWriter and ObjectFileReader.
 */
#include <gtest/gtest.h>

#include "DataTestSupport.h"
#include "engine/core/SceneManager.h"
#include "engine/data/ObjectFileReader.h"
#include "engine/data/ObjectFileWriter.h"
#include "engine/data/SceneFile.h"

using namespace engine;
using datatest::Mech;
using datatest::Turret;

namespace {

// Written in the writer's own form, so reading and writing it back must give it unchanged: every
// kind of field, a component reference by type and index, a local id where a path names two
// objects, default keys left out, and an asset reference.
constexpr const char* kCanonicalScene = R"({"objects": [
  {"name": "Level", "children": [
    {"name": "Circuit", "children": [{"name": "P"}, {"name": "P", "id": 1}]},
    {"name": "Mech1", "tag": "Enemy", "layer": 8, "position": {"x": 1.5, "y": 0, "z": -2.25},
     "rotation": {"x": 0, "y": 90, "z": 0}, "scale": {"x": 2, "y": 2, "z": 2},
     "components": [
       {"type": "Mech", "fields": {
         "speed": 7.5, "level": 3, "boss": true, "weight": 0.1, "label": "Mech \"one\"", "mode": 2,
         "offset": {"x": 0, "y": 0.5, "z": 0}, "tint": {"r": 1, "g": 0.25, "b": 0, "a": 1},
         "speedCurve": [{"time": 0, "value": 1, "inTangent": 0, "outTangent": "Infinity"},
                        {"time": 1, "value": 2, "inTangent": 0, "outTangent": 0}],
         "levels": [1, 2, 3], "overdrive": 1.5, "loot": {"coins": 3, "oil": 1},
         "patrol": {"wait": 0.25, "lookAt": "Hero", "points": [{"x": 1, "y": 0, "z": 1}]},
         "target": "Hero", "turret": {"path": "Level/Mech1", "component": "Turret", "index": 1},
         "muzzle": "Level/Mech1/Gun", "route": ["Level/Circuit", {"id": 1}], "bullet": "Bullets/Shell"}},
       {"type": "Turret", "enabled": false, "fields": {"damage": 2.5, "ammo": 3}},
       {"type": "Turret", "fields": {"damage": 9, "ammo": 0}}
     ],
     "children": [{"name": "Gun", "active": false}]}
  ]},
  {"name": "Hero"}
]})";

class SceneFileRoundTrip : public datatest::ContentTest {
protected:
    // The base SetUp has to run first, since PutTemplate writes below the root it creates. The
    // canonical scene's "bullet" field refers to this template.
    void SetUp() override {
        ContentTest::SetUp();
        PutTemplate("Bullets/Shell", R"({"name": "Shell"})");
    }

    // Builds the JSON into a fresh additive scene and writes that scene back.
    Json BuildAndWrite(const Json& file) {
        // The counter gives each call its own scene name, RoundTrip1, then RoundTrip2, so one test
        // can build several times. The builder holds file by reference, so it has to run before
        // this method returns.
        SceneManager::RegisterScene({"RoundTrip" + std::to_string(++built_), -1, "", [&file](Scene scene) {
                                         const ContentLoadResult result = SceneFile::BuildFromJson(file, "scenes/RoundTrip.json", scene);
                                         EXPECT_TRUE(result.ok) << result.error.ToString();
                                         return result.ok;
                                     }});
        EXPECT_TRUE(SceneManager::LoadScene("RoundTrip" + std::to_string(built_)));
        // The world is stepped before the active scene is written, with zero time so that nothing
        // driven by time moves on.
        world.Step(0.0f);
        return SceneFile::Write(SceneManager::GetActiveScene());
    }

private:
    int built_ = 0;
};

TEST_F(SceneFileRoundTrip, WrittenSceneReadsBackUnchanged) {
    const Json original = Parse(kCanonicalScene);
    const Json written = BuildAndWrite(original);
    EXPECT_EQ(written, original) << DumpJsonText(written, 2);
    EXPECT_TRUE(errors.lines.empty());

    const Mech* mech = GameObject::Find("Level/Mech1")->GetComponent<Mech>();
    ASSERT_NE(mech, nullptr);
    // The index in the file counts from zero among components of that type: index 1 is the second
    // Turret, with damage 9, not the disabled one with damage 2.5.
    EXPECT_EQ(mech->turret.Get(), GameObject::Find("Level/Mech1")->GetComponents<Turret>()[1]);
    // Both children of Circuit are called P, so a path could not tell them apart; the second is
    // reached by its child index and matched against {"id": 1}.
    EXPECT_EQ(mech->route[1].Get(), GameObject::Find("Level/Circuit")->transform()->GetChild(1)->gameObject());
    EXPECT_EQ(mech->bullet.Get(), Resources::Load<Template>("Bullets/Shell"));
    // An infinity lost on the way through JSON would show here: halfway to the second key's 2 the
    // value must still be the first key's 1.
    EXPECT_EQ(mech->speedCurve.Evaluate(0.5f), 1.0f) << "an infinite tangent holds the value";

    // The second pass starts from the engine's own output. It comes after the lookups above
    // because it loads another scene with the same object names.
    EXPECT_EQ(BuildAndWrite(written), original);
}

// Uses forms the writer does not produce: a layer by name, a component reference as a bare path, a
// position with only x, and a template instance. The first write turns them into the full form,
// and a second round must change nothing.
TEST_F(SceneFileRoundTrip, AuthoredShorthandSettlesAfterOneWrite) {
    PutTemplate("Enemies/Sentry", R"({"name": "Sentry", "components": [{"type": "Turret", "fields": {"damage": 3}}],
                                      "children": [{"name": "Head", "rotation": {"x": 30, "y": 45, "z": 10}}]})");
    const Json authored = Parse(R"({"objects": [
        {"name": "Level", "layer": "Water", "components": [{"type": "Mech", "fields": {"turret": "Level/Post", "target": "Level/Post/Head"}}],
         "children": [{"template": "Enemies/Sentry", "name": "Post", "position": {"x": 4}}]}]})");
    const Json first = BuildAndWrite(authored);
    // The layer name "Water" is written as its number.
    EXPECT_EQ(first["objects"][0]["layer"], 4);
    EXPECT_EQ(first["objects"][0]["children"][0]["components"][0]["fields"]["damage"], 3) << "instances are written out in full";
    // Post has a single Turret, so the reference is written without an index, unlike the one in
    // the canonical scene.
    EXPECT_EQ(first["objects"][0]["components"][0]["fields"]["turret"], Parse(R"({"path": "Level/Post", "component": "Turret"})"));
    EXPECT_EQ(BuildAndWrite(first), first);
}

// Covers 13 x 12 x 12 = 1872 orientations, including x at plus and minus 90. Different angle
// triples can describe the same rotation, so converting back and forth could otherwise give new
// numbers on each save.
TEST_F(SceneFileRoundTrip, RotationsStayTheSameThroughRepeatedWrites) {
    int unstable = 0;
    for (int x = -90; x <= 90; x += 15) {
        for (int y = 0; y < 360; y += 30) {
            for (int z = 0; z < 360; z += 30) {
                auto object = GameObject::CreateDetached("Turned");
                object->transform()->SetLocalEulerAngles(Vector3(static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)));
                const Json once = ObjectFileWriter::WriteObject(*object);
                ObjectFileReader reader("rotation.json");
                const std::unique_ptr<GameObject> read = reader.ReadSingle(once);
                ASSERT_NE(read, nullptr) << reader.Error().ToString();
                const Json twice = ObjectFileWriter::WriteObject(*read);
                // Counted rather than failed on the spot, so the final check reports how many
                // orientations drift.
                if (twice != once) ++unstable;
                // Equal text alone would also accept a rotation that settles on a wrong value, so
                // the read rotation is compared with the original one too.
                EXPECT_LT(Quaternion::Angle(read->transform()->localRotation(), object->transform()->localRotation()), 0.01f);
            }
        }
    }
    EXPECT_EQ(unstable, 0);
}

} // namespace
