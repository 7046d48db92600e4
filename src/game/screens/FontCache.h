#pragma once
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "engine/data/AssetRef.h"
#include "engine/data/ComponentFields.h"
#include "engine/ui/Font.h"

// Fills the glyph atlases of the game's fonts ahead of use, one printable ASCII character a
// frame per font, so the first text drawn in a font does not rasterize its glyphs all at once.
class FontCache : public engine::Behaviour {
public:
    // The 95 printable ASCII characters, space last.
    static constexpr const char* kPrecacheFontGlyphsString =
        "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789!@#$%^&*()-_+=~`[]{}|\\:;\"'<>,.?/ ";

    struct CacheFont {
        engine::AssetRef<engine::Font> theFont;
        int size = 0;
    };

    std::vector<engine::AssetRef<engine::Font>> fonts;
    int fontSize = 64; // the pixel size the game's texts are drawn at most
    ENGINE_COMPONENT(FontCache, fonts, fontSize)

    [[nodiscard]] std::vector<CacheFont> RetrieveMyCustomFonts() const;
    // How many routines started (one per font).
    [[nodiscard]] int StartedRoutines() const { return started; }

    void Awake() override;

private:
    engine::Routine PrecacheFontGlyphs(engine::AssetRef<engine::Font> theFont, int size, std::string glyphs);

    int started = 0;
};
