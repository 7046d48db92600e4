/*
 * Checks which objects hear collision and trigger messages, how often and in what order.
 * ContactJournal writes one text line per message, such as "Ball.OnCollisionEnter(Ground)", and
 * the tests count and order those lines; ImpactProbe keeps the numbers of an impact instead.
 * Bodies are placed or moved, the world is advanced in fixed steps, and the journal is read
 * afterwards. Counts often depend on the exact number of steps run.
 */
#include <algorithm>

#include "PhysicsTestSupport.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"

using namespace engine;
using namespace physicstest;

namespace {

// Whole lines are compared, so the receiver, message and other object must all match.
int Count(const std::vector<std::string>& journal, const std::string& line) {
    return static_cast<int>(std::count(journal.begin(), journal.end(), line));
}

// The position in the journal of the first line, or -1.
int First(const std::vector<std::string>& journal, const std::string& line) {
    const auto it = std::find(journal.begin(), journal.end(), line);
    return it == journal.end() ? -1 : static_cast<int>(it - journal.begin());
}

// Copies the details of a collision out of the message so that a test can read them after
// stepping. A second enter would overwrite the first, so tests stop at the first impact.
class ImpactProbe : public Behaviour {
public:
    void OnCollisionEnter(const Collision& collision) override {
        enterTime = Time::time();
        contacts = collision.contactCount();
        // Relies on an enter message carrying at least one contact point.
        normal = collision.GetContact(0).normal;
        relativeVelocity = collision.relativeVelocity();
        impulse = collision.impulse();
        other = collision.rigidbody();
    }
    // Negative means no collision yet; tests wait for this to reach zero or more.
    float enterTime = -1.0f;
    int contacts = 0;
    Vector3 normal;
    Vector3 relativeVelocity;
    Vector3 impulse;
    // Null both before an impact and when the other side has no rigidbody, so check enterTime
    // first.
    Rigidbody* other = nullptr;
};

} // namespace

class ContactMessages : public PhysicsTest {};

TEST_F(ContactMessages, CollisionEntersStaysWhileAwakeAndExits) {
    std::vector<std::string> journal;
    GameObject* ground = MakeGround();
    ground->AddComponent<ContactJournal>(&journal);
    GameObject* ball = MakeSphere("Ball", Vector3(0.0f, 0.6f, 0.0f));
    AddBody(ball);
    ball->AddComponent<ContactJournal>(&journal);

    // Stopping in the very step of the enter makes the next count exact: five more steps give five
    // stays, and the enter step itself gives none.
    world.RunUntil([&] { return Count(journal, "Ball.OnCollisionEnter(Ground)") > 0; }, 50, kStep);
    Steps(5);
    EXPECT_EQ(Count(journal, "Ball.OnCollisionEnter(Ground)"), 1);
    EXPECT_EQ(Count(journal, "Ground.OnCollisionEnter(Ball)"), 1) << "both objects are told";
    EXPECT_EQ(Count(journal, "Ball.OnCollisionStay(Ground)"), 5);
    // First gives -1 for a missing line, which would pass as earlier; the counts above rule that
    // out.
    EXPECT_LT(First(journal, "Ball.OnCollisionEnter(Ground)"), First(journal, "Ball.OnCollisionStay(Ground)"));

    world.RunUntil([&] { return ball->GetComponent<Rigidbody>()->IsSleeping(); }, 400, kStep);
    // The count is taken once the ball sleeps and must not grow over the next ten steps.
    const auto stays = Count(journal, "Ball.OnCollisionStay(Ground)");
    Steps(10);
    EXPECT_EQ(Count(journal, "Ball.OnCollisionStay(Ground)"), stays) << "a resting pair is quiet";

    // Moving the sleeping ball through its transform must still end the contact. From a height of
    // 5 it can't fall back in one step, so the enter count stays at 1.
    ball->transform()->SetPosition(Vector3(0.0f, 5.0f, 0.0f));
    Steps(1);
    EXPECT_EQ(Count(journal, "Ball.OnCollisionExit(Ground)"), 1);
    EXPECT_EQ(Count(journal, "Ground.OnCollisionExit(Ball)"), 1);
    EXPECT_EQ(Count(journal, "Ball.OnCollisionEnter(Ground)"), 1);
}

TEST_F(ContactMessages, CollisionTellsTheImpactFromEachSide) {
    GameObject* ground = MakeGround();
    auto* groundProbe = ground->AddComponent<ImpactProbe>();
    GameObject* ball = MakeSphere("Ball", Vector3(0.0f, 2.0f, 0.0f));
    Rigidbody* body = AddBody(ball);
    body->SetMass(2.0f);
    auto* ballProbe = ball->AddComponent<ImpactProbe>();
    world.RunUntil([&] { return ballProbe->enterTime >= 0.0f; }, 100, kStep);

    // RunUntil may also end by using up its steps, so the impact is confirmed before its details
    // are read.
    ASSERT_GE(ballProbe->enterTime, 0.0f);
    EXPECT_FLOAT_EQ(ballProbe->enterTime, static_cast<float>(world.time().fixedTime)) << "now is the fixed-step time";
    EXPECT_GT(ballProbe->contacts, 0);
    EXPECT_TRUE(ballProbe->normal == Vector3::up) << "from the ground toward the ball";
    EXPECT_TRUE(groundProbe->normal == Vector3::down);
    // With gravity at 9.81, a fall of 1.5 ends at about 5.4 units per second, so 4 leaves a
    // margin.
    EXPECT_GT(ballProbe->relativeVelocity.y, 4.0f) << "the ground comes up at the falling ball";
    // The two sides see the same impact with opposite signs, for the velocity here and for the
    // impulse below.
    EXPECT_TRUE(groundProbe->relativeVelocity == ballProbe->relativeVelocity * -1.0f);
    EXPECT_GT(ballProbe->impulse.y, 0.0f) << "the ground pushes the ball up";
    EXPECT_TRUE(groundProbe->impulse == ballProbe->impulse * -1.0f);
    EXPECT_EQ(groundProbe->other, body);
    EXPECT_EQ(ballProbe->other, nullptr) << "the ground has no rigidbody";
}

TEST_F(ContactMessages, WhoHearsDependsOnTheBodies) {
    enum Kind { Static, Kinematic, Dynamic };
    struct Case {
        Kind a;
        bool aTrigger;
        Kind b;
        bool bTrigger;
        const char* expected; // what A hears in the first step (B hears the mirror), or "" for nothing
    };
    // Two rules show in the table: a pair with a trigger reports if at least one side has a body,
    // even a kinematic one, while a solid pair needs a dynamic side.
    const Case cases[] = {
        {Static, false, Static, true, ""},
        {Kinematic, false, Static, true, "A.OnTriggerEnter(B)"},
        {Static, false, Kinematic, true, "A.OnTriggerEnter(B)"},
        {Kinematic, true, Kinematic, false, "A.OnTriggerEnter(B)"},
        {Dynamic, false, Static, true, "A.OnTriggerEnter(B)"},
        {Kinematic, false, Static, false, ""},
        {Kinematic, false, Kinematic, false, ""},
        {Dynamic, false, Kinematic, false, "A.OnCollisionEnter(B)"},
        {Dynamic, false, Static, false, "A.OnCollisionEnter(B)"},
        {Dynamic, false, Dynamic, false, "A.OnCollisionEnter(B)"},
    };
    // Builds one side of a pair. Static means no rigidbody at all; the other kinds get one with
    // gravity off, so that nothing but the overlap moves them in the single step.
    const auto make = [](const char* name, Vector3 at, Kind kind, bool trigger, std::vector<std::string>* journal) {
        GameObject* object = MakeBox(name, at);
        object->GetComponent<BoxCollider>()->SetIsTrigger(trigger);
        if (kind != Static) AddBody(object, kind == Kinematic)->SetUseGravity(false);
        object->AddComponent<ContactJournal>(journal);
        return object;
    };
    int index = 0;
    for (const Case& c : cases) {
        std::vector<std::string> journal;
        GameObject* a = make("A", Vector3(0.0f, 0.0f, 0.0f), c.a, c.aTrigger, &journal);
        // The boxes overlap from the start, so the first step already has to report the enter.
        GameObject* b = make("B", Vector3(0.5f, 0.0f, 0.0f), c.b, c.bTrigger, &journal);
        Steps(1);
        const std::string expected = c.expected;
        if (expected.empty()) {
            // The streamed text is evaluated just when the check fails, so front() is never called
            // on an empty journal.
            EXPECT_TRUE(journal.empty()) << "case " << index << " heard " << journal.front();
        } else {
            std::string mirrored = expected;
            // Turns "A.OnTriggerEnter(B)" into "B.OnTriggerEnter(A)". Both replacements keep the
            // length, so the first doesn't shift the position of the second.
            mirrored.replace(mirrored.find("A."), 2, "B.").replace(mirrored.find("(B)"), 3, "(A)");
            EXPECT_EQ(Count(journal, expected), 1) << "case " << index;
            EXPECT_EQ(Count(journal, mirrored), 1) << "case " << index << ": the other side is told too";
            // Exactly two lines, so no stay, exit or message of the other family slipped in.
            EXPECT_EQ(journal.size(), 2u) << "case " << index;
        }
        // The journals point at the vector of this round, so both objects must be gone before it
        // is. It also keeps them out of the next case.
        world.DestroyImmediate(a);
        world.DestroyImmediate(b);
        ++index;
    }
}

TEST_F(ContactMessages, TriggerEntersStaysAndExitsOnBothSides) {
    std::vector<std::string> journal;
    GameObject* zone = MakeBox("Zone", Vector3(0.0f, 0.0f, 5.0f), Vector3(2.0f, 2.0f, 2.0f));
    zone->GetComponent<BoxCollider>()->SetIsTrigger(true);
    zone->AddComponent<ContactJournal>(&journal);
    GameObject* cart = MakeSphere("Cart", Vector3::zero, 0.25f);
    Rigidbody* body = AddBody(cart, true);
    cart->AddComponent<ContactJournal>(&journal);

    for (int i = 1; i <= 50; ++i) {
        // The target is computed from i instead of being added up, so rounding errors don't pile
        // up over the 50 steps.
        body->MovePosition(Vector3(0.0f, 0.0f, 0.2f * static_cast<float>(i)));
        Steps(1);
    }
    EXPECT_NEAR(cart->transform()->position().z, 10.0f, 1e-4f) << "the kinematic body went where it was moved";
    for (const std::string side : {"Zone", "Cart"}) {
        const std::string other = side == "Zone" ? "(Cart)" : "(Zone)";
        EXPECT_EQ(Count(journal, side + ".OnTriggerEnter" + other), 1) << side;
        EXPECT_EQ(Count(journal, side + ".OnTriggerExit" + other), 1) << side;
        // Overlapping from z = 3.75 to z = 6.25: 12 or 13 steps of 0.2 m, the first an enter.
        EXPECT_NEAR(Count(journal, side + ".OnTriggerStay" + other), 12, 1) << side;
        // These order checks need the counts above, since a missing line would give -1 and look
        // early.
        EXPECT_LT(First(journal, side + ".OnTriggerEnter" + other), First(journal, side + ".OnTriggerStay" + other));
        EXPECT_LT(First(journal, side + ".OnTriggerStay" + other), First(journal, side + ".OnTriggerExit" + other));
    }
}

TEST_F(ContactMessages, ChildCollidersReportToTheirObjectAndTheBodysObject) {
    std::vector<std::string> journal;
    MakeGround();
    GameObject* tank = GameObject::Create("Tank");
    tank->transform()->SetPosition(Vector3(0.0f, 0.6f, 0.0f));
    // The body sits on the parent, which has no collider of its own; the box on the child is what
    // touches the ground.
    AddBody(tank);
    tank->AddComponent<ContactJournal>(&journal);
    GameObject* track = MakeBox("Track", Vector3(0.0f, 0.6f, 0.0f));
    track->transform()->SetParent(tank->transform());
    track->AddComponent<ContactJournal>(&journal);
    world.RunUntil([&] { return !journal.empty(); }, 50, kStep);
    // The run stops at the first message, so both objects must have been told within that same
    // step, each under its own name.
    EXPECT_EQ(Count(journal, "Track.OnCollisionEnter(Ground)"), 1);
    EXPECT_EQ(Count(journal, "Tank.OnCollisionEnter(Ground)"), 1);
}

TEST_F(ContactMessages, ATriggerMadeSolidHoldsWhatFalls) {
    std::vector<std::string> journal;
    // Centred at -0.5 and 1 high, the floor has its top at y = 0.
    GameObject* floor = MakeBox("Floor", Vector3(0.0f, -0.5f, 0.0f), Vector3(4.0f, 1.0f, 4.0f));
    auto* box = floor->GetComponent<BoxCollider>();
    box->SetIsTrigger(true);
    floor->AddComponent<ContactJournal>(&journal);
    GameObject* ball = MakeSphere("Ball", Vector3(0.0f, 0.6f, 0.0f));
    AddBody(ball);
    Steps(10);
    EXPECT_EQ(Count(journal, "Floor.OnTriggerEnter(Ball)"), 1);
    // 0.5 is where the ball would rest on a solid floor, so being lower means it sank in.
    EXPECT_LT(ball->transform()->position().y, 0.5f) << "a trigger holds nothing";

    ball->transform()->SetPosition(Vector3(0.0f, 1.0f, 0.0f));
    // Switched while the trigger pair may still be tracked: the old pair has to end with one exit,
    // and the solid contact starts afresh with its own enter.
    box->SetIsTrigger(false);
    Steps(40);
    EXPECT_NEAR(ball->transform()->position().y, 0.5f, 0.02f);
    EXPECT_EQ(Count(journal, "Floor.OnTriggerExit(Ball)"), 1);
    EXPECT_EQ(Count(journal, "Floor.OnCollisionEnter(Ball)"), 1);
}
