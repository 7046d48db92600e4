#pragma once

namespace engine {

// The built-in shapes that content without art is modelled from. Cube, sphere, cylinder,
// capsule, plane and quad keep the usual sizes (a unit cube, a 0.5 radius, a height of 2 for
// the cylinder and capsule, a 10 x 10 plane facing up, a unit quad facing -z); the cone has a
// 0.5 radius, height 1, and is centred on its origin like the others.
enum class PrimitiveType { Sphere, Capsule, Cylinder, Cube, Plane, Quad, Cone };

} // namespace engine
