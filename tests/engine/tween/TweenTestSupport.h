#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/tween/Tweens.h"

namespace tweentest {

// A float that tweens read and write, and a journal of the callbacks they fire.
struct Box {
    float value = 0.0f;
    std::vector<std::string> journal;

    engine::Tween To(float endValue, float seconds, engine::Ease ease = engine::Ease::Linear) {
        return engine::Tweens::To([this] { return value; }, [this](float v) { value = v; }, endValue, seconds).SetEase(ease);
    }
    [[nodiscard]] std::function<void()> Note(std::string what) {
        return [this, what] { journal.push_back(what); };
    }
    // Records every callback of `tween` under `name`.
    engine::Tween Journal(engine::Tween tween, const std::string& name) {
        return tween.OnStart(Note(name + ".start"))
            .OnUpdate(Note(name + ".update"))
            .OnComplete(Note(name + ".complete"))
            .OnKill(Note(name + ".kill"));
    }
    [[nodiscard]] int Count(const std::string& entry) const {
        int n = 0;
        for (const std::string& e : journal) n += e == entry ? 1 : 0;
        return n;
    }
};

} // namespace tweentest
