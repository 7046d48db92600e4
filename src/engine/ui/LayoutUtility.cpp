/*
 * Answers size queries by scanning an object's components for enabled layout elements and choosing
 * one value by priority. The minimum, preferred and flexible queries share that scan and differ in
 * the member function they hand to it.
 */
#include "engine/ui/LayoutUtility.h"

#include <climits>

#include "engine/core/GameObject.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"

namespace engine {

// The highest priority wins and equal priorities take the larger value. Elements with priority 0
// and sizes 30 and 50 give 50; one more with priority 1 and size 20 makes it 20.
float LayoutUtility::GetLayoutProperty(const RectTransform& rect, Property property, int axis, float defaultValue) {
    float value = defaultValue;
    int bestPriority = INT_MIN;
    for (const auto& component : rect.gameObject()->components()) {
        const auto* element = dynamic_cast<const ILayoutElement*>(component.get());
        if (element == nullptr || !component->enabled() || component->IsPendingDestroy()) continue;
        const int priority = element->LayoutPriority();
        if (priority < bestPriority) continue;
        const float candidate = (element->*property)(axis);
        // A negative size means the element has no say. Skipping it before bestPriority is raised
        // lets elements of lower priority still answer.
        if (candidate < 0.0f) continue;
        if (priority > bestPriority) {
            value = candidate;
            bestPriority = priority;
        } else if (candidate > value) {
            value = candidate;
        }
    }
    return value;
}

float LayoutUtility::GetMinSize(const RectTransform& rect, int axis) {
    return GetLayoutProperty(rect, &ILayoutElement::LayoutMin, axis, 0.0f);
}

float LayoutUtility::GetPreferredSize(const RectTransform& rect, int axis) {
    const float preferred = GetLayoutProperty(rect, &ILayoutElement::LayoutPreferred, axis, 0.0f);
    const float minimum = GetMinSize(rect, axis);
    // A preferred size of 40 with a minimum of 60 gives 60.
    return preferred > minimum ? preferred : minimum;
}

float LayoutUtility::GetFlexibleSize(const RectTransform& rect, int axis) {
    return GetLayoutProperty(rect, &ILayoutElement::LayoutFlexible, axis, 0.0f);
}

bool LayoutUtility::IgnoresLayout(const RectTransform& rect) {
    const GameObject* object = rect.gameObject();
    if (!object->activeInHierarchy()) return true;
    const LayoutElement* element = object->GetComponent<LayoutElement>();
    return element != nullptr && element->enabled() && element->ignoreLayout;
}

} // namespace engine
