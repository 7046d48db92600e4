/*
 * Keeps tween records in slots, steps the living top-level ones in the tween phase and frees the
 * dead ones afterwards. A handle reaches its record by slot and serial. Advance hands a record to
 * TweenTimeline, which moves values and fires callbacks, and Finish then turns a completion into a
 * kill. Killing only marks a record and its nested tweens; Sweep gives the memory back later, so
 * references held up the call stack stay valid while callbacks run. Nesting links a record to its
 * sequence through parentSlot, and from then on the sequence moves it.
 */
#include "engine/base/GuardedCall.h"
#include "engine/tween/TweenManager.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "engine/base/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/tween/TweenRecord.h"
#include "engine/tween/TweenTimeline.h"

namespace engine {
namespace {

// Never reused in a process, so a handle from an earlier world or a freed slot never matches.
std::uint64_t nextSerial = 1;

// Negative, infinite and NaN times become 0, so neither -2 nor NaN can reach a duration or upset
// the order of the sorted entries.
float SafeSeconds(float seconds) { return std::isfinite(seconds) && seconds > 0.0f ? seconds : 0.0f; }
double SafeSeconds(double seconds) { return std::isfinite(seconds) && seconds > 0.0 ? seconds : 0.0; }

// After any entries at the same time, so entries at one time run in the order they were added.
void InsertByStart(std::vector<detail::SequenceEntry>& entries, detail::SequenceEntry entry) {
    // Relies on the entries being sorted already. With starts 0, 1, 1, 2 a new entry at 1 goes to
    // index 3, just before the 2.
    const auto at = std::upper_bound(entries.begin(), entries.end(), entry.start,
                                     [](double s, const detail::SequenceEntry& e) { return s < e.start; });
    entries.insert(at, std::move(entry));
}

} // namespace

// Makes the empty slot 0, so the first record gets slot 1.
TweenManager::TweenManager() : slots_(1) {}

// Defined here because destroying the pointers in slots_ needs the complete TweenRecord type,
// which the header only declares.
TweenManager::~TweenManager() = default;

TweenManager* TweenManager::Current() {
    World* world = World::Current();
    return world != nullptr ? &world->GetSubsystem<TweenManager>() : nullptr;
}

TweenManager* TweenManager::Existing() {
    const World* world = World::Current();
    return world != nullptr ? world->FindSubsystem<TweenManager>() : nullptr;
}

// Frame

void TweenManager::OnPhase(FramePhase phase) {
    if (phase == FramePhase::Tweens) Advance(Time::deltaTime(), Time::unscaledDeltaTime());
}

void TweenManager::Advance(float deltaSeconds, float unscaledDeltaSeconds) {
    // Callbacks can append to active_ during the loop. The fixed count leaves those tweens for the
    // next step, and access by index survives a reallocation of the vector.
    const std::size_t count = active_.size();
    for (std::size_t i = 0; i < count; ++i) {
        detail::TweenRecord* record = AtSlot(active_[i]);
        if (record == nullptr || !IsAliveTopLevel(*record)) continue;
        StepTopLevel(*record, record->unscaled ? unscaledDeltaSeconds : deltaSeconds);
    }
    Sweep();
}

void TweenManager::StepTopLevel(detail::TweenRecord& record, double deltaSeconds) {
    // Tested before the pause check, so a paused tween also dies with its target or link instead
    // of lingering.
    if (!TargetsAlive(record)) {
        Drop(record);
        return;
    }
    if (!record.playing) return;
    // While this is set, Complete only leaves a request, which Finish picks up once the step has
    // returned.
    record.busy = true;
    detail::TweenTimeline(*this).Step(record, deltaSeconds);
    record.busy = false;
    Finish(record);
}

void TweenManager::CompleteTopLevel(detail::TweenRecord& record) {
    record.busy = true;
    detail::TweenTimeline(*this).CompleteNow(record);
    record.busy = false;
    Finish(record);
}

// Settles a record after a step or a completion. A pending request is run first and comes back
// here with `completed` set; the kill then follows, so OnKill fires after OnComplete.
void TweenManager::Finish(detail::TweenRecord& record) {
    if (record.killed) return;
    if (record.completeRequested) {
        record.completeRequested = false;
        // When the step reached the end by itself, the request has nothing left to do and
        // OnComplete isn't fired a second time.
        if (!record.completed) {
            CompleteTopLevel(record);
            return;
        }
    }
    if (record.completed) MarkKilled(record, true);
}

// Creation

detail::TweenRecord& TweenManager::NewRecord() {
    std::uint32_t slot = 0;
    if (!freeSlots_.empty()) {
        slot = freeSlots_.back();
        freeSlots_.pop_back();
    } else {
        slot = static_cast<std::uint32_t>(slots_.size());
        slots_.emplace_back();
    }
    // Records are held by pointer, so a reference to one stays good when slots_ grows because a
    // callback made another tween.
    slots_[slot] = std::make_unique<detail::TweenRecord>();
    detail::TweenRecord& record = *slots_[slot];
    record.serial = nextSerial++;
    record.slot = slot;
    // Appended even when a low slot was reused, so the step order follows creation and not slot
    // numbers.
    active_.push_back(slot);
    return record;
}

Tween TweenManager::CreateTweener(std::unique_ptr<detail::ITweenPlugin> plugin, float durationSeconds) {
    // A bad duration is logged but still gives a usable tween: its length becomes 0, and the first
    // step after its delay reaches the end.
    if (!std::isfinite(durationSeconds) || durationSeconds < 0.0f) {
        Debug::LogError("TweenManager: duration must be 0 or more seconds, got " + std::to_string(durationSeconds) +
                        "; the tween completes at once");
    }
    detail::TweenRecord& record = NewRecord();
    record.kind = detail::TweenKind::Tweener;
    record.duration = SafeSeconds(durationSeconds);
    record.plugin = std::move(plugin);
    return Tween(record.slot, record.serial);
}

engine::Sequence TweenManager::CreateSequence() {
    detail::TweenRecord& record = NewRecord();
    record.kind = detail::TweenKind::Sequence;
    record.ease = Ease::Linear; // intervals and callbacks fall at the times they were put at
    return engine::Sequence(record.slot, record.serial);
}

// Lookup

detail::TweenRecord* TweenManager::Find(const Tween& tween) const { return Find(tween.slot_, tween.serial_); }

// The serial check is what tells a stale handle from the new owner of a reused slot.
detail::TweenRecord* TweenManager::Find(std::uint32_t slot, std::uint64_t serial) const {
    detail::TweenRecord* record = AtSlot(slot);
    return record != nullptr && record->serial == serial ? record : nullptr;
}

// Returns null for slot 0, so a walk up through parentSlot ends by itself after the top-level
// record.
detail::TweenRecord* TweenManager::AtSlot(std::uint32_t slot) const {
    return slot != 0 && slot < slots_.size() ? slots_[slot].get() : nullptr;
}

// A null handle means nothing was set and passes. One that was set but no longer resolves makes
// the tween count as orphaned.
bool TweenManager::TargetsAlive(const detail::TweenRecord& record) const {
    if (!record.target.IsNull() && detail::ResolveHandle(record.target) == nullptr) return false;
    return record.link.IsNull() || detail::ResolveHandle(record.link) != nullptr;
}

bool TweenManager::IsAliveTopLevel(const detail::TweenRecord& record) const {
    return !record.killed && record.parentSlot == 0;
}

// Commands on one tween

void TweenManager::Kill(detail::TweenRecord& record, bool complete) {
    if (record.killed) return;
    if (record.parentSlot != 0) {
        Debug::LogWarning("TweenManager: a tween inside a sequence can't be killed on its own; kill the sequence");
        return;
    }
    // Completing leads to the kill through Finish. From inside the tween's own callbacks that
    // waits until the running step is over, while a plain kill marks the record at once.
    if (complete && !record.IsEndless()) {
        Complete(record);
        return;
    }
    MarkKilled(record, true);
}

bool TweenManager::Complete(detail::TweenRecord& record) {
    if (record.killed) return false;
    if (record.parentSlot != 0) {
        Debug::LogWarning("TweenManager: a tween inside a sequence can't be completed on its own; complete the sequence");
        return false;
    }
    if (record.IsEndless()) return false;
    if (record.busy) {
        // Inside its own callbacks: finishing now would run its timeline twice at once.
        record.completeRequested = true;
        // True although the end is still to come: Finish carries out the request after the current
        // step.
        return true;
    }
    if (!record.completed) {
        CompleteTopLevel(record);
    } else {
        Finish(record);
    }
    return true;
}

void TweenManager::SetPlaying(detail::TweenRecord& record, bool playing) {
    if (record.killed) return;
    if (record.parentSlot != 0) {
        Debug::LogWarning("TweenManager: a tween inside a sequence can't be paused or played on its own");
        return;
    }
    record.playing = playing;
}

// Marks the record and everything nested in it, nested OnKill callbacks first. `killed` is set
// before any of them runs, so a Kill on the same record from such a callback returns at once.
void TweenManager::MarkKilled(detail::TweenRecord& record, bool fireOnKill) {
    if (record.killed) return;
    record.killed = true;
    needsSweep_ = true;
    for (const detail::SequenceEntry& entry : record.entries) {
        if (detail::TweenRecord* child = Find(entry.childSlot, entry.childSerial)) MarkKilled(*child, fireOnKill);
    }
    if (!fireOnKill || !record.onKill) return;
    // Moved into a local so the callback runs once and the record no longer holds it during the
    // call.
    const std::function<void()> onKill = std::move(record.onKill);
    record.onKill = nullptr;
    GuardedCall([] { return std::string("TweenManager: OnKill"); }, onKill);
}

// Building sequences

bool TweenManager::CanBuild(const detail::TweenRecord& sequence, const char* what) const {
    if (sequence.kind != detail::TweenKind::Sequence || sequence.killed) return false;
    // delayElapsed is tested too because a sequence waiting out its delay isn't `started` yet,
    // although its clock already runs.
    if (sequence.started || sequence.delayElapsed > 0.0) {
        Debug::LogError(std::string("Sequence: ") + what + " refused: the sequence has started; build it before it runs");
        return false;
    }
    return true;
}

bool TweenManager::CanNest(const detail::TweenRecord& sequence, const detail::TweenRecord& child) const {
    const char* problem = nullptr;
    if (child.killed) {
        problem = "the tween is gone";
    } else if (child.parentSlot != 0) {
        problem = "the tween is in a sequence already";
    } else if (child.started || child.delayElapsed > 0.0) {
        problem = "the tween has started";
    }
    // Walks from the sequence up to its outermost parent. If A holds B, adding A to B is refused
    // because the walk from B meets A; such a ring would make the recursion over entries endless.
    for (const detail::TweenRecord* at = &sequence; at != nullptr && problem == nullptr; at = AtSlot(at->parentSlot)) {
        if (at == &child) problem = "a sequence can't hold itself";
    }
    if (problem == nullptr) return true;
    Debug::LogError(std::string("Sequence: adding a tween refused: ") + problem);
    return false;
}

bool TweenManager::Nest(detail::TweenRecord& sequence, detail::TweenRecord& child, double startSeconds, bool prepend) {
    if (!CanBuild(sequence, "adding a tween") || !CanNest(sequence, child)) return false;
    // Must come before the length is worked out, since the full duration of an endless tween is
    // infinite.
    if (child.loops < 0) {
        Debug::LogWarning("Sequence: an endless tween would never let the sequence end; it runs once");
        child.loops = 1;
    }
    // The delay counts as part of the entry: 0.5 s of delay and three loops of 1 s take up 3.5 s.
    const double length = static_cast<double>(child.delay) + child.FullDuration();
    const double start = prepend ? 0.0 : SafeSeconds(startSeconds);
    detail::SequenceEntry entry{start, length, child.slot, child.serial, {}};
    // Setting the parent takes the child out of top-level stepping at once; the sweep requested
    // below later removes it from active_.
    child.parentSlot = sequence.slot;
    needsSweep_ = true;
    if (prepend) {
        // Callbacks move along with the tweens. Prepending 1 s to entries at 0 and 2 puts them at
        // 1 and 3, and a duration of 3 becomes 4.
        for (detail::SequenceEntry& e : sequence.entries) e.start += length;
        sequence.entries.insert(sequence.entries.begin(), std::move(entry));
        sequence.duration += static_cast<float>(length);
    } else {
        InsertByStart(sequence.entries, std::move(entry));
        // Grows only when the new entry sticks out: in a 3 s sequence a 1 s tween at 2.5 gives
        // 3.5, while one at 1 leaves 3.
        sequence.duration = std::max(sequence.duration, static_cast<float>(start + length));
    }
    sequence.lastTweenStart = start;
    return true;
}

bool TweenManager::AddCallback(detail::TweenRecord& sequence, double atSeconds, std::function<void()> callback) {
    if (!CanBuild(sequence, "adding a callback")) return false;
    const double start = SafeSeconds(atSeconds);
    InsertByStart(sequence.entries, detail::SequenceEntry{start, 0.0, 0, 0, std::move(callback)});
    // A callback beyond the end stretches the sequence, or its time would never be reached: one at
    // 5 makes a 3 s sequence last 5 s.
    sequence.duration = std::max(sequence.duration, static_cast<float>(start));
    return true;
}

bool TweenManager::AddInterval(detail::TweenRecord& sequence, float seconds) {
    if (!CanBuild(sequence, "adding an interval")) return false;
    // An interval leaves no entry. It only moves the end, so whatever is placed at the end
    // afterwards starts later.
    sequence.duration += SafeSeconds(seconds);
    return true;
}

// Commands on many

int TweenManager::KillTarget(ObjectHandle target, bool complete) {
    // Without this a null target would match the tweens that have no target set.
    if (target.IsNull()) return 0;
    return KillTopLevel([target](const detail::TweenRecord& record) { return record.target == target; }, complete);
}

int TweenManager::KillAll(bool complete) {
    return KillTopLevel([](const detail::TweenRecord&) { return true; }, complete);
}

int TweenManager::KillTopLevel(const std::function<bool(const detail::TweenRecord&)>& matches, bool complete) {
    int killed = 0;
    // Tweens made by the callbacks of those being killed are left alone.
    const std::size_t count = active_.size();
    // The list isn't shortened here, since killing only marks records, so the indices hold even
    // when Kill runs user callbacks.
    for (std::size_t i = 0; i < count; ++i) {
        detail::TweenRecord* record = AtSlot(active_[i]);
        if (record == nullptr || !IsAliveTopLevel(*record) || !matches(*record)) continue;
        Kill(*record, complete);
        // Also counts a tween whose completion has to wait for its running step.
        ++killed;
    }
    return killed;
}

// Queries

bool TweenManager::IsTweening(ObjectHandle target) const {
    if (target.IsNull()) return false;
    // Looks at top-level records only; a tween nested in a sequence doesn't make its target count
    // as tweening.
    return std::any_of(active_.begin(), active_.end(), [&](std::uint32_t slot) {
        const detail::TweenRecord* record = AtSlot(slot);
        return record != nullptr && IsAliveTopLevel(*record) && record->target == target;
    });
}

// The size of active_ would be too high, because killed and freshly nested tweens stay listed
// until the sweep.
int TweenManager::ActiveCount() const {
    return static_cast<int>(std::count_if(active_.begin(), active_.end(), [&](std::uint32_t slot) {
        const detail::TweenRecord* record = AtSlot(slot);
        return record != nullptr && IsAliveTopLevel(*record);
    }));
}

// Freeing

void TweenManager::Sweep() {
    // Lets a frame without kills or nesting skip the pass over the list.
    if (!needsSweep_) return;
    needsSweep_ = false;
    // The remaining slots keep their order, which is the creation order that stepping depends on.
    std::erase_if(active_, [this](std::uint32_t slot) {
        const detail::TweenRecord* record = AtSlot(slot);
        // The slot may have been emptied earlier in this same pass, as part of its sequence's
        // tree.
        if (record == nullptr) return true;
        if (record->parentSlot != 0) return true; // nested since: its sequence steps it now
        if (!record->killed) return false;
        FreeTree(slot);
        return true;
    });
}

void TweenManager::FreeTree(std::uint32_t slot) {
    detail::TweenRecord* record = AtSlot(slot);
    if (record == nullptr) return;
    // Nested records go first, because the list that names them is destroyed with this record.
    for (const detail::SequenceEntry& entry : record->entries) {
        if (Find(entry.childSlot, entry.childSerial) != nullptr) FreeTree(entry.childSlot);
    }
    slots_[slot].reset();
    // The slot can be handed out again from here on; the next record in it gets a fresh serial.
    freeSlots_.push_back(slot);
}

} // namespace engine
