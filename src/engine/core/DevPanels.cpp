/*
 * Keeps the overlay's draw functions in one shared Action, built on first use, whichever of
 * adding, drawing or counting comes first.
 */
#include "engine/core/DevPanels.h"

#include <utility>

namespace engine {

Action<IDevGui&>& DevPanels::Panels() {
    static Action<IDevGui&> panels;
    return panels;
}

ScopedSubscription DevPanels::Add(DrawFunction draw) {
    if (!draw) return {};
    return ScopedSubscription(Panels(), std::move(draw));
}

void DevPanels::DrawAll(IDevGui& gui) { Panels().Invoke(gui); }

std::size_t DevPanels::Count() { return Panels().Count(); }

} // namespace engine
