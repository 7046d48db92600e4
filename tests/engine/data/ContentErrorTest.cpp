/*
 * Feeds faulty scenes, templates and paths to the content loader and checks the exact text of the
 * errors. ValidateJson judges JSON that is already parsed, Validate reads a file first, and a
 * registered scene goes through SceneManager as in a running game. The returned result holds the
 * error for the scene, while errors.lines collects what was logged, which for nested content gives
 * the underlying cause.
 */
#include <gtest/gtest.h>

#include "DataTestSupport.h"
#include "engine/core/SceneManager.h"
#include "engine/data/SceneFile.h"

using namespace engine;

namespace {

// One row of the table: a label for the trace, the faulty part and the expected message.
struct BadScene {
    const char* what;
    const char* level; // the "Level" root entry's children and components, spliced in below
    const char* error; // the whole error, or its start when it ends with "..."
};

// Each row holds a single fault, so that the one error returned is certain to be about it. The
// level text is a run of members for an object that is already open, without outer braces or a
// trailing comma. Paths in the messages start at "Level" for the same reason.
const BadScene kBadScenes[] = {
    {"unknown component type", R"("children": [{"name": "Mech1", "components": [{"type": "Mehc"}]}])",
     "scenes/Bad.json: object 'Level/Mech1', field 'components[0]': unknown component type 'Mehc'"},
    {"unknown field", R"("components": [{"type": "Turret", "fields": {"damgae": 2}}])",
     "scenes/Bad.json: object 'Level', field 'Turret.damgae': unknown field (Turret has: damage, ammo)"},
    {"wrong type", R"("components": [{"type": "Mech", "fields": {"speed": "fast"}}])",
     "scenes/Bad.json: object 'Level', field 'Mech.speed': expected number"},
    {"wrong type deep in a record", R"("components": [{"type": "Mech", "fields": {"patrol": {"points": [{"x": 1}, {"x": true}]}}}])",
     "scenes/Bad.json: object 'Level', field 'Mech.patrol.points[1]': x: expected number"},
    {"misspelt vector component", R"("components": [{"type": "Mech", "fields": {"offset": {"x": 1, "Y": 2}}}])",
     "scenes/Bad.json: object 'Level', field 'Mech.offset': unknown key 'Y'"},
    {"unresolved reference", R"("children": [{"name": "Mech1", "components": [{"type": "Mech", "fields": {"target": "Level/Hero"}}]}])",
     "scenes/Bad.json: object 'Level/Mech1', field 'Mech.target': no object at path 'Level/Hero'"},
    {"ambiguous reference", R"("children": [{"name": "P"}, {"name": "P"}], "components": [{"type": "Mech", "fields": {"route": ["Level/P"]}}])",
     "scenes/Bad.json: object 'Level', field 'Mech.route[0]': path 'Level/P' names more than one object; give the target an \"id\" and refer to that"},
    {"unknown id", R"("components": [{"type": "Mech", "fields": {"target": {"id": 4}}}])",
     "scenes/Bad.json: object 'Level', field 'Mech.target': no object has id 4 in this file"},
    {"reference to an object without the component", R"("components": [{"type": "Mech", "fields": {"turret": "Level"}}])",
     "scenes/Bad.json: object 'Level', field 'Mech.turret': object 'Level' has no Turret that fits the field"},
    {"unknown object key", R"("children": [{"name": "Crate", "posiiton": {"x": 1}}])",
     "scenes/Bad.json: object 'Level/Crate', field 'posiiton': unknown key (an object entry has: name, tag, layer, ..."},
    {"layer out of range", R"("children": [{"name": "Crate", "layer": 32}])",
     "scenes/Bad.json: object 'Level/Crate', field 'layer': layer 32 is outside 0..31"},
    {"transform as a component", R"("components": [{"type": "Transform"}])",
     "scenes/Bad.json: object 'Level', field 'components[0]': Transform is built in: set \"position\", \"rotation\" and \"scale\" on the object"},
    {"missing template", R"("children": [{"template": "Enemies/Ghost"}])",
     "scenes/Bad.json: object 'Level', field 'children[0].template': no template at 'Enemies/Ghost' (missing, or its own error is logged above)"},
    {"override of an object the template lacks", R"("children": [{"template": "Props/Crate", "overrides": [{"path": "Lid", "active": false}]}])",
     "scenes/Bad.json: object 'Level/Crate', field 'overrides[0].path': the template has no object 'Lid'"},
    {"component overridden twice", R"("children": [{"template": "Props/Crate", "overrides": [
        {"path": "", "components": [{"type": "Turret", "fields": {"ammo": 1}}]}, {"path": "", "components": [{"type": "Turret"}]}]}])",
     "scenes/Bad.json: object 'Level/Crate', field 'overrides[1].components[0]': Turret is overridden twice in this instance; merge the two overrides"},
};

// Compares whole strings unless expected ends in "...", in which case only the part before it must
// match. For example, "a.json: invalid JSON: ..." accepts any text after "invalid JSON: ", so
// wording that comes from the parser need not be repeated here.
bool Matches(const std::string& error, const std::string& expected) {
    const std::string ellipsis = "...";
    // The size is checked first because the subtraction is unsigned and would wrap for a text
    // shorter than three characters. A bare "..." is not longer than the ellipsis and is compared
    // literally, or it would match everything.
    if (expected.size() > ellipsis.size() && expected.compare(expected.size() - ellipsis.size(), ellipsis.size(), ellipsis) == 0)
        return error.compare(0, expected.size() - ellipsis.size(), expected, 0, expected.size() - ellipsis.size()) == 0;
    return error == expected;
}

class ContentErrors : public datatest::ContentTest {};

TEST_F(ContentErrors, EachKindOfBadSceneGivesItsOneClearError) {
    // Several rows use this template. It needs the Turret, because one row overrides that
    // component twice, and it has no child, because another row looks for a "Lid" in vain.
    PutTemplate("Props/Crate", R"({"name": "Crate", "components": [{"type": "Turret"}]})");
    for (const BadScene& bad : kBadScenes) {
        SCOPED_TRACE(bad.what);
        // The row is spliced in after the name, so "children": [...] becomes {"objects": [{"name":
        // "Level", "children": [...]}]}.
        const Json file = Parse(std::string(R"({"objects": [{"name": "Level", )") + bad.level + "}]}");
        const ContentLoadResult result = SceneFile::ValidateJson(file, "scenes/Bad.json");
        // A scene that is accepted by mistake ends the whole loop here, while a wrong message only
        // fails its own row and lets the others run.
        ASSERT_FALSE(result.ok);
        EXPECT_TRUE(Matches(result.error.ToString(), bad.error)) << result.error.ToString();
    }
}

TEST_F(ContentErrors, BadSceneFileDoesNotStart) {
    // The first object is valid and comes before the faulty one, so a loader that built as it read
    // would have woken it already. The fault is a number far too large for the field.
    PutFile("scenes/Broken.json", R"({"objects": [
        {"name": "Early", "components": [{"type": "LifecycleProbe"}]},
        {"name": "Late", "components": [{"type": "Mech", "fields": {"level": 2.5e12}}]}]})");
    SceneFile::Register("Broken", 3, "scenes/Broken.json");
    // The request succeeds because the scene is registered; the fault in its file only shows when
    // the step tries to build it.
    ASSERT_TRUE(SceneManager::LoadScene(3));
    world.Step(0.0f);
    EXPECT_FALSE(SceneManager::GetSceneByName("Broken").IsValid());
    EXPECT_EQ(GameObject::Find("Early"), nullptr);
    EXPECT_TRUE(datatest::LifecycleProbe::Journal().empty()) << "nothing of a bad file wakes";
    ASSERT_FALSE(errors.lines.empty());
    EXPECT_EQ(errors.lines[0], "SceneFile: scenes/Broken.json: object 'Late', field 'Mech.level': number out of range");
}

TEST_F(ContentErrors, UnreadableFilesAreFaultsOfTheFile) {
    PutFile("scenes/Cut.json", R"({"objects": [{"name": )");
    EXPECT_TRUE(Matches(SceneFile::Validate("scenes/Cut.json").error.ToString(), "scenes/Cut.json: invalid JSON: ..."));
    EXPECT_TRUE(Matches(SceneFile::Validate("scenes/None.json").error.ToString(), "scenes/None.json: no such file in ..."));
    // This name is turned down for its form, so the error speaks of a refused name and not of a
    // missing file.
    EXPECT_TRUE(Matches(SceneFile::Validate("../scenes/Cut.json").error.ToString(), "../scenes/Cut.json: refused name: ..."));
}

TEST_F(ContentErrors, NestingTooDeepIsRefusedBeforeTheStackRunsOut) {
    std::string nested = R"({"name": "L"})";
    // Builds from the inside out: each pass wraps the previous text in one more parent. After 300
    // passes there are 301 objects in a chain, well over the limit of 200, so the error must come
    // from the depth check.
    for (int i = 0; i < 300; ++i) nested = R"({"name": "L", "children": [)" + nested + "]}";
    const ContentLoadResult result = SceneFile::ValidateJson(Parse(R"({"objects": [)" + nested + "]}"), "scenes/Deep.json");
    EXPECT_TRUE(Matches(result.error.ToString(), "scenes/Deep.json: object 'L/L/L/...")) << result.error.ToString();
    // The message is searched separately, since the object path in front of it is long and the
    // comparison above covers only its beginning.
    EXPECT_NE(result.error.message.find("nested more than 200 levels"), std::string::npos);
}

TEST_F(ContentErrors, TemplateThatIncludesItselfIsRefused) {
    // Each template includes the other, so neither file is at fault alone; the loop shows only
    // when the chain is followed from A to B and back to A.
    PutTemplate("Loop/A", R"({"name": "A", "children": [{"template": "Loop/B"}]})");
    PutTemplate("Loop/B", R"({"name": "B", "children": [{"template": "Loop/A"}]})");
    const ContentLoadResult result = SceneFile::ValidateJson(Parse(R"({"objects": [{"template": "Loop/A"}]})"), "scenes/Loop.json");
    EXPECT_FALSE(result.ok);
    ASSERT_FALSE(errors.lines.empty());
    // The log is checked here because it holds the full chain of names. It must be the first line,
    // ahead of any errors that follow from it further out.
    EXPECT_EQ(errors.lines[0], "ContentResources: resources/Loop/A.json: includes itself: Loop/A -> Loop/B -> Loop/A");
}

TEST_F(ContentErrors, AssetPathsCannotLeaveTheContentFolder) {
    const Json file = Parse(R"({"objects": [{"name": "Level", "components": [{"type": "Mech", "fields": {"bullet": "../../etc/passwd"}}]}]})");
    const ContentLoadResult result = SceneFile::ValidateJson(file, "scenes/Escape.json");
    // The scene's own error says only which field has no asset. The reason, that the path itself
    // was refused, goes to the log, which is checked next.
    EXPECT_EQ(result.error.ToString(), "scenes/Escape.json: object 'Level', field 'Mech.bullet': no asset at path '../../etc/passwd'");
    ASSERT_FALSE(errors.lines.empty());
    EXPECT_TRUE(Matches(errors.lines[0], "ContentResources: resources/../../etc/passwd.json: refused resource path '../../etc/passwd': ..."))
        << errors.lines[0];
}

} // namespace
