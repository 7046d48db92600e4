/*
 * Implements the tween handle: a slot and serial looked up in TweenManager on each use, with the
 * state itself kept in a TweenRecord. Settings go through Editable, which turns away tweens inside
 * a sequence; callbacks, control and queries need only Live. On a handle whose tween is gone,
 * calls do nothing and queries return false or 0. Settings and callbacks return the handle so that
 * calls chain.
 */
#include "engine/tween/Tween.h"

#include <cmath>
#include <memory>
#include <string>
#include <utility>

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Mathf.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenRecord.h"

namespace engine {

detail::TweenRecord* Tween::Live() const {
    if (serial_ == 0) return nullptr;
    const TweenManager* manager = TweenManager::Existing();
    detail::TweenRecord* record = manager != nullptr ? manager->Find(*this) : nullptr;
    // The manager can still find a record already marked killed, so the flag is checked too: a
    // handle is dead from the moment of the kill. A non-null result also proves that the manager
    // exists, which is why callers use Existing() unchecked.
    return record != nullptr && !record->killed ? record : nullptr;
}

detail::TweenRecord* Tween::Editable(const char* what) const {
    detail::TweenRecord* record = Live();
    // A dead handle gives null without a warning; parentSlot 0 means the tween is in no sequence.
    if (record == nullptr || record->parentSlot == 0) return record;
    Debug::LogWarning(std::string("Tween: ") + what +
                      " refused: the tween is inside a sequence, which drives it; set it up before adding it");
    return nullptr;
}

// Settings

Tween Tween::SetEase(Ease ease) const { return SetEase(ease, Easing::DefaultOvershoot); }

Tween Tween::SetEase(Ease ease, float overshoot) const {
    if (detail::TweenRecord* record = Editable("SetEase")) {
        record->ease = ease;
        record->overshoot = overshoot;
        // Drops a curve set earlier, so the record holds one choice of easing.
        record->easeCurve.reset();
    }
    return *this;
}

Tween Tween::SetEase(const AnimationCurve& curve) const {
    // Copies the curve, so the caller's may change or go away afterwards.
    if (detail::TweenRecord* record = Editable("SetEase")) record->easeCurve = std::make_unique<AnimationCurve>(curve);
    return *this;
}

Tween Tween::SetDelay(float seconds) const {
    if (detail::TweenRecord* record = Editable("SetDelay")) {
        // Negative, NaN and infinite delays all become 0; an infinite one would never run out.
        record->delay = std::isfinite(seconds) ? Mathf::Max(seconds, 0.0f) : 0.0f;
    }
    return *this;
}

Tween Tween::SetLoops(int loops, LoopType loopType) const {
    if (detail::TweenRecord* record = Editable("SetLoops")) {
        // Any negative count is stored as -1 and 0 is raised to 1: -5 gives -1, 0 gives 1, 3 stays
        // 3.
        record->loops = loops < 0 ? -1 : Mathf::Max(loops, 1);
        record->loopType = loopType;
    }
    return *this;
}

Tween Tween::SetUpdate(bool unscaled) const {
    if (detail::TweenRecord* record = Editable("SetUpdate")) record->unscaled = unscaled;
    return *this;
}

Tween Tween::SetRelative(bool relative) const {
    if (detail::TweenRecord* record = Editable("SetRelative")) record->relative = relative;
    return *this;
}

Tween Tween::From(bool relative) const {
    detail::TweenRecord* record = Editable("From");
    if (record == nullptr) return *this;
    // A delay that has begun to run counts as started here. The isFrom test keeps a second call
    // from reaching MakeFrom again.
    if (record->started || record->delayElapsed > 0.0 || record->isFrom) {
        Debug::LogError("Tween: From refused: call it once, before the tween starts");
        return *this;
    }
    if (record->plugin == nullptr || !record->plugin->MakeFrom(relative)) {
        Debug::LogError("Tween: From refused: this kind of tween can't run backwards");
        return *this;
    }
    // Set only after MakeFrom succeeds, so a refused call leaves the tween unmarked.
    record->isFrom = true;
    return *this;
}

Tween Tween::SetLink(GameObject* object) const {
    // Stores a handle rather than the pointer; null clears an earlier link.
    if (detail::TweenRecord* record = Editable("SetLink")) record->link = object != nullptr ? object->handle() : ObjectHandle{};
    return *this;
}

Tween Tween::SetTarget(Object* target) const {
    if (detail::TweenRecord* record = Editable("SetTarget")) record->target = target != nullptr ? target->handle() : ObjectHandle{};
    return *this;
}

// Callbacks

Tween Tween::OnStart(std::function<void()> callback) const {
    // Uses Live, not Editable, so callbacks can still be set on a tween inside a sequence. A
    // second call replaces the first callback.
    if (detail::TweenRecord* record = Live()) record->onStart = std::move(callback);
    return *this;
}

Tween Tween::OnUpdate(std::function<void()> callback) const {
    if (detail::TweenRecord* record = Live()) record->onUpdate = std::move(callback);
    return *this;
}

Tween Tween::OnComplete(std::function<void()> callback) const {
    if (detail::TweenRecord* record = Live()) record->onComplete = std::move(callback);
    return *this;
}

Tween Tween::OnKill(std::function<void()> callback) const {
    if (detail::TweenRecord* record = Live()) record->onKill = std::move(callback);
    return *this;
}

// Control

void Tween::Pause() const {
    if (detail::TweenRecord* record = Live()) TweenManager::Existing()->SetPlaying(*record, false);
}

void Tween::Play() const {
    if (detail::TweenRecord* record = Live()) TweenManager::Existing()->SetPlaying(*record, true);
}

void Tween::Kill(bool complete) const {
    if (detail::TweenRecord* record = Live()) TweenManager::Existing()->Kill(*record, complete);
}

bool Tween::Complete() const {
    detail::TweenRecord* record = Live();
    return record != nullptr && TweenManager::Existing()->Complete(*record);
}

// Queries

bool Tween::IsActive() const { return Live() != nullptr; }

bool Tween::IsPlaying() const {
    const detail::TweenRecord* record = Live();
    return record != nullptr && record->playing && !record->completed;
}

float Tween::Elapsed(bool includeLoops) const {
    const detail::TweenRecord* record = Live();
    if (record == nullptr) return 0.0f;
    // A zero duration must leave here, as fmod by 0 gives NaN.
    if (includeLoops || record->duration <= 0.0f) return static_cast<float>(record->position);
    // Without this, a finished tween would report 0: with duration 2 and 3 loops, position 6
    // returns 2, while position 5 goes on to fmod and returns 1.
    if (record->position >= record->FullDuration()) return record->duration;
    return static_cast<float>(std::fmod(record->position, static_cast<double>(record->duration)));
}

float Tween::Duration(bool includeLoops) const {
    const detail::TweenRecord* record = Live();
    if (record == nullptr) return 0.0f;
    return includeLoops ? static_cast<float>(record->FullDuration()) : record->duration;
}

} // namespace engine
