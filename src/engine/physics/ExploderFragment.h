#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/data/ComponentFields.h"
#include "engine/math/Vector4.h"

namespace engine {

// Marks a pooled fragment of MeshExploder and carries what the cut asked of its look, for the
// renderer and the game's effects to read.
class ExploderFragment final : public Component {
public:
    std::string material;       // empty: the material of the object it was cut from
    std::string sourceName;     // the object it was cut from
    Vector4 crossSectionUV;     // texture rectangle of its cut faces
    bool dust = false;
    ENGINE_COMPONENT(ExploderFragment, material, sourceName, crossSectionUV, dust)
};

} // namespace engine
