#pragma once
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/data/AssetRef.h"
#include "engine/data/ComponentFields.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"

namespace engine {
class Renderer;
}

// Warms up a tank's destruction: when it starts it puts its own copy of the tank material on the
// tank, makes one shell hole, and a second later breaks the tank into falling pieces that go
// after one more second. Shaders read the holes from the vectors "_positionsHole1" and
// "_positionsHole2" of the tank material; (-100, 0, 0, 0) means no hole.
class PreloadTank : public engine::Behaviour {
public:
    static constexpr int maxHoles = 2;
    static constexpr float holeOffset = 0.3f;   // units from the tank's position towards the camera
    static constexpr float breakDelay = 1.0f;   // seconds of game time from the hit to the break
    static constexpr float piecesLifetime = 1.0f; // seconds the broken pieces stay
    static constexpr float pieceMass = 30.0f;
    static constexpr float pieceDrag = 0.5f;

    engine::AssetRef<engine::Material> crashTankMaterial; // shader and "_CrashTex" of the broken look
    engine::AssetRef<engine::Material> mainMat;           // the tank's look; copied, never changed
    engine::Ref<engine::GameObject> body;                 // its renderer carries the hole vectors
    ENGINE_COMPONENT(PreloadTank, crashTankMaterial, mainMat, body)

    PreloadTank();

    std::vector<engine::Ref<engine::GameObject>> holes; // "Hole" markers under the tank, at most two
    int holeId = 1; // number of the hole the next hit places: 1 or 2

    // Working copies
    std::unique_ptr<engine::Material> tankMat;  // named "mat<n>", on every mesh renderer of the tank
    std::unique_ptr<engine::Material> crashMat; // the broken look each renderer copies
    engine::Ref<engine::Rigidbody> rb;          // the body of the last broken piece
    engine::Ref<engine::Material> matRender;    // the material whose hole vectors are set

    // Commands
    // A shell hole facing the aiming camera: a new marker while fewer than two exist, else the
    // marker numbered `holeId` moves.
    void Hit();
    // Every mesh renderer of the tank takes the broken look and becomes a loose piece with a box
    // collider and a rigid body; the tank goes a second later.
    void Break();

    // Lifecycle
    void Start() override;
    void FixedUpdate() override;

private:
    void PrepareTankMaterial();
    void TakeCrashLook(engine::Renderer& renderer) const;
    [[nodiscard]] engine::Vector3 HolePosition() const;
};
