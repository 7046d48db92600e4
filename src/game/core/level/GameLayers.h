#pragma once

// The physics layers the game tests by name, with their numbers. Scene files may name them, so
// they are named once, before any content is read (RegisterCoreComponents does it).
class GameLayers {
public:
    static constexpr const char* ForNotBULLET = "ForNotBULLET";   // ignored by every shot and line-of-fire cast
    static constexpr const char* MissCollider = "MissCollider";   // ignored while the hero is out of cover
    static constexpr const char* BrknParts = "BrknParts";         // wreck pieces
    static constexpr const char* LightHitEffect = "LightHitEffect";
    static constexpr const char* ExplosionInteraction = "Explosion interaction";
    static constexpr const char* ScreenQuad = "ScreenQuad";

    // Gives layers 8 to 13 the names above; calling it again is harmless.
    static void Name();

    // Every layer but "ForNotBULLET": what enemy and hero shots sweep. Every layer when the
    // layer has no name (a test world that did not name them).
    [[nodiscard]] static int ShotLayers();
};
