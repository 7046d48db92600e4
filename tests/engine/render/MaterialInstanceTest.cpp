/*
 * Checks who owns a material and who sees a change to it. A renderer can show a shared material,
 * but asking it for material() gives it a private copy that lives as long as the renderer does.
 * The tests edit a copy and look for leaks into the source, swap materials in and out of a slot,
 * and read properties that were never set or whose texture is gone.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture2D.h"

using namespace engine;

namespace {

// Fills in one of each kind of state, so that a copy which misses a kind is noticed. The material
// refers to the caller's texture and does not copy it, so the texture has to outlive any use of it
// through the material.
Material MakeBeamMaterial(Texture2D& noise) {
    Material beam("Custom/Laser");
    beam.SetName("Laser_Vehicles");
    beam.SetColor(Color::red);
    beam.SetFloat("_Emission", 2.0f);
    beam.SetTexture("_Noise", &noise);
    beam.SetTextureScale("_Noise", {3.0f, 1.0f});
    beam.EnableKeyword("_EMISSION");
    beam.renderQueue = Material::kTransparentQueue;
    return beam;
}

} // namespace

TEST(MaterialInstance, RendererInstanceLeavesSharedMaterialAndOtherRenderersAlone) {
    World world;
    Texture2D noise("noise", 8, 8);
    Material shared = MakeBeamMaterial(noise);
    auto* left = GameObject::Create("left eye")->AddComponent<MeshRenderer>();
    auto* right = GameObject::Create("right eye")->AddComponent<MeshRenderer>();
    left->SetSharedMaterial(&shared);
    right->SetSharedMaterial(&shared);

    // This call changes the renderer: it replaces the shared material in the slot with a new
    // instance. Reading sharedMaterial() before it would still give &shared.
    Material* own = left->material();
    ASSERT_NE(own, nullptr);
    EXPECT_NE(own, &shared);
    EXPECT_EQ(left->material(), own) << "one instance per slot, made on first access";
    EXPECT_EQ(left->sharedMaterial(), own) << "the slot now shows the instance";
    EXPECT_EQ(own->name(), "Laser_Vehicles (Instance)");
    EXPECT_FLOAT_EQ(own->GetFloat("_Emission"), 2.0f) << "starts as a copy";

    // Each edit touches a different store, since a copy could share one of them with its source
    // and still pass on the others.
    own->SetFloat("_Emission", 0.0f);
    own->SetColor(Color::blue);
    own->SetTextureScale("_Noise", {9.0f, 9.0f});
    own->DisableKeyword("_EMISSION");

    EXPECT_FLOAT_EQ(shared.GetFloat("_Emission"), 2.0f);
    EXPECT_EQ(shared.color(), Color::red);
    EXPECT_EQ(shared.GetTextureScale("_Noise"), Vector2(3.0f, 1.0f));
    EXPECT_TRUE(shared.IsKeywordEnabled("_EMISSION"));
    EXPECT_EQ(right->sharedMaterial(), &shared);
}

TEST(MaterialInstance, CopyIsIndependentBothWays) {
    Texture2D noise("noise", 8, 8);
    Texture2D other("other", 8, 8);
    Material original = MakeBeamMaterial(noise);
    Material copy(original);

    EXPECT_EQ(copy.shader(), "Custom/Laser");
    EXPECT_EQ(copy.name(), original.name());
    EXPECT_EQ(copy.renderQueue, Material::kTransparentQueue);
    EXPECT_EQ(copy.GetTexture("_Noise"), &noise);
    // The copy is an object of its own, so it gets a new ID although its name and contents match.
    EXPECT_NE(copy.GetInstanceID(), original.GetInstanceID());

    // One edit on each side: a store shared between the two would show up in one of the checks
    // below.
    copy.SetTexture("_Noise", &other);
    original.SetFloat("_Emission", 5.0f);
    EXPECT_EQ(original.GetTexture("_Noise"), &noise);
    EXPECT_FLOAT_EQ(copy.GetFloat("_Emission"), 2.0f);
}

TEST(MaterialInstance, InstanceOutlivesSlotChangesButNotItsRenderer) {
    World world;
    Material shared("Standard");
    Material disputed("Custom/Disputed");
    GameObject* region = GameObject::Create("region_3");
    auto* renderer = region->AddComponent<MeshRenderer>();
    renderer->SetSharedMaterial(&shared);

    // A Ref turns empty when its object is destroyed, which lets the test watch the instance's
    // lifetime without owning it.
    const Ref<Material> remembered(renderer->material());
    // The renderer takes ownership of the adopted material and shows it, yet must keep the earlier
    // instance alive.
    renderer->AdoptMaterial(std::make_unique<Material>(disputed));
    EXPECT_NE(renderer->sharedMaterial(), remembered.Get());
    ASSERT_TRUE(remembered) << "a material handed out stays valid while its renderer lives";
    renderer->SetSharedMaterial(remembered.Get());
    EXPECT_EQ(renderer->material(), remembered.Get()) << "putting an instance back needs no new copy";

    Object::Destroy(region);
    // Destruction takes effect during the step, and a step of zero length is enough for it.
    world.Step(0.0f);
    EXPECT_FALSE(remembered);
}

TEST(MaterialInstance, PropertyStoresAndDefaults) {
    // Reading a property that was never set gives a default and does not fail. HasProperty is what
    // tells an unset float from one set to 0.
    Material m;
    EXPECT_FALSE(m.HasProperty("_Emission"));
    EXPECT_FLOAT_EQ(m.GetFloat("_Emission"), 0.0f);
    EXPECT_EQ(m.GetColor("_Color2"), Color::clear);
    EXPECT_EQ(m.GetTextureScale("_MainTex"), Vector2::one);
    EXPECT_EQ(m.mainTexture(), nullptr);

    m.SetInt("_Stencil", 3);
    EXPECT_FLOAT_EQ(m.GetFloat("_Stencil"), 3.0f) << "ints and floats share one store";
    m.SetFloat("_Pow", 2.75f);
    // The conversion drops the fraction: 2.75 reads as 2, not 3.
    EXPECT_EQ(m.GetInt("_Pow"), 2);
    m.SetColor("_Color2", Color(0.1f, 0.2f, 0.3f, 0.4f));
    EXPECT_EQ(m.GetVector("_Color2"), Vector4(0.1f, 0.2f, 0.3f, 0.4f)) << "colours and vectors share one store";
    EXPECT_TRUE(m.HasProperty("_Color2"));

    {
        // The inner scope destroys the texture while the material still refers to it.
        Texture2D crash("crash", 4, 4);
        m.SetTexture("_CrashTex", &crash);
        EXPECT_EQ(m.GetTexture("_CrashTex"), &crash);
    }
    EXPECT_EQ(m.GetTexture("_CrashTex"), nullptr) << "a destroyed texture reads as none";
    // The entry itself stays, so HasTexture answers whether a texture was ever assigned and not
    // whether one is still there.
    EXPECT_TRUE(m.HasTexture("_CrashTex"));
}
