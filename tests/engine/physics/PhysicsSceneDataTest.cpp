/*
 * Checks physics components that come from scene data. JSON objects are wrapped into a scene
 * document and either built into the active scene, stepped and measured, or just validated for
 * their error messages; one test writes the scene back and compares the fields. The fixture
 * registers the component types first and collects logged errors, so a test can tell a clean load
 * from one that replaced bad values. Two kinds of bad input are kept apart: a wrong type fails the
 * load, while a number out of range is replaced and the load succeeds.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "PhysicsTestSupport.h"
#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/data/SceneFile.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/RenderComponents.h"

namespace physicstest {
namespace {

// Names the source in error messages; the JSON itself is passed in as text.
constexpr const char* kFile = "scenes/Yard.json";

// A static slab from the file whose top face is the plane y = 0.
constexpr const char* kGround = R"({"name": "Ground", "position": {"x": 0, "y": -0.5, "z": 0},
    "components": [{"type": "BoxCollider", "fields": {"size": {"x": 40, "y": 1, "z": 40}}}]})";

class PhysicsSceneData : public PhysicsTest {
protected:
    PhysicsSceneData() {
        RegisterPhysicsComponents();
        // Primitive meshes by resource path.
        RegisterRenderComponents();
        // Some tests provoke errors on purpose, so these are collected below instead of cluttering
        // the test output.
        Debug::SetStderrEnabled(false);
        // The callback holds this fixture's address, so it has to be unsubscribed before the
        // fixture goes away.
        logId_ = Debug::Subscribe([this](const std::string& message, const std::string&, LogType type) {
            // Messages of other log types are dropped, which matters where a test counts the
            // errors.
            if (type == LogType::Error) errors.push_back(message);
        });
    }
    ~PhysicsSceneData() override {
        Debug::Unsubscribe(logId_);
        Debug::SetStderrEnabled(true);
    }

    static Json Objects(const std::string& entries) {
        // Takes the objects as a comma-separated list without brackets, so several can be joined
        // by plain string concatenation.
        const JsonParseResult parsed = ParseJsonText(R"({"objects": [)" + entries + "]}");
        EXPECT_TRUE(parsed.ok) << parsed.error;
        return parsed.json;
    }

    static ContentLoadResult Build(const std::string& entries) {
        return SceneFile::BuildFromJson(Objects(entries), kFile, SceneManager::GetActiveScene());
    }

    // The name must exist in the scene, and should be used once so that the right object is
    // measured.
    static float Height(const std::string& name) { return GameObject::Find(name)->transform()->position().y; }

    std::vector<std::string> errors;

private:
    std::uint64_t logId_ = 0;
};

TEST_F(PhysicsSceneData, BodyFromTheFileFallsOntoTheFilesGround) {
    // The second string opens with a comma because it continues the object list begun by the
    // ground.
    const ContentLoadResult built = Build(std::string(kGround) + R"(,
        {"name": "Crate", "position": {"x": 0, "y": 3, "z": 0}, "components": [
            {"type": "Rigidbody", "fields": {"mass": 2}},
            {"type": "BoxCollider"}]},
        {"name": "Barrel", "position": {"x": 3, "y": 3, "z": 0}, "components": [
            {"type": "Rigidbody"},
            {"type": "MeshCollider", "fields": {"sharedMesh": "Primitives/Cube", "convex": true}}]})");
    ASSERT_TRUE(built.ok) << built.error.ToString();

    // Two seconds: the drop of 2.5 m takes about 0.7 s and the rest is for settling.
    Steps(100);
    // Half the height of a 1 m box on the plane y = 0, so the collider without fields has taken a
    // size of 1 m.
    EXPECT_NEAR(Height("Crate"), 0.5f, 0.05f);
    EXPECT_NEAR(Height("Barrel"), 0.5f, 0.05f) << "a convex mesh collider takes its mesh from the resource path";
    // The ground has a collider but no Rigidbody, so it does not count as a body.
    EXPECT_EQ(PhysicsWorld::Current()->bodyCount(), 2u);
    // The streamed text is evaluated only if the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(PhysicsSceneData, JointsFromTheFileJoinTheBodiesTheyName) {
    // A gate leaf hinged to a kinematic post, with its limits from the file.
    const ContentLoadResult built = Build(R"(
        {"name": "Post", "position": {"x": 0, "y": 2, "z": 0}, "components": [
            {"type": "Rigidbody", "fields": {"isKinematic": true}}, {"type": "BoxCollider"}]},
        {"name": "Leaf", "position": {"x": 1.5, "y": 2, "z": 0}, "components": [
            {"type": "Rigidbody"}, {"type": "BoxCollider", "fields": {"size": {"x": 2, "y": 0.1, "z": 0.1}}},
            {"type": "HingeJoint", "fields": {"connectedBody": "Post", "anchor": {"x": -1, "y": 0, "z": 0},
                                              "axis": {"x": 0, "y": 0, "z": 1}, "useLimits": true,
                                              "limits": {"min": -20, "max": 20}}}]})");
    ASSERT_TRUE(built.ok) << built.error.ToString();
    // The anchor is in the leaf's own space: 1.5 − 1 puts the hinge at x = 0.5, where the leaf's
    // end meets the post's face.
    auto* hinge = GameObject::Find("Leaf")->GetComponent<HingeJoint>();
    // The file names the post by its object name; the load has to turn that into the post's body.
    EXPECT_EQ(hinge->connectedBody(), GameObject::Find("Post")->GetComponent<Rigidbody>());
    Steps(50);
    // The leaf extends to the right of its hinge, so sagging turns it by a negative angle about z.
    // The three degrees allow for some give in the limit.
    EXPECT_NEAR(hinge->angle(), -20.0f, 3.0f) << "it sags to its lower limit";
    EXPECT_EQ(PhysicsWorld::Current()->jointCount(), 1u);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(PhysicsSceneData, RigidbodySettingsFromTheFileReachTheSolver) {
    const ContentLoadResult built = Build(R"(
        {"name": "Free", "position": {"x": 0, "y": 10, "z": 0}, "components": [{"type": "Rigidbody"}, {"type": "SphereCollider"}]},
        {"name": "Floating", "position": {"x": 3, "y": 10, "z": 0},
         "components": [{"type": "Rigidbody", "fields": {"useGravity": false}}, {"type": "SphereCollider"}]},
        {"name": "Held", "position": {"x": 6, "y": 10, "z": 0},
         "components": [{"type": "Rigidbody", "fields": {"isKinematic": true}}, {"type": "SphereCollider"}]},
        {"name": "Pinned", "position": {"x": 9, "y": 10, "z": 0},
         "components": [{"type": "Rigidbody", "fields": {"constraints": 4}}, {"type": "SphereCollider"}]},
        {"name": "Heavy", "position": {"x": 12, "y": 10, "z": 0}, "components": [
            {"type": "Rigidbody", "fields": {"mass": 4, "drag": 0.5, "angularDrag": 2, "useGravity": false,
                                             "centerOfMass": {"x": 0, "y": 0.25, "z": 0}}},
            {"type": "SphereCollider", "fields": {"radius": 1}}]})");
    ASSERT_TRUE(built.ok) << built.error.ToString();

    auto* heavy = GameObject::Find("Heavy")->GetComponent<Rigidbody>();
    EXPECT_FLOAT_EQ(heavy->mass(), 4.0f);
    EXPECT_FLOAT_EQ(heavy->drag(), 0.5f);
    EXPECT_FLOAT_EQ(heavy->angularDrag(), 2.0f);
    EXPECT_EQ(heavy->centerOfMass(), Vector3(0.0f, 0.25f, 0.0f));
    heavy->AddForce(Vector3(8.0f, 0.0f, 0.0f), ForceMode::Impulse);
    // Read before stepping, as drag would lower the value from the first step on.
    EXPECT_NEAR(heavy->velocity().x, 2.0f, 1e-4f) << "an impulse of 8 N·s moves 4 kg at 2 m/s";

    // Half a second, in which a free body falls about 1.2 m, from 10 to below 9.
    Steps(25);
    EXPECT_LT(Height("Free"), 9.0f);
    // The floating and held bodies must not move at all, while the pinned one below is allowed a
    // tenth of a millimetre.
    EXPECT_FLOAT_EQ(Height("Floating"), 10.0f);
    EXPECT_FLOAT_EQ(Height("Held"), 10.0f);
    EXPECT_NEAR(Height("Pinned"), 10.0f, 1e-4f);
    // With gravity off and nothing to touch, drag is what can take speed from this body.
    EXPECT_LT(heavy->velocity().x, 2.0f) << "drag slows it";
}

TEST_F(PhysicsSceneData, TriggerFromTheFileReportsABodyPassingThrough) {
    const ContentLoadResult built = Build(R"(
        {"name": "Gate", "components": [
            {"type": "BoxCollider", "fields": {"isTrigger": true, "center": {"x": 0, "y": 1, "z": 0},
                                               "size": {"x": 4, "y": 1, "z": 4}}}]},
        {"name": "Crate", "position": {"x": 0, "y": 4, "z": 0}, "components": [
            {"type": "Rigidbody"}, {"type": "CapsuleCollider", "fields": {"radius": 0.25, "height": 1, "direction": 0}}]})");
    ASSERT_TRUE(built.ok) << built.error.ToString();
    std::vector<std::string> journal;
    // The journal sits on the gate alone, so the entries are those the gate receives.
    GameObject::Find("Gate")->AddComponent<ContactJournal>(&journal);

    // 1.2 s, a fall of about 7 m: the crate starts at 4 and passes the gate, which fills y from
    // 0.5 to 1.5.
    Steps(60);
    ASSERT_FALSE(journal.empty());
    // The first and last entries are checked, so the exit must come after the enter and nothing
    // may follow it.
    EXPECT_EQ(journal.front(), "Gate.OnTriggerEnter(Crate)");
    EXPECT_EQ(journal.back(), "Gate.OnTriggerExit(Crate)") << "a trigger stops nothing";
    EXPECT_LT(Height("Crate"), 0.0f);
}

TEST_F(PhysicsSceneData, SettingsOutOfRangeInTheFileAreLoggedAndReplaced) {
    const ContentLoadResult built = Build(R"(
        {"name": "Crate", "components": [
            {"type": "Rigidbody", "fields": {"mass": -2, "drag": -1, "constraints": 1}},
            {"type": "CapsuleCollider", "fields": {"direction": 5, "radius": -0.5}}]})");
    // The values have the right types, so the load succeeds although they are out of range.
    ASSERT_TRUE(built.ok) << built.error.ToString();

    const auto* body = GameObject::Find("Crate")->GetComponent<Rigidbody>();
    const auto* capsule = GameObject::Find("Crate")->GetComponent<CapsuleCollider>();
    // The mass of −2 becomes 1, the drag of −1 becomes 0, the constraint value 1 becomes None,
    // direction 5 becomes 1 and the radius of −0.5 becomes 0.5.
    EXPECT_FLOAT_EQ(body->mass(), 1.0f);
    EXPECT_FLOAT_EQ(body->drag(), 0.0f);
    EXPECT_EQ(body->constraints(), RigidbodyConstraints::None);
    EXPECT_EQ(capsule->direction(), 1);
    EXPECT_FLOAT_EQ(capsule->radius(), 0.5f);
    // Five values were replaced, but just the mass and the direction are logged as errors; the
    // others raise none.
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[0].find("mass of 'Crate'"), std::string::npos) << errors[0];
    EXPECT_NE(errors[1].find("direction of 'Crate'"), std::string::npos) << errors[1];
    Steps(5);
    // The replaced values leave a working body: with no ground in the scene it falls from y = 0.
    EXPECT_LT(Height("Crate"), 0.0f);
}

TEST_F(PhysicsSceneData, WrongFieldTypeIsReportedByComponentAndField) {
    // A component's JSON and the end of the message it should cause; the loop adds the common
    // beginning.
    struct Case {
        const char* component;
        const char* expected;
    };
    // Types are not converted: the number 1 is no boolean and an array is no vector. The table
    // also covers a path without an asset and a misspelled field, whose message lists the fields
    // the component does have.
    const Case cases[] = {
        {R"({"type": "Rigidbody", "fields": {"mass": "heavy"}})", "field 'Rigidbody.mass': expected number"},
        {R"({"type": "Rigidbody", "fields": {"isKinematic": 1}})", "field 'Rigidbody.isKinematic': expected boolean"},
        {R"({"type": "BoxCollider", "fields": {"size": [1, 2, 3]}})", "field 'BoxCollider.size': expected object"},
        {R"({"type": "SphereCollider", "fields": {"radius": {"x": 1}}})", "field 'SphereCollider.radius': expected number"},
        {R"({"type": "CapsuleCollider", "fields": {"direction": "y"}})", "field 'CapsuleCollider.direction': expected number"},
        {R"({"type": "MeshCollider", "fields": {"sharedMesh": 3}})",
         "field 'MeshCollider.sharedMesh': expected a resource path or null"},
        {R"({"type": "MeshCollider", "fields": {"sharedMesh": "Meshes/Missing"}})",
         "field 'MeshCollider.sharedMesh': no asset at path 'Meshes/Missing'"},
        {R"({"type": "ExploderOption", "fields": {"fragmentCount": "many"}})",
         "field 'ExploderOption.fragmentCount': expected number"},
        {R"({"type": "DemolitionRigid", "fields": {"unyielding": "yes"}})", "field 'DemolitionRigid.unyielding': expected boolean"},
        {R"({"type": "BoxCollider", "fields": {"sise": {"x": 1, "y": 1, "z": 1}}})",
         "field 'BoxCollider.sise': unknown field (BoxCollider has: isTrigger, center, size)"},
    };
    for (const Case& c : cases) {
        // Validation takes no scene, in contrast to Build, so the cases cannot leave objects
        // behind for one another.
        const ContentLoadResult result = SceneFile::ValidateJson(
            Objects(std::string(R"({"name": "Crate", "components": [)") + c.component + "]}"), kFile);
        ASSERT_FALSE(result.ok) << c.component;
        // The whole text is compared, so changing the wording, or the order in which a component
        // lists its fields, breaks this test.
        EXPECT_EQ(result.error.ToString(), std::string("scenes/Yard.json: object 'Crate', ") + c.expected);
    }
}

TEST_F(PhysicsSceneData, FieldsWriteBackAsTheyWereRead) {
    // Sets some fields away from their usual values, disables one component and names a mesh by
    // path, so that each kind of data has to survive the round trip.
    const std::string crate = R"({"name": "Crate", "components": [
        {"type": "Rigidbody", "fields": {"mass": 3, "isKinematic": true, "constraints": 112,
                                         "centerOfMass": {"x": 0, "y": -0.5, "z": 0}}},
        {"type": "BoxCollider", "fields": {"isTrigger": true, "center": {"x": 0, "y": 1, "z": 0}}},
        {"type": "CapsuleCollider", "enabled": false, "fields": {"height": 3, "direction": 2}},
        {"type": "MeshCollider", "fields": {"sharedMesh": "Primitives/Cube"}}]})";
    ASSERT_TRUE(Build(crate).ok);

    // The crate is the one object built here, which is why it is looked up at index 0 below.
    const Json written = SceneFile::Write(SceneManager::GetActiveScene());
    // A reference into the written document, which must stay alive while it is used. The
    // components keep the order of the input, so the indices 0 to 3 match the list above.
    const Json& components = written["objects"][0]["components"];
    const Json& body = components[0]["fields"];
    EXPECT_EQ(body["mass"], 3.0);
    EXPECT_EQ(body["isKinematic"], true);
    // Written as the same plain number that was read, not as names.
    EXPECT_EQ(body["constraints"], 112);
    EXPECT_EQ(body["centerOfMass"]["y"], -0.5);
    EXPECT_EQ(components[1]["fields"]["isTrigger"], true);
    EXPECT_EQ(components[1]["fields"]["center"]["y"], 1.0);
    // The enabled flag stands beside the fields, not among them.
    EXPECT_EQ(components[2]["enabled"], false);
    EXPECT_EQ(components[2]["fields"]["direction"], 2);
    // The mesh goes back as its resource path and not as vertices, so the file can be loaded
    // again.
    EXPECT_EQ(components[3]["fields"]["sharedMesh"], "Primitives/Cube");
}

} // namespace
} // namespace physicstest
