/*
 * Checks how contact dispatch copes when a listener destroys an object, disables another listener
 * or throws in the middle of it. A ball dropped on the ground carries a Wrecker that acts on
 * contact, while journals on the ball and the ground record which callbacks still arrive. The
 * order of components matters: the wrecker comes before the ball's journal, so its action falls
 * before the journal's turn.
 */
#include <algorithm>
#include <stdexcept>

#include "PhysicsTestSupport.h"
#include "engine/physics/Physics.h"
#include "../core/CoreTestSupport.h"

using namespace engine;
using namespace physicstest;

namespace {

int Count(const std::vector<std::string>& journal, const std::string& line) {
    return static_cast<int>(std::count(journal.begin(), journal.end(), line));
}

// Destroys, at its first contact, what it was told to.
class Wrecker : public Behaviour {
public:
    enum class Mode { DestroySelf, DestroyOtherNow, DisableSibling, Throw };
    explicit Wrecker(Mode mode) : mode_(mode) {}
    void OnCollisionEnter(const Collision& collision) override {
        switch (mode_) {
        // Deferred, so the ball is still alive for the listeners that follow in this dispatch.
        case Mode::DestroySelf: Object::Destroy(gameObject()); break;
        // Takes effect inside the callback, while the dispatch for this very pair is still under
        // way.
        case Mode::DestroyOtherNow: World::Current()->DestroyImmediate(collision.gameObject()); break;
        case Mode::DisableSibling: sibling->SetEnabled(false); break;
        case Mode::Throw: throw std::runtime_error("boom");
        }
    }
    // Read in DisableSibling mode alone; it must be set before the first contact.
    Ref<Behaviour> sibling;

private:
    Mode mode_;
};

} // namespace

class DestroyInCallback : public PhysicsTest {
protected:
    // A ball just above the ground, both journalled; the ball's wrecker is added first.
    GameObject* Scene(Wrecker::Mode mode) {
        ground = MakeGround();
        // Starts clear of the ground, so the contact comes during stepping and a test can still
        // finish its set-up after this returns.
        GameObject* ball = MakeSphere("Ball", Vector3(0.0f, 0.55f, 0.0f));
        AddBody(ball);
        wrecker = ball->AddComponent<Wrecker>(mode);
        ball->AddComponent<ContactJournal>(&journal);
        ground->AddComponent<ContactJournal>(&journal);
        return ball;
    }
    std::vector<std::string> journal;
    GameObject* ground = nullptr;
    Wrecker* wrecker = nullptr;
};

TEST_F(DestroyInCallback, DestroyingItselfFinishesTheDispatchAndEndsThePair) {
    // The reference turns false once its object is destroyed, which makes it usable as the stop
    // condition below.
    const Ref<GameObject> ball(Scene(Wrecker::Mode::DestroySelf));
    world.RunUntil([&] { return !ball; }, 50, kStep);
    ASSERT_FALSE(ball);
    EXPECT_EQ(Count(journal, "Ball.OnCollisionEnter(Ground)"), 1) << "destroy waits for the end of the frame";
    EXPECT_EQ(Count(journal, "Ground.OnCollisionEnter(Ball)"), 1);
    // Gives a late exit callback the chance to show up.
    Steps(3);
    EXPECT_EQ(Count(journal, "Ground.OnCollisionExit(Ball)"), 0) << "nobody is left to exit";
    // Spans y from 0.3 to 0.7, above the ground, so a hit could come just from a leftover ball
    // collider.
    EXPECT_FALSE(Physics::CheckSphere(Vector3(0.0f, 0.5f, 0.0f), 0.2f));
}

TEST_F(DestroyInCallback, DestroyingTheOtherAtOnceSilencesIt) {
    const Ref<GameObject> ball(Scene(Wrecker::Mode::DestroyOtherNow));
    const Ref<GameObject> groundRef(ground);
    world.RunUntil([&] { return !groundRef; }, 50, kStep);
    ASSERT_FALSE(groundRef);
    EXPECT_EQ(Count(journal, "Ball.OnCollisionEnter(Ground)"), 0) << "the other collider is gone before the journal's turn";
    Steps(20);
    EXPECT_EQ(Count(journal, "Ground.OnCollisionExit(Ball)"), 0);
    EXPECT_LT(ball->transform()->position().y, 0.0f) << "with the ground gone the ball falls";
}

TEST_F(DestroyInCallback, AListenerDisabledMidDispatchHearsNothing) {
    Scene(Wrecker::Mode::DisableSibling);
    wrecker->sibling = wrecker->gameObject()->GetComponent<ContactJournal>();
    // Waiting for the ground's entry proves that the dispatch took place; without it the zero
    // below would mean nothing.
    world.RunUntil([&] { return Count(journal, "Ground.OnCollisionEnter(Ball)") > 0; }, 50, kStep);
    EXPECT_EQ(Count(journal, "Ball.OnCollisionEnter(Ground)"), 0);
}

TEST_F(DestroyInCallback, AThrowingListenerIsLoggedAndTheRestAreTold) {
    // Must exist before the run, or the message would be missed.
    coretest::LogCapture log;
    Scene(Wrecker::Mode::Throw);
    world.RunUntil([&] { return Count(journal, "Ground.OnCollisionEnter(Ball)") > 0; }, 50, kStep);
    EXPECT_EQ(Count(journal, "Ball.OnCollisionEnter(Ground)"), 1);
    EXPECT_TRUE(log.Contains("OnCollisionEnter of 'Ball' threw: boom"));
}
