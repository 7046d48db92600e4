/*
 * Flattens the active objects under a rect into one list, parents first, and runs the layout over
 * that list in four passes. Read backward, the list gives children before parents for measuring;
 * read forward, it gives parents before children for placing. The horizontal passes finish for the
 * whole tree before the vertical ones start. The list holds plain pointers to the objects'
 * components, so it serves one rebuild and is then dropped.
 */
#include "engine/ui/LayoutRebuilder.h"

#include <typeinfo>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/ILayoutController.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace engine {
namespace {

// One object of the tree with its enabled layout parts, found in one pass over its components.
struct LayoutNode {
    // Without a rect, Collect drops the object and everything below it.
    bool hasRect = false;
    std::vector<ILayoutElement*> elements;
    std::vector<ILayoutController*> controllers;
};

// The engine's own components by exact type, which spares the dynamic_casts that otherwise
// dominate a frame's layout; anything else is asked by cast.
template <class T> bool Is(const std::type_info& type) { return type == typeid(T); }

// Classify returns early for these types without trying the casts, so a type that starts to
// implement a layout interface has to leave this list to be noticed.
bool IsInert(const std::type_info& t) {
    return Is<Transform>(t) || Is<Button>(t) || Is<Toggle>(t) || Is<Slider>(t) || Is<ScrollRect>(t) || Is<Canvas>(t) ||
           Is<CanvasScaler>(t) || Is<CanvasGroup>(t) || Is<Mask>(t) || Is<RectMask2D>(t);
}

void Classify(Component* c, LayoutNode& node) {
    // This gives the most derived type, so a class derived from a listed one fails the exact tests
    // and reaches the casts below.
    const std::type_info& t = typeid(*c);
    // Tested before the enabled check, so the rect counts whatever its enabled state.
    if (Is<RectTransform>(t)) {
        node.hasRect = true;
        return;
    }
    if (IsInert(t) || !c->enabled() || c->IsPendingDestroy()) return;
    if (Is<Image>(t)) return node.elements.push_back(static_cast<Image*>(c));
    if (Is<Text>(t)) return node.elements.push_back(static_cast<Text*>(c));
    if (Is<RawImage>(t)) return node.elements.push_back(static_cast<RawImage*>(c));
    if (Is<LayoutElement>(t)) return node.elements.push_back(static_cast<LayoutElement*>(c));
    if (Is<ContentSizeFitter>(t)) return node.controllers.push_back(static_cast<ContentSizeFitter*>(c));
    // Two separate tests, because a component that implements both interfaces has to land in both
    // lists.
    if (auto* e = dynamic_cast<ILayoutElement*>(c)) node.elements.push_back(e);
    if (auto* l = dynamic_cast<ILayoutController*>(c)) node.controllers.push_back(l);
}

// Active objects with a rect, parents before children. Inactive branches keep their layout.
void Collect(GameObject& object, std::vector<LayoutNode>& out, bool& anyController) {
    if (!object.activeInHierarchy()) return;
    LayoutNode node;
    for (const auto& owned : object.components()) Classify(owned.get(), node);
    // The branch ends here, so rects further down under an object without one are not laid out by
    // this call.
    if (!node.hasRect) return;
    anyController = anyController || !node.controllers.empty();
    out.push_back(std::move(node));
    for (const auto& child : object.children()) Collect(*child, out, anyController);
}

// For a parent P with children A and B the list is P, A, B, and the backward walk measures B, A,
// P. A parent's inputs can therefore build on those of its children.
void CalculateInputs(const std::vector<LayoutNode>& order, bool horizontal) {
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        for (ILayoutElement* element : it->elements) {
            if (horizontal) {
                element->CalculateLayoutInputHorizontal();
            } else {
                element->CalculateLayoutInputVertical();
            }
        }
    }
}

void RunControllers(const std::vector<LayoutNode>& order, bool horizontal) {
    for (const LayoutNode& node : order) {
        // Controllers that size their own object go first, so those that arrange the children work
        // with the size just set.
        for (const bool ownRect : {true, false}) {
            for (ILayoutController* controller : node.controllers) {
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
    std::vector<LayoutNode> order;
    bool anyController = false;
    Collect(*root.gameObject(), order, anyController);
    // Sizes are only read by controllers; a tree without any has nothing to lay out.
    if (!anyController) return;
    CalculateInputs(order, true);
    RunControllers(order, true);
    // Measured only after the widths are set, so a height may depend on the final width, as with
    // wrapped text.
    CalculateInputs(order, false);
    RunControllers(order, false);
}

} // namespace engine
