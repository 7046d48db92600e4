#include "engine/anim/ClipTiming.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/anim/AnimationClip.h"

namespace engine {
namespace {

// A tiny looping clip under a long frame would otherwise wrap without end; past this many loops
// in one step the rest are skipped (their events and motion are lost, the pose stays right).
constexpr long long kMaxLoopsPerStep = 256;

// One stretch of a playhead step that stays inside one pass through the clip.
struct Span {
    double from;
    double to;
    long long pass; // which pass through the clip (0 the first); PingPong's odd passes run backward
};

double PassLength(float length, WrapMode wrap) { return wrap == WrapMode::PingPong ? 2.0 * length : length; }

// The clip time of `time` within the given pass of a repeating clip.
float TimeInPass(double time, long long pass, float length, WrapMode wrap) {
    const double local = time - static_cast<double>(pass) * length;
    const double clamped = std::clamp(local, 0.0, static_cast<double>(length));
    if (wrap == WrapMode::PingPong && pass % 2 != 0) return static_cast<float>(length - clamped);
    return static_cast<float>(clamped);
}

// Splits a step at the clip's pass boundaries (for PingPong each half is a pass).
std::vector<Span> SplitIntoPasses(double from, double to, float length, WrapMode wrap) {
    if (!IsRepeating(wrap) || length <= 0.0f) return {Span{from, to, 0}};
    std::vector<Span> spans;
    const bool forward = to >= from;
    long long pass = static_cast<long long>(std::floor(from / length));
    if (!forward && from == static_cast<double>(pass) * length) --pass;
    double cursor = from;
    for (long long n = 0; n < kMaxLoopsPerStep; ++n) {
        const double edge = static_cast<double>(forward ? pass + 1 : pass) * length;
        const double end = forward ? std::min(edge, to) : std::max(edge, to);
        spans.push_back(Span{cursor, end, pass});
        if (end == to) break;
        cursor = end;
        pass += forward ? 1 : -1;
    }
    return spans;
}

float ClipTimeAt(double time, long long pass, float length, WrapMode wrap) {
    if (IsRepeating(wrap) && length > 0.0f) return TimeInPass(time, pass, length, wrap);
    return static_cast<float>(std::clamp(time, 0.0, static_cast<double>(length)));
}

// The events one step of a playhead crosses: those inside (from, to] going forward, [to, from)
// going backward, and one exactly at `from` only when asked.
class CrossingCollector {
public:
    CrossingCollector(double from, double to, bool includeFrom) : from_(from), to_(to), includeFrom_(includeFrom) {}

    [[nodiscard]] double Low() const { return std::min(from_, to_); }
    [[nodiscard]] double High() const { return std::max(from_, to_); }

    void Consider(double at, std::size_t event) {
        const bool forward = to_ >= from_;
        const bool crossed = at == from_ ? includeFrom_ : forward ? at > from_ && at <= to_ : at >= to_ && at < from_;
        if (crossed) crossings_.emplace_back(at, event);
    }

    [[nodiscard]] std::vector<std::size_t> InStepOrder() {
        const bool forward = to_ >= from_;
        std::stable_sort(crossings_.begin(), crossings_.end(),
                         [forward](const auto& x, const auto& y) { return forward ? x.first < y.first : x.first > y.first; });
        std::vector<std::size_t> events;
        for (const auto& [at, event] : crossings_) events.push_back(event);
        return events;
    }

private:
    double from_;
    double to_;
    bool includeFrom_;
    std::vector<std::pair<double, std::size_t>> crossings_;
};

// Every pass through a repeating clip puts each event at one playhead time (PingPong's way back
// at a second one), so an event at 0 and one at the end both fire at each wrap.
void CollectRepeating(const AnimationClip& clip, WrapMode wrap, CrossingCollector& crossings) {
    const float length = clip.length;
    const double period = PassLength(length, wrap);
    const long long first = static_cast<long long>(std::floor(crossings.Low() / period)) - 1;
    const long long last = std::min(static_cast<long long>(std::floor(crossings.High() / period)), first + kMaxLoopsPerStep);
    for (long long k = first; k <= last; ++k) {
        const double base = static_cast<double>(k) * period;
        for (std::size_t i = 0; i < clip.events.size(); ++i) {
            const float t = clip.events[i].time;
            crossings.Consider(base + t, i);
            if (wrap == WrapMode::PingPong && t > 0.0f && t < length) crossings.Consider(base + 2.0 * length - t, i);
        }
    }
}

} // namespace

float ClipTiming::SampleTime(double time, float length, WrapMode wrap) {
    if (length <= 0.0f) return 0.0f;
    if (!IsRepeating(wrap)) return static_cast<float>(std::clamp(time, 0.0, static_cast<double>(length)));
    const double passLength = PassLength(length, wrap);
    double inPeriod = std::fmod(time, passLength);
    if (inPeriod < 0.0) inPeriod += passLength;
    if (wrap == WrapMode::PingPong && inPeriod > length) inPeriod = passLength - inPeriod;
    return static_cast<float>(inPeriod);
}

void ClipTiming::CollectEvents(const AnimationClip& clip, double from, double to, WrapMode wrap, bool includeFrom,
                               std::vector<FiredEvent>& out) {
    if (clip.events.empty()) return;
    const float length = clip.length;
    const bool repeating = IsRepeating(wrap) && length > 0.0f;
    if (!repeating) {
        from = std::clamp(from, 0.0, static_cast<double>(length));
        to = std::clamp(to, 0.0, static_cast<double>(length));
    }
    CrossingCollector crossings(from, to, includeFrom);
    if (repeating) {
        CollectRepeating(clip, wrap, crossings);
    } else {
        for (std::size_t i = 0; i < clip.events.size(); ++i) crossings.Consider(clip.events[i].time, i);
    }
    for (const std::size_t event : crossings.InStepOrder()) out.push_back(FiredEvent{clip.events[event], clip.name()});
}

RootMotionDelta ClipTiming::RootMotion(const AnimationClip& clip, double from, double to, WrapMode wrap) {
    RootMotionDelta delta;
    if (!clip.hasRootMotion() || from == to) return delta;
    const RootMotionCurves& root = clip.rootMotion;
    for (const Span& span : SplitIntoPasses(from, to, clip.length, wrap)) {
        const float a = ClipTimeAt(span.from, span.pass, clip.length, wrap);
        const float b = ClipTimeAt(span.to, span.pass, clip.length, wrap);
        const Quaternion startTurn = Quaternion::Inverse(root.RotationAt(a));
        delta.position += delta.rotation * (startTurn * (root.PositionAt(b) - root.PositionAt(a)));
        delta.rotation = (delta.rotation * (startTurn * root.RotationAt(b))).normalized();
    }
    return delta;
}

} // namespace engine
