#pragma once
#include <cstddef>
#include <functional>

#include "engine/core/Action.h"
#include "engine/core/IDevGui.h"

namespace engine {

// The hook between game code and the window's developer overlay: a component adds a draw
// function while it is enabled and holds the returned subscription; the overlay calls every
// panel inside its frame, in the order they were added. Headless nobody draws and the panels
// simply keep their state. Main thread only. A draw function keeps its component as a Ref,
// never as a raw pointer.
class DevPanels {
public:
    using DrawFunction = std::function<void(IDevGui& gui)>;

    // The panel is drawn until the returned subscription ends; an empty function adds nothing.
    [[nodiscard]] static ScopedSubscription Add(DrawFunction draw);
    // A panel added while drawing is drawn from the next frame; one removed is not drawn again.
    static void DrawAll(IDevGui& gui);
    [[nodiscard]] static std::size_t Count();

private:
    [[nodiscard]] static Action<IDevGui&>& Panels();
};

} // namespace engine
