#pragma once
#include <functional>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/tween/TweenPlugin.h"

namespace engine::detail {

// Turns a rotation to Euler angles (degrees) by interpolating the angles. By default each angle
// takes its shorter way round, so no axis turns more than 180 degrees; `beyond360` keeps the
// full difference so (0, 720, 0) spins twice. Relative turns always keep the full amount.
class EulerPlugin final : public ITweenPlugin {
public:
    using Getter = std::function<Quaternion()>;
    using Setter = std::function<void(Quaternion)>;

    EulerPlugin(Getter getter, Setter setter, Vector3 endEuler, bool beyond360);

    void Startup(bool relative) override;
    void Apply(const TweenProgress& progress) override;
    bool MakeFrom(bool relative) override;

private:
    [[nodiscard]] Vector3 ChangeTo(Vector3 from, Vector3 to) const;

    Getter getter_;
    Setter setter_;
    Vector3 endEuler_;
    Vector3 start_;
    Vector3 change_;
    bool beyond360_;
    bool isFrom_ = false;
};

} // namespace engine::detail
