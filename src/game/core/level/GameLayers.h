#pragma once

// The layers the game names on top of the engine's built-in ones (0..7). Scene data and code
// refer to them by name; the numbers only have to stay fixed within one run.
class GameLayers {
public:
    static constexpr int ForNotBULLET = 8;          // ignored by every shot and line-of-fire cast
    static constexpr int MissCollider = 9;          // ignored while the hero is out of cover
    static constexpr int BrknParts = 10;            // loose debris
    static constexpr int LightHitEffect = 11;       // an enemy tank's hit flash
    static constexpr int ExplosionInteraction = 12; // "Explosion interaction": props that blasts set loose
    static constexpr int ScreenQuad = 13;
    static constexpr int Ground = 14;               // the level's land, baked from its scenery
    static constexpr int Water = 15;                // the water surface's own layer

    // Names the layers in the engine's table; called when the game core registers its
    // components, before any content is read. Repeated calls change nothing.
    static void NameAll();

    // Every layer but "ForNotBULLET": what enemy and hero shots sweep.
    [[nodiscard]] static constexpr int ShotLayers() { return ~(1 << ForNotBULLET); }
};
