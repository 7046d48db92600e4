/*
 * Feeds pointer and key events into the input system, directly or through a ScriptedInput, and
 * checks what Input reports after each frame. Queued events take effect at the next World::Step,
 * so a test queues first, steps, and then reads. A script is attached to the same InputSystem and
 * runs its steps in order as the world advances; a listener records the pointer events it
 * produces.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInput.h"

using namespace engine;

TEST(TouchInput, FingerPhasesAcrossFrames) {
    World world;
    auto& input = world.GetSubsystem<InputSystem>();
    // The event waits in the queue, and the Step below turns it into a touch.
    input.QueuePointer({0, PointerAction::Down, {100, 200}});
    world.Step(0.016f);
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    // The first finger also acts as mouse button 0, so code that reads the mouse works with touch.
    EXPECT_TRUE(Input::GetMouseButtonDown(0));

    // No event arrives in this frame, so the finger turns stationary and the button-down edge is
    // gone while the button stays held.
    world.Step(0.016f);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));

    // Two moves in one frame add up to one delta, measured from the last frame's position: 130 -
    // 100 = 30 and 205 - 200 = 5.
    input.QueuePointer({0, PointerAction::Move, {110, 200}});
    input.QueuePointer({0, PointerAction::Move, {130, 205}});
    world.Step(0.016f);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_FLOAT_EQ(Input::GetTouch(0).deltaPosition.x, 30.0f);
    EXPECT_FLOAT_EQ(Input::GetTouch(0).deltaPosition.y, 5.0f);

    input.QueuePointer({0, PointerAction::Up, {130, 205}});
    world.Step(0.016f);
    // A lifted finger can still be read for this one frame, so the end can be noticed; the next
    // Step removes it.
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    world.Step(0.016f);
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST(TouchInput, KeysAreDownForOneFrame) {
    World world;
    auto& input = world.GetSubsystem<InputSystem>();
    input.QueueKey({KeyCode::BackQuote, true});
    world.Step(0.016f);
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::BackQuote));
    EXPECT_TRUE(Input::GetKey(KeyCode::BackQuote));
    // Without a new event the down edge clears, but the key stays held until its release is
    // queued.
    world.Step(0.016f);
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::BackQuote));
    EXPECT_TRUE(Input::GetKey(KeyCode::BackQuote));
    input.QueueKey({KeyCode::BackQuote, false});
    world.Step(0.016f);
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::BackQuote));
    EXPECT_FALSE(Input::GetKey(KeyCode::BackQuote));
}

TEST(TouchInput, ScriptedTimelineTapsAndDrags) {
    World world;
    ScriptedInput script;
    bool ready = false;
    // The conditional tap reads ready by reference each time it is asked, so the test can release
    // it later. The drag has 4 moves, so they land at 25, 50, 75 and 100, and it uses finger 1.
    script.Tap(0.1f, {10, 10}).TapWhen([&] { return ready; }, {50, 50}).Drag(0.5f, {0, 0}, {100, 0}, 0.2f, 4, 1);
    script.Attach(world.GetSubsystem<InputSystem>());

    std::vector<std::string> seen;
    // Records events as kind@x#finger. The cast to int drops decimals, which keeps the expected
    // strings simple.
    world.GetSubsystem<InputSystem>().AddPointerListener([&](const PointerEvent& e) {
        const char* kind = e.action == PointerAction::Down ? "down" : e.action == PointerAction::Up ? "up" : "move";
        seen.push_back(std::string(kind) + "@" + std::to_string(static_cast<int>(e.position.x)) + "#" +
                       std::to_string(e.fingerId));
    });
    world.RunSeconds(1.0f);
    EXPECT_EQ(seen, (std::vector<std::string>{"down@10#0", "up@10#0"})) << "the conditional tap holds the rest back";
    ready = true;
    world.RunSeconds(1.0f);
    EXPECT_TRUE(script.finished());
    // The drag waited behind the tap and still plays all its moves, even though more than its 0.5
    // s had passed.
    EXPECT_EQ(seen, (std::vector<std::string>{"down@10#0", "up@10#0", "down@50#0", "up@50#0", "down@0#1", "move@25#1",
                                              "move@50#1", "move@75#1", "move@100#1", "up@100#1"}));
}

// A scripted player's finger waits for its conditions and goes where the script works out at
// that moment; steps whose conditions already hold fire in the same frame.
TEST(TouchInput, ScriptedFingerGoesWhereTheConditionFindsIt) {
    World world;
    ScriptedInput script;
    int stage = 0;
    float targetX = 0.0f;
    // Positions are functions, called when their step fires. Capturing stage and targetX by
    // reference lets the test change them after the script is attached.
    script.PressWhen([&] { return stage >= 1; }, [] { return Vector2(10, 10); })
        .MoveWhen([&] { return stage >= 2; }, [&] { return Vector2(targetX, 10); })
        .ReleaseWhen([] { return true; }, [&] { return Vector2(targetX, 10); });
    script.Attach(world.GetSubsystem<InputSystem>());
    world.RunSeconds(0.5f);
    EXPECT_EQ(Input::touchCount(), 0) << "nothing before its condition";

    stage = 1;
    world.Step(0.016f);
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    world.RunSeconds(0.2f);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary) << "a scripted press holds until it is released";

    // Must be set before the Step that fires the move, since that is when the position is worked
    // out.
    targetX = 240.0f; // decided after the script was written
    stage = 2;
    world.Step(0.016f);
    ASSERT_EQ(Input::touchCount(), 1);
    // The move and the release both ran in this frame, and the touch shows the final position with
    // the Ended phase taking the place of Moved.
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(240, 10));
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended) << "the release whose condition held came in the same frame";
    EXPECT_TRUE(script.finished());
}

// A player that decides frame by frame gives each frame's events until it stops; the steps after
// it wait for that.
TEST(TouchInput, ScriptedPlayerPlaysUntilItStops) {
    World world;
    ScriptedInput script;
    int frames = 0;
    // Called once a frame; returning true asks for another call. Events added in the call that
    // returns false still count: the fourth call lifts the finger and stops. The second call adds
    // nothing, which is allowed.
    script.PlayWhile([&](std::vector<PointerEvent>& events) {
              ++frames;
              if (frames == 1) events.push_back({0, PointerAction::Down, {5, 5}});
              if (frames == 3) events.push_back({0, PointerAction::Move, {30, 5}});
              if (frames == 4) events.push_back({0, PointerAction::Up, {30, 5}});
              return frames < 4;
          })
        .TapWhen([] { return true; }, {70, 70});
    script.Attach(world.GetSubsystem<InputSystem>());
    std::vector<std::string> seen;
    world.GetSubsystem<InputSystem>().AddPointerListener([&](const PointerEvent& e) {
        const char* kind = e.action == PointerAction::Down ? "down" : e.action == PointerAction::Up ? "up" : "move";
        seen.push_back(std::string(kind) + "@" + std::to_string(static_cast<int>(e.position.x)));
    });
    // Three calls give the press, an empty frame and the move; the release comes with the fourth.
    for (int i = 0; i < 3; ++i) world.Step(0.016f);
    EXPECT_EQ(seen, (std::vector<std::string>{"down@5", "move@30"})) << "the tap waits while the player plays";
    world.RunSeconds(0.2f);
    EXPECT_EQ(frames, 4) << "a player that stopped is not asked again";
    EXPECT_EQ(seen, (std::vector<std::string>{"down@5", "move@30", "up@30", "down@70", "up@70"}));
    EXPECT_TRUE(script.finished());
}
