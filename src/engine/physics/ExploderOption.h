#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/data/ComponentFields.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

namespace engine {

// How MeshExploder cuts the object this sits on. The game fills it before asking for the cut;
// fields left at their defaults take the exploder's settings.
class ExploderOption final : public Component {
public:
    int fragmentCount = 0;      // fragments to cut into (at least); 0 takes the exploder's default
    float fragmentMass = 0.0f;  // kg per fragment; 0 takes the exploder's default
    float force = 0.0f;         // push shared out among the fragments (N·s), used when useLocalForce
    bool useLocalForce = false; // this option's force instead of the exploder's
    bool noForce = false;       // the fragments just fall
    Vector3 hitPoint;           // world point the fragments fly away from
    Vector3 direction;          // world direction of the blow; zero when it has none
    bool dust = false;          // the cut should raise dust (the game's effect reads it from the fragments)
    Vector4 crossSectionUV;     // texture rectangle (u0, v0, u1, v1) of the cut faces
    std::string CrushMaterial;    // the burnt look the game prepares the fragment material from
    std::string FragmentMaterial; // the fragments' material; empty keeps the object's own
    bool isHit = false;         // the game's mark that the object was cut once already
    bool doNotHideObj = false;  // the object stays active and visible beside its fragments
    bool centralExplosion = false; // the fragments fly from the object's centre, not from hitPoint

    ENGINE_COMPONENT(ExploderOption, fragmentCount, fragmentMass, force, useLocalForce, noForce, hitPoint, direction, dust,
                     crossSectionUV, CrushMaterial, FragmentMaterial, isHit, doNotHideObj, centralExplosion)
};

} // namespace engine
