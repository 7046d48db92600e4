#pragma once
#include "engine/core/Behaviour.h"
#include "engine/data/ComponentFields.h"

namespace Orvane {

// Puts the Hindi text of its object's Text into drawing order once, when it starts.
class hindiGlyph : public engine::Behaviour {
public:
    ENGINE_COMPONENT(hindiGlyph)

    void Start() override;
};

} // namespace Orvane
