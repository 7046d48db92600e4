/*
 * Shared pieces for the animation tests: a fixture that builds clips, controllers and events in
 * code, short helpers for curves, and a component that logs the operations an animator calls. A
 * test puts EventLog on the animated object, names the operations to listen for, runs the world or
 * the animator, and then reads the calls back.
 */
#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <limits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Behaviour.h"
#include "engine/core/CoreTestSupport.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/math/AnimationCurve.h"

namespace animtest {

// Records which operations animation events called, in order, and on which frame.
class EventLog : public engine::Behaviour {
public:
    struct Call {
        std::string operation;
        // Time::frameCount() at the moment of the call, so a test can subtract two frames to get a
        // delay.
        std::int64_t frame;
    };

    // Only operations named here are logged. The callback keeps its own copy of the name but
    // points back at this component, which must still exist when an event fires.
    void Listen(const std::string& operation) {
        RegisterOperation(operation, [this, operation] { calls.push_back({operation, engine::Time::frameCount()}); });
    }
    [[nodiscard]] int Count(const std::string& operation) const {
        int n = 0;
        for (const Call& c : calls) n += c.operation == operation ? 1 : 0;
        return n;
    }
    [[nodiscard]] std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const Call& c : calls) names.push_back(c.operation);
        return names;
    }

    std::vector<Call> calls;
};

inline engine::AnimationCurve Line(float t0, float v0, float t1, float v1) { return engine::AnimationCurve::Linear(t0, v0, t1, v1); }

// Holds each value until the next key.
inline engine::AnimationCurve Steps(std::initializer_list<std::pair<float, float>> keys) {
    // An infinite tangent on both sides marks a key as a step; a finite slope would ramp between
    // the values.
    constexpr float step = std::numeric_limits<float>::infinity();
    engine::AnimationCurve curve;
    for (const auto& [time, value] : keys) curve.AddKey(engine::Keyframe{time, value, step, step});
    return curve;
}

// A world, and clips and controllers that live as long as the test.
class AnimTest : public testing::Test {
protected:
    engine::AnimationClip& Clip(std::string name, float length, engine::WrapMode wrap = engine::WrapMode::Default) {
        auto clip = std::make_unique<engine::AnimationClip>();
        clip->SetName(std::move(name));
        clip->length = length;
        clip->wrapMode = wrap;
        // Taken before the move. Only the pointer moves into the list, so the reference stays good
        // as the list grows.
        engine::AnimationClip& ref = *clip;
        assets_.push_back(std::move(clip));
        return ref;
    }

    engine::AnimatorController& Controller() {
        auto controller = std::make_unique<engine::AnimatorController>();
        controller->SetName("controller");
        engine::AnimatorController& ref = *controller;
        assets_.push_back(std::move(controller));
        return ref;
    }

    static engine::AnimationEvent Event(float time, std::string operation) {
        engine::AnimationEvent e;
        e.time = time;
        e.functionName = std::move(operation);
        return e;
    }

    engine::World world;
    coretest::LogCapture log;

private:
    std::vector<std::unique_ptr<engine::Asset>> assets_;
};

} // namespace animtest
