/*
 * Folds the enabled groups from an object upwards into one answer: a product for alpha, a logical
 * and for the two switches. The three queries share one walk. Without a group on the way they
 * answer 1 or true.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"

namespace engine {
namespace {

// Calls visit(group) for each enabled group from `object` upwards, until one ignores its parents.
template <class Visit>
void ForEachGroup(const GameObject& object, Visit visit) {
    for (const GameObject* o = &object; o != nullptr; o = o->parent()) {
        bool stop = false;
        for (const CanvasGroup* group : o->GetComponents<CanvasGroup>()) {
            if (!group->enabled()) continue;
            visit(*group);
            // Acted on only after the inner loop, so the other enabled groups on this object still
            // count.
            stop = stop || group->ignoreParentGroups;
        }
        if (stop) return;
    }
}

} // namespace

float CanvasGroup::EffectiveAlpha(const GameObject& object) {
    float alpha = 1.0f;
    // A group at 0.5 below one at 1.5 gives 0.5, since 1.5 counts as 1.
    ForEachGroup(object, [&alpha](const CanvasGroup& g) { alpha *= Mathf::Clamp01(g.alpha); });
    return alpha;
}

bool CanvasGroup::AllowsInteraction(const GameObject& object) {
    bool allowed = true;
    ForEachGroup(object, [&allowed](const CanvasGroup& g) { allowed = allowed && g.interactable; });
    return allowed;
}

bool CanvasGroup::AllowsRaycasts(const GameObject& object) {
    bool allowed = true;
    ForEachGroup(object, [&allowed](const CanvasGroup& g) { allowed = allowed && g.blocksRaycasts; });
    return allowed;
}

} // namespace engine
