#pragma once

namespace engine {

// Makes the spline's component known to scene data, so scenes can hold paths drawn by hand. Call
// once before content is loaded; later calls do nothing.
void RegisterSplineComponents();

} // namespace engine
