#pragma once
#include <functional>
#include <utility>

#include "engine/tween/TweenMath.h"
#include "engine/tween/TweenPlugin.h"

namespace engine::detail {

// Animates one value of type T through a getter and a setter, from the value it has when the
// tween starts to an end value.
template <class T>
class ValuePlugin final : public ITweenPlugin {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(T)>;

    ValuePlugin(Getter getter, Setter setter, T endValue)
        : getter_(std::move(getter)), setter_(std::move(setter)), end_(endValue) {}

    // Computes the end value when the tween starts instead (look-at turns towards a point as
    // seen from where the object is then).
    void SetEndAtStartup(std::function<T()> resolveEnd) { resolveEnd_ = std::move(resolveEnd); }

    void Startup(bool relative) override;
    void Apply(const TweenProgress& progress) override;
    bool MakeFrom(bool relative) override;

private:
    Getter getter_;
    Setter setter_;
    std::function<T()> resolveEnd_;
    T start_{};
    T end_{};
    bool isFrom_ = false; // start and end were fixed by MakeFrom
};

template <class T>
void ValuePlugin<T>::Startup(bool relative) {
    if (isFrom_) return;
    start_ = getter_();
    if (resolveEnd_) end_ = resolveEnd_();
    if (relative) end_ = TweenAdd(start_, end_);
}

template <class T>
void ValuePlugin<T>::Apply(const TweenProgress& progress) {
    setter_(TweenLerp(start_, end_, static_cast<float>(progress.cycle) + progress.eased));
}

template <class T>
bool ValuePlugin<T>::MakeFrom(bool relative) {
    const T current = getter_();
    start_ = relative ? TweenAdd(current, end_) : end_;
    end_ = current;
    isFrom_ = true;
    setter_(start_);
    return true;
}

} // namespace engine::detail
