/*
 * Rewrites the sibling Text once at start; text assigned afterwards is not converted.
 */
#include "game/core/consent/hindiGlyph.h"

#include "engine/ui/Text.h"
#include "game/core/consent/UnicodeToKruti.h"

namespace Orvane {

void hindiGlyph::Start() {
    if (engine::Text* text = GetComponent<engine::Text>()) text->text = UnicodeToKruti::Convert(text->text);
}

} // namespace Orvane
