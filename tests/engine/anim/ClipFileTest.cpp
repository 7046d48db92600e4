/*
 * Writes JSON asset files into a temporary content folder and loads them back through the content
 * system, checking what a clip or controller looks like after loading. The fixture points the
 * shared content root at that folder, so a test puts its files in place first and then asks for
 * them by path without the extension. One test reads a clip's values, one lets a loaded controller
 * move a robot in a running world, and one feeds in broken files and looks for the faulty field in
 * the error text.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/anim/AnimTestSupport.h"
#include "engine/anim/AnimationTypes.h"
#include "engine/anim/Animator.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/data/ContentFolder.h"
#include "engine/data/ContentResources.h"

using namespace engine;

namespace {

// The clip gives no length, so the loader has to take it from the last key, at 1 second. The
// events are listed late one first, which lets a test see that loading sorts them by time. Both
// root motion tangents equal the slope of 1.5, so the z curve is a straight line and half a loop
// moves 0.75 units.
constexpr const char* kWalk = R"({"type": "AnimationClip", "fields": {
    "wrapMode": "Loop",
    "tracks": [{"path": "Head", "property": "localEulerAngles.x",
                "curve": [{"time": 0, "value": 0}, {"time": 0.5, "value": 10}, {"time": 1, "value": 0}]}],
    "rootMotion": {"position": {"z": [{"time": 0, "value": 0, "outTangent": 1.5}, {"time": 1, "value": 1.5, "inTangent": 1.5}]}},
    "events": [{"time": 0.75, "functionName": "RightLegOnGround"}, {"time": 0.25, "functionName": "LeftLegOnGround", "intParameter": 1}]
}})";

// Walk names its clip by content path, so the clip file must be in the folder before this
// controller is loaded. Idle has no clip and is the default state, which keeps the robot still
// until Move is set.
constexpr const char* kController = R"({"type": "AnimatorController", "fields": {
    "parameters": [{"name": "Move", "type": "Trigger"}, {"name": "Stop", "type": "Trigger"}],
    "states": [{"name": "Idle"}, {"name": "Walk", "clip": "Anim/Robot_Walk"}],
    "transitions": [
        {"from": "Idle", "to": "Walk", "conditions": [{"mode": "If", "parameter": "Move"}], "duration": 0.2},
        {"from": "Walk", "to": "Idle", "conditions": [{"mode": "If", "parameter": "Stop"}], "duration": 0.2}
    ],
    "defaultState": "Idle"
}})";

class ClipFile : public animtest::AnimTest {
protected:
    // The animation types are registered before a file is loaded, because the loader has to
    // recognise the "type" names in the JSON.
    void SetUp() override {
        RegisterAnimationTypes();
        std::string pattern = (std::filesystem::temp_directory_path() / "tankwar-anim-XXXXXX").string();
        // mkdtemp replaces the trailing X characters in place, so it needs the string's own
        // writable buffer, and the finished name is read from pattern afterwards.
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        root = pattern;
        ContentFolder::SetRoot(root);
        ContentResources::Install();
    }

    void TearDown() override {
        // The content root is shared state that outlives the fixture, so it is cleared before the
        // folder goes. The error_code overload of remove_all keeps a failed deletion from throwing
        // out of the teardown.
        ContentFolder::SetRoot({});
        std::error_code ec;
        std::filesystem::remove_all(root, ec);
    }

    void Put(const std::string& path, const std::string& text) const {
        const std::filesystem::path file = root / "resources" / (path + ".json");
        std::filesystem::create_directories(file.parent_path());
        // The stream is a temporary that closes at the end of this statement, so the text is on
        // disk before the caller loads it. An existing file at the path is replaced.
        std::ofstream(file, std::ios::binary) << text;
    }

    std::filesystem::path root;
};

} // namespace

TEST_F(ClipFile, ClipLoadsWithItsLengthFromTheKeysAndItsEventsInOrder) {
    Put("Anim/Robot_Walk", kWalk);
    const AnimationClip* clip = Resources::Load<AnimationClip>("Anim/Robot_Walk");
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->name(), "Robot_Walk");
    EXPECT_FLOAT_EQ(clip->length, 1.0f);
    EXPECT_EQ(clip->wrapMode, WrapMode::Loop);
    ASSERT_EQ(clip->events.size(), 2u);
    // LeftLegOnGround comes second in the file but has the earlier time, 0.25 against 0.75, so
    // finding it at index 0 shows the sorting.
    EXPECT_EQ(clip->events[0].functionName, "LeftLegOnGround");
    EXPECT_EQ(clip->events[0].intParameter, 1);
    EXPECT_TRUE(clip->hasRootMotion());
    EXPECT_FLOAT_EQ(clip->tracks[0].curve.Evaluate(0.5f), 10.0f);
}

TEST_F(ClipFile, ControllerFromContentDrivesARobotWalk) {
    Put("Anim/Robot_Walk", kWalk);
    Put("Anim/Robot", kController);
    GameObject* robot = GameObject::Create("Robot");
    GameObject::Create("Head", robot->transform());
    auto* steps = robot->AddComponent<animtest::EventLog>();
    steps->Listen("LeftLegOnGround");
    steps->Listen("RightLegOnGround");
    auto* animator = robot->AddComponent<Animator>();
    animator->controller = AssetRef<AnimatorController>("Anim/Robot");
    animator->applyRootMotion = true;

    world.RunFrames(30);
    EXPECT_EQ(robot->transform()->position(), Vector3::zero) << "idle until told to move";
    animator->SetTrigger("Move");
    // 120 frames are 2 seconds, or two loops of the walk, so both the event at 0.25 and the one at
    // 0.75 are passed twice.
    world.RunFrames(120);
    EXPECT_EQ(steps->Count("LeftLegOnGround"), 2);
    EXPECT_EQ(steps->Count("RightLegOnGround"), 2);
    const float walked = robot->transform()->position().z;
    // Two full loops would give 3.0 units. A 0.2 second fade with a weight rising evenly from 0 to
    // 1 loses about half of 0.2 * 1.5, or 0.15, leaving about 2.85.
    EXPECT_GT(walked, 2.6f) << "1.5 units a loop, less the fade-in";
    EXPECT_LT(walked, 3.0f);
}

TEST_F(ClipFile, FaultyFilesAreRefusedNamingTheField) {
    struct Case {
        const char* file;
        const char* field;
    };
    // Each text breaks one rule: an unknown property, an event at 2 in a clip of length 1, an
    // unknown wrap mode, a transition to a state that does not exist, an If condition on a
    // parameter declared without a type, and a clip path with no file behind it.
    const Case cases[] = {
        {R"({"type": "AnimationClip", "fields": {"tracks": [{"property": "localPosition.q", "curve": [{"time": 0, "value": 0}]}]}})",
         "tracks[0].property"},
        {R"({"type": "AnimationClip", "fields": {"length": 1, "events": [{"time": 2, "functionName": "Late"}]}})", "events[0].time"},
        {R"({"type": "AnimationClip", "fields": {"wrapMode": "Forever"}})", "wrapMode"},
        {R"({"type": "AnimatorController", "fields": {"states": [{"name": "A"}], "transitions": [{"from": "A", "to": "B"}]}})",
         "transitions[0].to"},
        {R"({"type": "AnimatorController", "fields": {"parameters": [{"name": "MoveSpeed"}], "states": [{"name": "A"}],
             "transitions": [{"from": "Any State", "to": "A", "conditions": [{"mode": "If", "parameter": "MoveSpeed"}]}]}})",
         "transitions[0].conditions[0].mode"},
        {R"({"type": "AnimatorController", "fields": {"states": [{"name": "A", "clip": "Anim/Nothing"}]}})", "states[0].clip"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        // The same path is overwritten on each pass, so LoadFile has to read the disk again rather
        // than hand back an earlier result.
        Put("Anim/Bad", c.file);
        const ContentResources::FileResult loaded = ContentResources::LoadFile("Anim/Bad");
        // A refused file still counts as found, which tells bad content apart from a missing file.
        EXPECT_TRUE(loaded.found);
        ASSERT_FALSE(loaded.result.ok);
        EXPECT_EQ(loaded.asset, nullptr);
        EXPECT_NE(loaded.result.error.ToString().find(c.field), std::string::npos) << loaded.result.error.ToString();
    }
}
