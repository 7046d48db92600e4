#pragma once
#include "engine/ui/TextShaper.h"

namespace engine {

// Right-to-left text through fribidi: resolves embedding levels per paragraph (the direction
// comes from the first strong letter), mirrors brackets inside right-to-left runs and joins
// Arabic letters into their contextual presentation forms, lam-alef ligatures included. The
// shipped DejaVu fonts carry those presentation forms.
//
// Limits: fonts without presentation forms need real OpenType shaping (harfbuzz), which this
// does not do; combining marks are kept in logical order after their base letter.
class BidiTextShaper final : public TextShaper {
public:
    [[nodiscard]] ShapedParagraph Shape(std::u32string_view paragraph) const override;

    [[nodiscard]] static const BidiTextShaper& Instance();
};

} // namespace engine
