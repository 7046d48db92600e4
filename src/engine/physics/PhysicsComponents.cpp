/*
 * Ties each physics component type to the name content files use for it.
 */
#include "engine/physics/PhysicsComponents.h"

#include "engine/data/ComponentRegistry.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterJoint.h"
#include "engine/physics/DemolitionRigid.h"
#include "engine/physics/ExploderFragment.h"
#include "engine/physics/ExploderOption.h"
#include "engine/physics/FixedJoint.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace engine {

void RegisterPhysicsComponents() {
    // The string, not the class name, is what content refers to. Renaming a class should leave its
    // string alone, or files written with the old name no longer find the type. A new physics
    // component needs its own line here and its include above, with a string that no other
    // component uses.
    ComponentRegistry::Register<Rigidbody>("Rigidbody");
    ComponentRegistry::Register<BoxCollider>("BoxCollider");
    ComponentRegistry::Register<SphereCollider>("SphereCollider");
    ComponentRegistry::Register<CapsuleCollider>("CapsuleCollider");
    ComponentRegistry::Register<MeshCollider>("MeshCollider");
    ComponentRegistry::Register<ExploderOption>("ExploderOption");
    ComponentRegistry::Register<ExploderFragment>("ExploderFragment");
    ComponentRegistry::Register<DemolitionRigid>("DemolitionRigid");
    ComponentRegistry::Register<HingeJoint>("HingeJoint");
    ComponentRegistry::Register<CharacterJoint>("CharacterJoint");
    ComponentRegistry::Register<FixedJoint>("FixedJoint");
}

} // namespace engine
