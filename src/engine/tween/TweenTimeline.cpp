/*
 * Moves one record through time and fires the callbacks it passes on the way. Step and CompleteNow
 * work out a position, Begin does the one-time start, and Goto applies the position and detects
 * the end. A tweener turns its position into eased progress for its plugin; a sequence sweeps its
 * timeline over its entries and moves nested tweens through the same Begin and Goto. User code can
 * kill the record at many points, so the bool results mean "still alive" and callers stop on
 * false.
 */
#include "engine/base/GuardedCall.h"
#include "engine/tween/TweenTimeline.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <exception>
#include <string>
#include <utility>

#include "engine/base/Log.h"
#include "engine/math/Mathf.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenRecord.h"

namespace engine::detail {
namespace {

struct LoopPoint {
    int loop = 0;
    double local = 0.0; // seconds into that loop
};

// Finds the loop a position falls in. With 2 s loops, position 5 is loop 2 at 1 s.
LoopPoint Split(const TweenRecord& record, double position) {
    const int loops = record.EffectiveLoops();
    // Without length there is nothing to divide by, so the record stands in its last loop: 3 loops
    // give loop 2.
    if (record.duration <= 0.0f) return {std::max(loops, 1) - 1, 0.0};
    const double duration = record.duration;
    // The very end belongs to the last loop: three loops of 2 s at position 6 give loop 2 at 2 s,
    // not loop 3 at 0, which would show the start value.
    if (loops > 0 && position >= duration * loops) return {loops - 1, duration};
    // The cap keeps the cast to int in range when an endless tween has run for a huge number of
    // loops.
    const double whole = std::min(std::floor(position / duration), static_cast<double>(INT_MAX - 1));
    return {static_cast<int>(whole), std::clamp(position - whole * duration, 0.0, duration)};
}

// Linear progress 0..1 through the loop, mirrored on the backward loops of a yoyo.
float Progress(const TweenRecord& record, LoopPoint point) {
    // A tween of no length counts as fully played.
    float t = record.duration > 0.0f ? static_cast<float>(point.local / record.duration) : 1.0f;
    // Loop 1 of a yoyo a quarter of the way in gives 0.75, and at its end 0, so two loops finish
    // at the start value.
    if (record.loopType == LoopType::Yoyo && point.loop % 2 == 1) t = 1.0f - t;
    return t;
}

float EaseOf(const TweenRecord& record, float t) {
    return record.easeCurve ? Easing::Evaluate(*record.easeCurve, t) : Easing::Evaluate(record.ease, t, record.overshoot);
}

// Where the sequence's (eased) timeline stands at `local` seconds into loop `loop`.
double TimelineAt(const TweenRecord& sequence, int loop, double local) {
    const double duration = sequence.duration;
    if (duration <= 0.0) return 0.0;
    const bool backward = sequence.loopType == LoopType::Yoyo && loop % 2 == 1;
    // With a 2 s yoyo, 0.5 s into loop 1 the timeline stands at 1.5 s.
    const double mirrored = backward ? duration - local : local;
    // Unshaped timelines skip the float round trip, so entries fall exactly at their times.
    if (!sequence.easeCurve && sequence.ease == Ease::Linear) return mirrored;
    const float t = static_cast<float>(mirrored / duration);
    // The clamp keeps an overshooting ease inside the timeline: an eased 1.1 stands at the end,
    // not past it.
    return static_cast<double>(Mathf::Clamp01(EaseOf(sequence, t))) * duration;
}

} // namespace

// Runs plugin code. An exception drops the record without OnKill and gives false; false also comes
// back when the call itself led to the record being killed.
template <class Call>
bool TweenTimeline::Guard(TweenRecord& record, Call&& call, const char* what) {
    try {
        call();
        return Alive(record);
    } catch (const std::exception& e) {
        Debug::LogException(std::string("Tween: stopped after its getter or setter threw while ") + what + ": " + e.what());
    } catch (...) {
        Debug::LogException(std::string("Tween: stopped after its getter or setter threw while ") + what);
    }
    manager_.Drop(record);
    return false;
}

void TweenTimeline::Step(TweenRecord& record, double deltaSeconds) {
    if (record.completed) return;
    double remaining = deltaSeconds;
    if (record.delayElapsed < record.delay) {
        record.delayElapsed += deltaSeconds;
        if (record.delayElapsed < record.delay) return;
        // Time beyond the delay isn't lost: a delay of 0.75 s with 0.5 s waited and a step of 0.5
        // s leaves 0.25 s to play.
        remaining = record.delayElapsed - record.delay;
        record.delayElapsed = record.delay;
    } else if (record.started && deltaSeconds <= 0.0) {
        return; // a stopped clock moves nothing, so values other code sets meanwhile stay
    }
    if (!Begin(record, true)) return;
    Goto(record, record.position + remaining, true);
}

void TweenTimeline::CompleteNow(TweenRecord& record) {
    if (record.completed) return;
    // Skips what is left of the delay. Begin still runs, so a tween completed early reads its
    // start value and fires OnStart before it jumps.
    record.delayElapsed = record.delay;
    if (!Begin(record, true)) return;
    Goto(record, record.FullDuration(), true);
}

bool TweenTimeline::Begin(TweenRecord& record, bool fire) {
    if (record.started) return true;
    // Set before any user code runs, so the start isn't repeated, and a sequence refuses new
    // entries from its own OnStart.
    record.started = true;
    if (record.plugin) {
        ITweenPlugin& plugin = *record.plugin;
        const bool relative = record.relative && !record.isFrom;
        if (!Guard(record, [&plugin, relative] { plugin.Startup(relative); }, "reading its start value")) return false;
    }
    return fire ? Fire(record, record.onStart, "OnStart") : Alive(record);
}

bool TweenTimeline::Goto(TweenRecord& record, double position, bool fire) {
    // Infinite for an endless tween, so its position stays below it and the completion part is
    // never reached.
    const double full = record.FullDuration();
    record.position = std::clamp(position, 0.0, full);
    const bool applied = record.kind == TweenKind::Tweener ? ApplyTweener(record, record.position)
                                                           : ApplySequence(record, record.position, fire);
    if (!applied) return false;
    if (fire && !Fire(record, record.onUpdate, "OnUpdate")) return false;
    if (record.position < full) {
        // Clearing the flag lets OnComplete fire again when the end is reached anew.
        record.completed = false; // a yoyo or restart of the sequence around it took it back
        return true;
    }
    // Already at the end before this call, so OnComplete must not fire twice.
    if (record.completed) return true;
    record.completed = true;
    return !fire || Fire(record, record.onComplete, "OnComplete");
}

bool TweenTimeline::ApplyTweener(TweenRecord& record, double position) {
    if (!record.plugin) return true;
    const LoopPoint point = Split(record, position);
    const float linear = Progress(record, point);
    // Incremental loops pass the count of finished loops: in the second loop that is 1, one whole
    // change to add on top.
    const TweenProgress progress{EaseOf(record, linear), linear,
                                 record.loopType == LoopType::Incremental ? point.loop : 0};
    ITweenPlugin& plugin = *record.plugin;
    return Guard(record, [&plugin, &progress] { plugin.Apply(progress); }, "writing its value");
}

bool TweenTimeline::ApplySequence(TweenRecord& sequence, double position, bool fire) {
    const LoopPoint target = Split(sequence, position);
    // Plays every loop in between to its end before entering the next, so a long step from loop 0
    // to loop 2 still fires the callbacks of loops 0 and 1.
    while (sequence.loop < target.loop) {
        if (!Sweep(sequence, TimelineAt(sequence, sequence.loop, sequence.duration), fire)) return false;
        EnterLoop(sequence, sequence.loop + 1, true);
    }
    // The way back, needed when an outer sequence rewinds this one: each loop is unwound to its
    // beginning first.
    while (sequence.loop > target.loop) {
        if (!Sweep(sequence, TimelineAt(sequence, sequence.loop, 0.0), fire)) return false;
        EnterLoop(sequence, sequence.loop - 1, false);
    }
    return Sweep(sequence, TimelineAt(sequence, target.loop, target.local), fire) && Alive(sequence);
}

void TweenTimeline::EnterLoop(TweenRecord& sequence, int loop, bool forward) {
    sequence.loop = loop;
    if (sequence.loopType == LoopType::Yoyo) return; // it turns round where it stands
    // Restart (and incremental, which a sequence runs as restart): the timeline jumps to the
    // other end, taking every nested tween with it without firing anything on the way.
    if (forward) {
        // Starting from infinity makes the backward sweep visit each started child and put it at
        // its start. The timeline is then before 0, so a callback at 0 fires again in the new
        // loop.
        sequence.timeline = TweenRecord::AfterEnd;
        Sweep(sequence, TweenRecord::BeforeStart, false);
    } else {
        sequence.timeline = TweenRecord::BeforeStart;
        Sweep(sequence, sequence.duration, false);
        // Set past the end so that a callback lying exactly at the duration counts as passed on
        // the way back.
        sequence.timeline = TweenRecord::AfterEnd;
    }
}

bool TweenTimeline::Sweep(TweenRecord& sequence, double to, bool fire) {
    const double from = sequence.timeline;
    // Stored before the sweep, because the entries' callbacks run inside it.
    sequence.timeline = to;
    return to >= from ? SweepForward(sequence, from, to, fire) : SweepBackward(sequence, from, to, fire);
}

bool TweenTimeline::SweepForward(TweenRecord& sequence, double from, double to, bool fire) {
    // The references hold although callbacks run in this loop: CanBuild refuses new entries once
    // the sequence has started.
    for (SequenceEntry& entry : sequence.entries) {
        if (entry.childSlot == 0) {
            // The range leaves out `from` and includes `to`, so a callback at 1.5 fires in the
            // step from 1 to 1.5 and not again in the next one.
            const bool passed = entry.start > from && entry.start <= to;
            if (passed && fire && !Fire(sequence, entry.callback, "a sequence callback")) return false;
            continue;
        }
        // Skips children not reached yet and those already at their end, so a finished tween
        // doesn't overwrite a later one on the same value.
        if (entry.start > to || entry.start + entry.length <= from) continue;
        TweenRecord* child = manager_.Find(entry.childSlot, entry.childSerial);
        if (child == nullptr || child->killed) continue;
        MoveChild(*child, to - entry.start, entry.length, fire);
        if (!Alive(sequence)) return false;
    }
    return true;
}

bool TweenTimeline::SweepBackward(TweenRecord& sequence, double from, double to, bool fire) {
    // Last entry first: where several tweens animate one value, the earliest writes last and
    // leaves its start value.
    for (auto it = sequence.entries.rbegin(); it != sequence.entries.rend(); ++it) {
        SequenceEntry& entry = *it;
        if (entry.childSlot == 0) {
            // Mirrors the forward range: `to` is included and `from` left out.
            const bool passed = entry.start >= to && entry.start < from;
            if (passed && fire && !Fire(sequence, entry.callback, "a sequence callback")) return false;
            continue;
        }
        if (entry.start >= from || entry.start + entry.length < to) continue;
        TweenRecord* child = manager_.Find(entry.childSlot, entry.childSerial);
        // A child that never started has read no start value, so there is nothing to take back.
        if (child == nullptr || child->killed || !child->started) continue;
        MoveChild(*child, to - entry.start, entry.length, fire);
        if (!Alive(sequence)) return false;
    }
    return true;
}

void TweenTimeline::MoveChild(TweenRecord& child, double local, double length, bool fire) {
    if (!manager_.TargetsAlive(child)) {
        manager_.Drop(child); // the rest of the sequence plays on without it
        return;
    }
    // Removes the child's own delay: for an entry at 2 with 0.5 s of delay, timeline 3 is local 1
    // and position 0.5. The clamp also turns the infinite ends into 0 or the full length.
    const double position = std::clamp(local, 0.0, length) - child.delay;
    if (position < 0.0 && !child.started) return; // still within its delay
    if (!Begin(child, fire)) return;
    // A started child taken back into its delay is held at position 0, which restores its start
    // value.
    Goto(child, std::max(position, 0.0), fire);
}

bool TweenTimeline::Fire(TweenRecord& record, std::function<void()>& callback, const char* what) {
    if (callback) {
        // Moved out for the call, so a callback that sets a new one doesn't destroy itself.
        std::function<void()> call = std::move(callback);
        callback = nullptr;
        GuardedCall([what] { return std::string("Tween: ") + what; }, call);
        // Put back so the callback can fire again on later steps or loops, unless the call set a
        // new one.
        if (!callback) callback = std::move(call);
    }
    return Alive(record);
}

// Checks the enclosing sequences as well, so a nested tween stops as soon as one around it has
// been killed.
bool TweenTimeline::Alive(const TweenRecord& record) const {
    for (const TweenRecord* at = &record; at != nullptr; at = manager_.AtSlot(at->parentSlot)) {
        if (at->killed) return false;
    }
    return true;
}

} // namespace engine::detail
