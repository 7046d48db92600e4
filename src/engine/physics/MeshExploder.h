#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Subsystem.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

class ExploderOption;
class GameObject;

// Breaks objects into box fragments with rigid bodies, taken from a pool of fragment objects
// at the root of the active scene. Each fragment shows a cube of its box's size (its child
// "Look") in the option's fragment material, or else in the material the object was drawn with. An object is replaced by a grid of boxes filling its box
// (its first BoxCollider, else the bounds of its colliders, else its scale), and the object is
// deactivated unless its option asks to keep it. The per-object ExploderOption says how many
// pieces, how heavy, how hard and from where they fly; without one the settings below hold.
class MeshExploder final : public Subsystem {
public:
    struct Settings {
        int fragmentCount = 8;       // default pieces per cut
        float fragmentMass = 1.0f;   // kg per piece
        float force = 20.0f;         // N·s shared out among the pieces of one cut
        int poolSize = 200;          // fragments alive at most; the oldest are reused beyond it
    };

    // The current world's exploder, made on first use; null without a world.
    [[nodiscard]] static MeshExploder* Current();

    [[nodiscard]] const Settings& settings() const { return settings_; }
    void SetSettings(const Settings& settings);

    // Cuts `object` into fragments now. Returns how many were made: 0 (and a log line) for a
    // null or inactive object.
    int ExplodeObject(GameObject* object);
    // Returns every fragment to the pool (deactivated).
    void DeactivateFragments();
    [[nodiscard]] int activeFragmentCount() const;
    [[nodiscard]] int pooledFragmentCount() const;

private:
    struct Block {
        Vector3 center;
        Quaternion rotation;
        Vector3 size; // world metres along the block's own axes
    };
    struct Grid {
        int x;
        int y;
        int z;
        [[nodiscard]] int count() const { return x * y * z; }
    };

    [[nodiscard]] static Block BlockOf(const GameObject& object);
    [[nodiscard]] static Grid GridFor(Vector3 size, int pieces);
    [[nodiscard]] GameObject* Acquire();
    void Prune();

    Settings settings_;
    std::vector<Ref<GameObject>> pool_;
    std::size_t nextReuse_ = 0; // the pooled fragment reused next when every one is busy
};

} // namespace engine
