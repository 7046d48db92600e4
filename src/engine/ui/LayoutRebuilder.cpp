#include "engine/ui/LayoutRebuilder.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/ILayoutController.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

// Active objects with a rect, parents before children. Inactive branches keep their layout.
void Collect(GameObject& object, std::vector<GameObject*>& out) {
    if (!object.activeInHierarchy() || object.GetComponent<RectTransform>() == nullptr) return;
    out.push_back(&object);
    for (const auto& child : object.children()) Collect(*child, out);
}

template <class Interface>
std::vector<Interface*> EnabledOn(const GameObject& object) {
    std::vector<Interface*> found;
    for (const auto& component : object.components()) {
        if (!component->enabled() || component->IsPendingDestroy()) continue;
        if (auto* i = dynamic_cast<Interface*>(component.get())) found.push_back(i);
    }
    return found;
}

void CalculateInputs(const std::vector<GameObject*>& order, bool horizontal) {
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        for (ILayoutElement* element : EnabledOn<ILayoutElement>(**it)) {
            if (horizontal) {
                element->CalculateLayoutInputHorizontal();
            } else {
                element->CalculateLayoutInputVertical();
            }
        }
    }
}

void RunControllers(const std::vector<GameObject*>& order, bool horizontal) {
    for (GameObject* object : order) {
        const std::vector<ILayoutController*> controllers = EnabledOn<ILayoutController>(*object);
        for (const bool ownRect : {true, false}) {
            for (ILayoutController* controller : controllers) {
                if (controller->ControlsOwnRect() != ownRect) continue;
                if (horizontal) {
                    controller->SetLayoutHorizontal();
                } else {
                    controller->SetLayoutVertical();
                }
            }
        }
    }
}

} // namespace

void LayoutRebuilder::RebuildTree(RectTransform& root) {
    std::vector<GameObject*> order;
    Collect(*root.gameObject(), order);
    CalculateInputs(order, true);
    RunControllers(order, true);
    CalculateInputs(order, false);
    RunControllers(order, false);
}

} // namespace engine
