/*
 * Runs a button's actions for a tap or a direct Press(): onClick first, then the persistent calls
 * in list order. Both routes pass the same active and interactable check in Press().
 */
#include "engine/ui/Button.h"

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"

namespace engine {

void Button::OnPointerClick(const PointerEventData& /*eventData*/) { Press(); }

void Button::Press() {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    onClick.Invoke();
    // Copied: a handler may change the list.
    const std::vector<PersistentCall> calls = persistentCalls;
    for (const PersistentCall& call : calls) {
        // Resolved just before its call, since an earlier operation may have destroyed the object;
        // the remaining calls still run.
        GameObject* target = call.target.Get();
        if (target == nullptr) {
            Debug::LogWarning("Button: '" + name() + "' calls '" + call.operation + "' on an object that is gone");
            continue;
        }
        if (!target->SendMessage(call.operation)) {
            Debug::LogWarning("Button: '" + name() + "' calls '" + call.operation + "', which '" + target->name() +
                              "' does not offer");
        }
    }
}

} // namespace engine
