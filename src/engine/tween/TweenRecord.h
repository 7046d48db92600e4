#pragma once
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/AnimationCurve.h"
#include "engine/tween/Easing.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenPlugin.h"

namespace engine::detail {

enum class TweenKind : std::uint8_t { Tweener, Sequence };

// One item on a sequence's timeline: a nested tween or a callback.
struct SequenceEntry {
    double start = 0.0;          // seconds from the start of one loop of the sequence
    double length = 0.0;         // the nested tween's delay plus all its loops; 0 for a callback
    std::uint32_t childSlot = 0; // 0 for a callback
    std::uint64_t childSerial = 0;
    std::function<void()> callback;
};

// Everything the tween manager keeps about one tween or sequence. Handles find it by slot and
// serial; a sequence's nested tweens are records of their own that name it as their parent.
struct TweenRecord {
    static constexpr double BeforeStart = -std::numeric_limits<double>::infinity();
    static constexpr double AfterEnd = std::numeric_limits<double>::infinity();

    std::uint64_t serial = 0;
    std::uint32_t slot = 0;
    std::uint32_t parentSlot = 0; // the sequence this one is nested in; 0 at the top level
    TweenKind kind = TweenKind::Tweener;

    // Settings
    float duration = 0.0f; // seconds of one loop
    float delay = 0.0f;    // seconds before the first loop
    int loops = 1;         // -1 = endless
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::OutQuad;
    float overshoot = Easing::DefaultOvershoot;
    std::unique_ptr<AnimationCurve> easeCurve; // replaces `ease` when set
    bool unscaled = false;
    bool relative = false;
    bool isFrom = false;
    ObjectHandle target;
    ObjectHandle link;

    std::function<void()> onStart;
    std::function<void()> onUpdate;
    std::function<void()> onComplete;
    std::function<void()> onKill;

    std::unique_ptr<ITweenPlugin> plugin; // tweeners
    std::vector<SequenceEntry> entries;   // sequences: ordered by start, then by insertion
    double lastTweenStart = 0.0;          // sequences: where Join puts the next tween

    // State
    double delayElapsed = 0.0;
    double position = 0.0;       // seconds played after the delay, all loops together
    int loop = 0;                // sequences: the loop their timeline stands in
    double timeline = BeforeStart; // sequences: the last point of the timeline applied
    bool playing = true;
    bool started = false;
    bool completed = false;
    bool killed = false;
    bool busy = false;            // top level: being stepped or completed right now
    bool completeRequested = false; // Complete called from inside its own callbacks

    [[nodiscard]] bool IsEndless() const { return loops < 0 && duration > 0.0f; }
    // Loops that actually run: an endless tween of no length can't repeat, so it runs once.
    [[nodiscard]] int EffectiveLoops() const { return loops < 0 ? (duration > 0.0f ? -1 : 1) : loops; }
    [[nodiscard]] double FullDuration() const {
        return IsEndless() ? AfterEnd : static_cast<double>(duration) * EffectiveLoops();
    }
};

} // namespace engine::detail
