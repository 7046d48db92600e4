#pragma once

namespace engine::detail {

// Where a tween stands when its value is written.
struct TweenProgress {
    float eased = 0.0f;  // progress after the ease; may leave 0..1 for overshooting eases
    float linear = 0.0f; // progress in time, 0..1 (mirrored on backward yoyo loops)
    int cycle = 0;       // finished loops to add on; 0 unless the loops are incremental
};

// What a tween animates and how: reads the start value and writes values in between.
class ITweenPlugin {
public:
    virtual ~ITweenPlugin() = default;
    // Called once, when the tween starts (after its delay): reads where the value starts.
    virtual void Startup(bool relative) = 0;
    // Writes the value for `progress`. Called on every step the tween moves.
    virtual void Apply(const TweenProgress& progress) = 0;
    // Turns the tween around (see Tween::From) and writes the new start value at once.
    // False when this kind of tween can't run backwards.
    virtual bool MakeFrom(bool /*relative*/) { return false; }
};

} // namespace engine::detail
