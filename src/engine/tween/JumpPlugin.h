#pragma once
#include <functional>

#include "engine/math/Vector3.h"
#include "engine/tween/TweenPlugin.h"

namespace engine::detail {

// Moves a position to an end point in `jumps` hops, each a parabola `power` units high above
// the straight line. The line follows the ease; the hops follow time, so they stay ballistic.
class JumpPlugin final : public ITweenPlugin {
public:
    using Getter = std::function<Vector3()>;
    using Setter = std::function<void(Vector3)>;

    JumpPlugin(Getter getter, Setter setter, Vector3 endValue, float power, int jumps);

    void Startup(bool relative) override;
    void Apply(const TweenProgress& progress) override;

private:
    Getter getter_;
    Setter setter_;
    Vector3 start_;
    Vector3 end_;
    float power_;
    int jumps_;
};

} // namespace engine::detail
