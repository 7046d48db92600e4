#pragma once
#include <functional>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/tween/TweenPlugin.h"

namespace engine::detail {

// Shakes a vector around where it started: it jumps between random offsets, each roughly
// opposite the one before, and comes back to the start at the end. The offsets are drawn from
// the engine's global random generator when the shake starts, so a seeded run repeats.
class ShakePlugin final : public ITweenPlugin {
public:
    using Getter = std::function<Vector3()>;
    using Setter = std::function<void(Vector3)>;

    // `strength` is the largest offset on each axis; `vibrato` offsets per second (at least
    // two in all); `randomness` 0..180 degrees is how far each offset may turn away from the
    // exact opposite of the one before; with `fadeOut` the offsets shrink to nothing.
    ShakePlugin(Getter getter, Setter setter, Vector3 strength, float duration, int vibrato, float randomness,
                bool fadeOut);

    void Startup(bool relative) override;
    void Apply(const TweenProgress& progress) override;

private:
    void DrawOffsets();

    Getter getter_;
    Setter setter_;
    Vector3 strength_;
    Vector3 start_;
    std::vector<Vector3> offsets_; // the last one is zero: back at the start
    int count_;
    float randomness_;
    bool fadeOut_;
};

} // namespace engine::detail
