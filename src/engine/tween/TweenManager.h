#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Subsystem.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"

namespace engine {

namespace detail {
class ITweenPlugin;
class TweenTimeline;
struct TweenRecord;
} // namespace detail

// Owns and runs every tween of one world. It steps them in the world's tween phase (after
// updates, invokes and routines, before animation), each on the scaled or the unscaled frame
// delta, in the order they were made. Tweens made during the phase (in a tween callback)
// first move in the next frame. Killing anything from inside a callback is safe: records are
// only freed after the phase.
class TweenManager final : public Subsystem {
public:
    TweenManager();
    ~TweenManager() override;

    // The current world's manager, made on first use; null when there is no world.
    [[nodiscard]] static TweenManager* Current();
    // The current world's manager if it made one already; queries use this so they make none.
    [[nodiscard]] static TweenManager* Existing();

    // Frame
    void OnPhase(FramePhase phase) override;
    // Steps every playing top-level tween by its clock's delta (seconds), then frees the dead.
    void Advance(float deltaSeconds, float unscaledDeltaSeconds);

    // Creation
    [[nodiscard]] Tween CreateTweener(std::unique_ptr<detail::ITweenPlugin> plugin, float durationSeconds);
    [[nodiscard]] engine::Sequence CreateSequence();

    // Lookup: null once the tween is freed (a killed tween stays findable until the phase ends).
    [[nodiscard]] detail::TweenRecord* Find(const Tween& tween) const;

    // Commands on one tween (see Tween for what they do)
    void Kill(detail::TweenRecord& record, bool complete);
    bool Complete(detail::TweenRecord& record);
    void SetPlaying(detail::TweenRecord& record, bool playing);

    // Building sequences. Each returns false (logged) and changes nothing when refused.
    // Puts `child` at `startSeconds` on the timeline, or before everything with `prepend`.
    bool Nest(detail::TweenRecord& sequence, detail::TweenRecord& child, double startSeconds, bool prepend);
    bool AddCallback(detail::TweenRecord& sequence, double atSeconds, std::function<void()> callback);
    bool AddInterval(detail::TweenRecord& sequence, float seconds);

    // Commands on many; each returns how many top-level tweens it killed.
    int KillTarget(ObjectHandle target, bool complete);
    int KillAll(bool complete);

    // Queries
    [[nodiscard]] bool IsTweening(ObjectHandle target) const;
    // Top-level tweens and sequences that are still alive.
    [[nodiscard]] int ActiveCount() const;

private:
    friend class detail::TweenTimeline;

    detail::TweenRecord& NewRecord();
    [[nodiscard]] detail::TweenRecord* Find(std::uint32_t slot, std::uint64_t serial) const;
    [[nodiscard]] detail::TweenRecord* AtSlot(std::uint32_t slot) const;
    [[nodiscard]] bool TargetsAlive(const detail::TweenRecord& record) const;
    [[nodiscard]] bool IsAliveTopLevel(const detail::TweenRecord& record) const;
    [[nodiscard]] bool CanBuild(const detail::TweenRecord& sequence, const char* what) const;
    [[nodiscard]] bool CanNest(const detail::TweenRecord& sequence, const detail::TweenRecord& child) const;
    void StepTopLevel(detail::TweenRecord& record, double deltaSeconds);
    void CompleteTopLevel(detail::TweenRecord& record);
    void Finish(detail::TweenRecord& record);
    void MarkKilled(detail::TweenRecord& record, bool fireOnKill);
    // Kills without any callback: its target is gone, or its own code threw.
    void Drop(detail::TweenRecord& record) { MarkKilled(record, false); }
    void Sweep();
    void FreeTree(std::uint32_t slot);
    int KillTopLevel(const std::function<bool(const detail::TweenRecord&)>& matches, bool complete);

    // Slot 0 stays empty so that a zero slot means "none". Records of nested tweens live here
    // too, so their handles resolve like any other; they are freed with their sequence.
    std::vector<std::unique_ptr<detail::TweenRecord>> slots_;
    std::vector<std::uint32_t> freeSlots_;
    std::vector<std::uint32_t> active_; // top-level tweens in creation order, dead ones until the sweep
    bool needsSweep_ = false;
};

} // namespace engine
