#pragma once

namespace engine {
class ExploderOption;
class GameObject;
} // namespace engine

// The two wreckage rules every top-view mode keeps: a piece that turns into wreckage is debris
// the level container clears away later, and a cut object's fragments keep its own texture
// under the shared crack texture.
class TopViewDebris {
public:
    static constexpr const char* debrisTag = "BrknParts";

    // Records the piece with the current time in the level container's parts list, tags it
    // "BrknParts" and puts it with all its children (inactive ones too) on the layer
    // "BrknParts", where splash checks never cut it again.
    static void Mark(engine::GameObject& piece);
    // Before the mesh exploder cuts an object: with a crush material set, the fragment material
    // becomes one made from it and the object's own main texture; otherwise nothing changes.
    static void UpdateFragmentCrushMaterial(engine::ExploderOption& explodeObject);
};
