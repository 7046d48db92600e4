/*
 * Picks the helicopter aim point anew on each call, so successive shots may get different
 * children.
 */
#include "game/hero/level/TargetsContainer.h"

#include "engine/base/Random.h"

engine::Transform* TargetsContainer::HelicopterAimPoint() const {
    engine::Transform* holder = targetForHelicopter.Get();
    if (holder == nullptr) return nullptr;
    const int count = holder->childCount();
    // Handled before the random pick, which needs at least one valid child index.
    if (count == 0) return holder;
    return holder->GetChild(engine::Random::Range(0, count));
}
