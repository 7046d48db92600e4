#pragma once

namespace engine {

// Makes the physics components known to scene and template files by type name ("Rigidbody",
// "BoxCollider", ...). Call once at start-up, before content loads; calling again does nothing new.
void RegisterPhysicsComponents();

} // namespace engine
