#pragma once
#include "engine/math/Vector3.h"

namespace engine {
class Collider;
class DemolitionRigid;
class ExploderOption;
class GameObject;
struct RaycastHit;
} // namespace engine

// Breaking scenery apart where a blow lands: demolition wall pieces around a point are set
// loose and cut into fragments (with the house's cut-face colours, its shake and its collapse
// sound), and exploder objects are cut once with their burnt look. Hero shots, lasers, pellets,
// area explosions and barrels share it.
class WallDemolition {
public:
    struct Blow {
        engine::Vector3 center;       // the wall pieces within `radius` of it give way
        engine::Vector3 cutDirection; // the way the fragments are cut from the blow
        bool houseShakeAndSound = true; // the building shake and the house's collapse sound
        float radius = demolitionRadius; // a barrel's blast reaches as far as its own radius
    };

    // Cut-face texture rectangle of a piece that belongs to no house.
    static constexpr float noHouseUV[4] = {0.1f, 0.38f, 0.11f, 0.381f};
    static constexpr float demolitionRadius = 1.0f;

    // Demolishes the wall pieces around the blow: a struck connected cluster first lets go of
    // the shards there; every piece met (each once) is activated when it is held still and
    // activation by impact is on; every piece that is not unyielding and not a window is cut.
    static void ImpactHit(engine::DemolitionRigid& struck, const engine::RaycastHit& hit, const Blow& blow);

    // Before a cut: an option with a crush material gets a fragment material of the crush
    // material's shader, its "_CrashTex", and the main texture of the object's own mesh
    // material. One such material is made per crush material and texture, and kept by path.
    static void UpdateFragmentCrushMaterial(engine::ExploderOption& option);

    // An exploder object that was not cut yet and is tagged "Exploder": burnt look, marked hit,
    // cut. False when it does not qualify.
    static bool CutExploderObject(engine::ExploderOption& option);

    // The demolition piece a collider belongs to: on its attached body's object, else on its own.
    [[nodiscard]] static engine::DemolitionRigid* PieceOf(const engine::Collider& collider);
};
