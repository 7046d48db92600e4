/*
 * Registers the spline component under its scene-data name; a static flag makes repeat calls
 * return at once.
 */
#include "engine/spline/SplineComponents.h"

#include "engine/data/ComponentRegistry.h"
#include "engine/spline/Spline.h"

namespace engine {

void RegisterSplineComponents() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    ComponentRegistry::Register<Spline>("Spline");
}

} // namespace engine
