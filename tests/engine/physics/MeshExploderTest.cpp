/*
 * Checks the exploder that swaps an object for box fragments with rigid bodies of their own. A
 * test builds a wall with an ExploderOption, fills in the option, calls ExplodeObject and then
 * collects the active fragments from the scene to examine their place, speed, mass and looks. The
 * option has to be filled in before the call, since the cut is made there and then. Fragments
 * belong to a pool that outlives a single cut: deactivated ones stay in it and serve the next.
 */
#include "PhysicsTestSupport.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/ExploderFragment.h"
#include "engine/physics/ExploderOption.h"
#include "engine/physics/MeshExploder.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

using namespace engine;
using namespace physicstest;

namespace {

std::vector<GameObject*> ActiveFragments() {
    std::vector<GameObject*> fragments;
    // Looks at root objects alone, so a fragment parented under something else would not be found.
    // The active check leaves out fragments resting in the pool.
    for (GameObject* root : SceneManager::GetActiveScene().GetRootGameObjects()) {
        if (root->activeSelf() && root->GetComponent<ExploderFragment>() != nullptr) fragments.push_back(root);
    }
    return fragments;
}

bool Inside(Vector3 point, Vector3 min, Vector3 max) {
    return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y && point.z >= min.z &&
           point.z <= max.z;
}

} // namespace

class MeshExploderCut : public PhysicsTest {
protected:
    // A 4 × 2 × 1 m wall centred at (0, 1, 5), with a cut option.
    GameObject* Wall(ExploderOption*& option) {
        GameObject* wall = MakeBox("Wall", Vector3(0.0f, 1.0f, 5.0f), Vector3(4.0f, 2.0f, 1.0f));
        wall->SetLayer(12);
        // Overwrites the caller's pointer, so after a second call it refers to the new wall's
        // option and not the old one.
        option = wall->AddComponent<ExploderOption>();
        return wall;
    }
};

TEST_F(MeshExploderCut, ReplacesTheObjectByBoxesThatFlyFromTheHitPoint) {
    ExploderOption* option = nullptr;
    GameObject* wall = Wall(option);
    option->fragmentCount = 8;
    option->fragmentMass = 20.0f;
    option->useLocalForce = true;
    option->force = 400.0f;
    // Half a metre in front of the near face at z = 4.5, so the fragments lie beyond it and fly
    // off in different directions.
    option->hitPoint = Vector3(0.0f, 1.0f, 4.0f);
    option->FragmentMaterial = "WallBurnt";
    option->crossSectionUV = Vector4(0.1f, 0.38f, 0.11f, 0.381f);

    EXPECT_EQ(MeshExploder::Current()->ExplodeObject(wall), 8);
    EXPECT_FALSE(wall->activeSelf()) << "the fragments replace the object";
    const std::vector<GameObject*> fragments = ActiveFragments();
    ASSERT_EQ(fragments.size(), 8u);
    for (GameObject* fragment : fragments) {
        const Vector3 at = fragment->transform()->position();
        // The corners of the wall itself: 4 × 2 × 1 m around (0, 1, 5).
        EXPECT_TRUE(Inside(at, Vector3(-2.0f, 0.0f, 4.5f), Vector3(2.0f, 2.0f, 5.5f)));
        EXPECT_EQ(fragment->layer(), 12);
        auto* body = fragment->GetComponent<Rigidbody>();
        // The option's mass goes to each fragment whole; it is not shared out among them.
        EXPECT_FLOAT_EQ(body->mass(), 20.0f);
        // The force, in contrast, is shared: 400 / 8 = 50 for each fragment, and 50 / 20 kg gives
        // 2.5 m/s.
        EXPECT_NEAR(body->velocity().magnitude(), 400.0f / 8.0f / 20.0f, 1e-3f);
        EXPECT_GT(Vector3::Dot(body->velocity(), at - option->hitPoint), 0.0f) << "away from the blow";
        const auto* marker = fragment->GetComponent<ExploderFragment>();
        EXPECT_EQ(marker->material, "WallBurnt");
        EXPECT_EQ(marker->sourceName, "Wall");
        EXPECT_FLOAT_EQ(marker->crossSectionUV.w, 0.381f);
    }
    Steps(50);
    // No ground here: a second of falling takes about 5 m, which outweighs even a start at the top
    // with 2.5 m/s upwards.
    EXPECT_LT(fragments.front()->transform()->position().y, 1.0f) << "fragments fall";
}

TEST_F(MeshExploderCut, ACentralCutKeepsTheObjectAndThrowsFromItsCentre) {
    ExploderOption* option = nullptr;
    GameObject* limb = Wall(option);
    option->fragmentCount = 8;
    option->useLocalForce = true;
    option->force = 100.0f;
    option->hitPoint = Vector3(2.0f, 2.0f, 4.5f); // a corner: from there every piece would fly the same way
    option->doNotHideObj = true;
    option->centralExplosion = true;

    EXPECT_EQ(MeshExploder::Current()->ExplodeObject(limb), 8);
    EXPECT_TRUE(limb->activeSelf()) << "the game hides what it wants itself";
    const Vector3 centre(0.0f, 1.0f, 5.0f);
    int leftward = 0;
    for (GameObject* fragment : ActiveFragments()) {
        const Vector3 velocity = fragment->GetComponent<Rigidbody>()->velocity();
        EXPECT_GT(Vector3::Dot(velocity, fragment->transform()->position() - centre), 0.0f) << "away from the centre";
        // From the centre x = 0 the pieces on the left half get a negative x speed and those on
        // the right a positive one.
        leftward += velocity.x < 0.0f ? 1 : 0;
    }
    EXPECT_EQ(leftward, 4) << "from the corner all eight would fly left; from the centre half do";
}

TEST_F(MeshExploderCut, NoForceLetsThemDropAndDeactivationReturnsThemToThePool) {
    ExploderOption* option = nullptr;
    GameObject* wall = Wall(option);
    option->noForce = true;
    MeshExploder& exploder = *MeshExploder::Current();
    const int made = exploder.ExplodeObject(wall);
    // The option leaves its fragment count alone, so the exploder's own setting decides.
    EXPECT_EQ(made, exploder.settings().fragmentCount);
    for (GameObject* fragment : ActiveFragments()) {
        // Read before any step, so gravity has not added speed and the comparison can be exact.
        EXPECT_TRUE(fragment->GetComponent<Rigidbody>()->velocity() == Vector3::zero);
    }
    exploder.DeactivateFragments();
    EXPECT_EQ(exploder.activeFragmentCount(), 0);
    EXPECT_TRUE(ActiveFragments().empty());

    GameObject* again = Wall(option);
    // The new option has the default count too, so the second cut needs as many fragments as the
    // first and the pool need not grow.
    exploder.ExplodeObject(again);
    EXPECT_EQ(exploder.pooledFragmentCount(), made) << "the same fragments serve the next cut";
}

TEST_F(MeshExploderCut, APoolAtItsLimitReusesTheOldestFragments) {
    MeshExploder& exploder = *MeshExploder::Current();
    // Four fragments a cut and at most six in the pool.
    exploder.SetSettings({4, 1.0f, 0.0f, 6});
    ExploderOption* option = nullptr;
    exploder.ExplodeObject(Wall(option));
    // Two cuts want eight fragments: the second gets the two still free to be made and takes back
    // two from the first.
    exploder.ExplodeObject(Wall(option));
    EXPECT_EQ(exploder.pooledFragmentCount(), 6);
    EXPECT_EQ(exploder.activeFragmentCount(), 6);
    // A null object makes no fragments and reports zero.
    EXPECT_EQ(exploder.ExplodeObject(nullptr), 0);
}

// Fragments are seen: each shows a cube of its box's size, in the option's fragment material when
// that names one, else in the material the object was drawn with.
TEST_F(MeshExploderCut, FragmentsShowCubesInTheFragmentOrTheObjectsMaterial) {
    auto brick = std::make_unique<Material>("Standard");
    // Ownership moves to Resources on the next line, so the plain pointer is kept here for the
    // comparisons below.
    Material* own = brick.get();
    Resources::Register("Test/Brick", std::move(brick));
    auto burnt = std::make_unique<Material>("Standard");
    Material* crushed = burnt.get();
    Resources::Register("Test/Burnt", std::move(burnt));
    for (const bool named : {false, true}) {
        SCOPED_TRACE(named ? "fragment material named" : "the object's own");
        // Clears the first pass's fragments, which would otherwise be counted with the second's.
        // As the pool hands them out again, the second pass also shows that a reused fragment
        // changes its material.
        MeshExploder::Current()->DeactivateFragments();
        ExploderOption* option = nullptr;
        GameObject* wall = Wall(option);
        wall->AddComponent<MeshRenderer>()->SetSharedMaterial(own);
        option->fragmentCount = 8;
        if (named) option->FragmentMaterial = "Test/Burnt";
        MeshExploder::Current()->ExplodeObject(wall);
        const std::vector<GameObject*> fragments = ActiveFragments();
        ASSERT_EQ(fragments.size(), 8u);
        for (const GameObject* fragment : fragments) {
            // The cube hangs on a child, so scaling it to the box leaves the fragment's own
            // collider untouched.
            const GameObject* look = fragment->transform()->Find("Look")->gameObject();
            EXPECT_EQ(look->GetComponent<MeshFilter>()->sharedMesh.Get(), Mesh::SharedPrimitive(PrimitiveType::Cube));
            EXPECT_EQ(look->GetComponent<MeshRenderer>()->sharedMaterial(), named ? crushed : own);
            // A cube of 1 m takes on the box's measurements when its scale equals the collider's
            // size.
            EXPECT_TRUE(look->transform()->localScale() == fragment->GetComponent<BoxCollider>()->size());
        }
    }
}
