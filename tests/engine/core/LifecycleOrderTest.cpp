/*
 * Fixes the order of lifecycle callbacks by comparing the journals of Recorder components after
 * known steps. Awake and OnEnable run as soon as a component is added to an active object, while
 * Start waits for the next frame and precedes that frame's updates. Further tests vary the
 * activity, the enabled flag, the moment of creation and a throwing neighbour.
 */
#include <gtest/gtest.h>

#include "CoreTestSupport.h"
#include "engine/core/Transform.h"

using namespace engine;
using coretest::Recorder;

namespace {

// Drops entries that contain the text anywhere, with case respected. "Update" removes the fixed,
// normal and late updates together; "Late" removes only LateUpdate and keeps entries of an object
// named "late".
std::vector<std::string> Without(const std::vector<std::string>& journal, const std::string& callback) {
    std::vector<std::string> out;
    for (const auto& e : journal) {
        if (e.find(callback) == std::string::npos) out.push_back(e);
    }
    return out;
}

} // namespace

TEST(LifecycleOrder, CallbacksRunInEngineOrder) {
    std::vector<std::string> journal;
    World world;
    GameObject* go = GameObject::Create("a");
    go->AddComponent<Recorder>(&journal);
    // No step has run yet, so both callbacks came from AddComponent itself.
    EXPECT_EQ(journal, (std::vector<std::string>{"a.Awake", "a.OnEnable"}));

    journal.clear();
    world.Step(0.02f);
    // One fixed step of 0.02 s fits in a 0.02 s frame; Start comes before it.
    EXPECT_EQ(journal, (std::vector<std::string>{"a.Start", "a.FixedUpdate", "a.Update", "a.LateUpdate"}));

    journal.clear();
    Object::Destroy(go);
    // A step of zero seconds leaves no time for a fixed step, so FixedUpdate is absent. The doomed
    // object still finishes this frame's updates before it is disabled and destroyed.
    world.Step(0.0f);
    EXPECT_EQ(journal, (std::vector<std::string>{"a.Update", "a.LateUpdate", "a.OnDisable", "a.OnDestroy"}));
}

TEST(LifecycleOrder, UpdateOrderIsCreationOrder) {
    std::vector<std::string> journal;
    World world;
    // The names are out of alphabetical order, so sorting by name would not pass for creation
    // order.
    for (const char* name : {"c", "a", "b"}) GameObject::Create(name)->AddComponent<Recorder>(&journal);
    world.Step(0.0f);
    // The first frame also holds the Start entries; clearing them leaves one plain round of
    // updates to compare.
    journal.clear();
    world.Step(0.0f);
    EXPECT_EQ(Without(journal, "Late"), (std::vector<std::string>{"c.Update", "a.Update", "b.Update"}));
}

TEST(LifecycleOrder, InactiveObjectWakesOnFirstActivation) {
    std::vector<std::string> journal;
    World world;
    GameObject* parent = GameObject::Create("p");
    // The parent is switched off before the child exists, so the recorder is added to an inactive
    // object and must stay silent.
    parent->SetActive(false);
    GameObject* child = GameObject::Create("c", parent->transform());
    child->AddComponent<Recorder>(&journal);
    world.Step(0.0f);
    EXPECT_TRUE(journal.empty());
    EXPECT_FALSE(child->activeInHierarchy());

    parent->SetActive(true);
    EXPECT_EQ(journal, (std::vector<std::string>{"c.Awake", "c.OnEnable"}));
    // Switched off and on before any frame has run, so Start is still due and comes once in the
    // following step.
    parent->SetActive(false);
    parent->SetActive(true);
    world.Step(0.0f);
    // Awake and Start run once however often the object is switched.
    EXPECT_EQ(Without(journal, "Update"),
              (std::vector<std::string>{"c.Awake", "c.OnEnable", "c.OnDisable", "c.OnEnable", "c.Start"}));
}

TEST(LifecycleOrder, DisabledComponentAwakesButDoesNotStartOrUpdate) {
    std::vector<std::string> journal;
    World world;
    GameObject* go = GameObject::Create("d");
    go->SetActive(false);
    auto* r = go->AddComponent<Recorder>(&journal);
    // Disabled while the object is still inactive, so activation finds the component already off:
    // it gets Awake but no OnEnable.
    r->SetEnabled(false);
    go->SetActive(true);
    world.RunFrames(2);
    EXPECT_EQ(journal, (std::vector<std::string>{"d.Awake"}));
    // Enabling brings what was held back: OnEnable, then Start and the first Update in one step,
    // with no second Awake.
    r->SetEnabled(true);
    world.Step(0.0f);
    EXPECT_EQ(Without(journal, "Late"), (std::vector<std::string>{"d.Awake", "d.OnEnable", "d.Start", "d.Update"}));
}

TEST(LifecycleOrder, ComponentAddedDuringUpdateStartsNextFrame) {
    std::vector<std::string> journal;
    World world;
    struct Spawner : Behaviour {
        std::vector<std::string>* journal;
        bool spawned = false;
        void Update() override {
            // Spawns once only; a second object would add its own entries to the journal compared
            // after the next frame.
            if (spawned) return;
            spawned = true;
            GameObject::Create("late")->AddComponent<Recorder>(journal);
        }
    };
    GameObject::Create("s")->AddComponent<Spawner>()->journal = &journal;
    world.Step(0.0f);
    // Not started yet, so no LateUpdate in the frame it was made.
    EXPECT_EQ(journal, (std::vector<std::string>{"late.Awake", "late.OnEnable"}));
    journal.clear();
    world.Step(0.0f);
    EXPECT_EQ(Without(journal, "Late"), (std::vector<std::string>{"late.Start", "late.Update"}));
}

TEST(LifecycleOrder, ExceptionInCallbackIsLoggedAndFrameGoesOn) {
    std::vector<std::string> journal;
    World world;
    coretest::LogCapture log;
    struct Thrower : Behaviour {
        void Update() override { throw std::runtime_error("boom"); }
    };
    // Created before the recorder, so the exception is thrown before "after" has had its turn in
    // the frame.
    GameObject::Create("t")->AddComponent<Thrower>();
    GameObject::Create("after")->AddComponent<Recorder>(&journal);
    world.RunFrames(2);
    EXPECT_TRUE(log.Contains("boom"));
    EXPECT_NE(std::find(journal.begin(), journal.end(), "after.Update"), journal.end());
}
