/*
 * Turns the building calls into requests to TweenManager; the calls that place a tween meet in
 * Add, which works out its start time. Each call looks the records up afresh and returns the same
 * handle, so on a dead sequence it does nothing and chaining still works.
 */
#include "engine/tween/Sequence.h"

#include <utility>

#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenRecord.h"

namespace engine {

Sequence Sequence::Append(Tween tween) const { return Add(tween, Place::AtEnd, 0.0f); }

Sequence Sequence::Join(Tween tween) const { return Add(tween, Place::WithLast, 0.0f); }

Sequence Sequence::Insert(float atSeconds, Tween tween) const { return Add(tween, Place::AtTime, atSeconds); }

Sequence Sequence::Prepend(Tween tween) const { return Add(tween, Place::AtFront, 0.0f); }

Sequence Sequence::Add(Tween tween, Place place, float atSeconds) const {
    detail::TweenRecord* sequence = Live();
    detail::TweenRecord* child = tween.Live();
    // Live gives null when there is no manager, so Existing() needs no check below.
    if (sequence == nullptr || child == nullptr) return *this;
    double start = atSeconds;
    if (place == Place::AtEnd) start = sequence->duration;
    // On a timeline 2 seconds long whose last tween starts at 1.5, Append places at 2 and Join at
    // 1.5.
    if (place == Place::WithLast) start = sequence->lastTweenStart;
    TweenManager::Existing()->Nest(*sequence, *child, start, place == Place::AtFront);
    return *this;
}

Sequence Sequence::AppendInterval(float seconds) const {
    if (detail::TweenRecord* sequence = Live()) TweenManager::Existing()->AddInterval(*sequence, seconds);
    return *this;
}

Sequence Sequence::AppendCallback(std::function<void()> callback) const {
    if (detail::TweenRecord* sequence = Live()) {
        TweenManager::Existing()->AddCallback(*sequence, sequence->duration, std::move(callback));
    }
    return *this;
}

Sequence Sequence::InsertCallback(float atSeconds, std::function<void()> callback) const {
    if (detail::TweenRecord* sequence = Live()) TweenManager::Existing()->AddCallback(*sequence, atSeconds, std::move(callback));
    return *this;
}

} // namespace engine
