/*
 * Replaces an object with a grid of box-shaped fragments taken from a reusable pool. ExplodeObject
 * measures the object as an oriented block, splits that into cells, and places, dresses and
 * launches one fragment per cell before hiding the object. Settings give the defaults, and an
 * ExploderOption on the object itself can override them. The pool holds references that can die
 * with their scene, so code that uses its entries unchecked must run Prune first.
 */
#include "engine/physics/MeshExploder.h"

#include <algorithm>
#include <string>

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/ExploderFragment.h"
#include "engine/physics/ExploderOption.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

namespace engine {
namespace {

constexpr const char* kFragmentName = "Fragment";
constexpr const char* kLookName = "Look"; // the fragment's child that shows it, scaled to its box
// Pieces thinner than this (metres) would tunnel through the ground.
constexpr float kMinimumPiece = 0.02f;

// What the cut asks for, with the exploder's settings filling what the option leaves open.
struct Cut {
    int pieces;
    float mass;
    float force;   // N·s for all pieces together; 0 when they just fall
    Vector3 from;  // where the pieces fly away from
    Vector3 direction;
};

// A count or mass of zero or less in the option means "use the settings". For the force, noForce
// wins over useLocalForce, which wins over the settings. Without an option the pieces fly from the
// centre and have no fallback direction.
Cut CutFor(const ExploderOption* option, const MeshExploder::Settings& settings, Vector3 center) {
    if (option == nullptr) return {settings.fragmentCount, settings.fragmentMass, settings.force, center, Vector3::zero};
    const int pieces = option->fragmentCount > 0 ? option->fragmentCount : settings.fragmentCount;
    const float mass = option->fragmentMass > 0.0f ? option->fragmentMass : settings.fragmentMass;
    const float force = option->noForce ? 0.0f : option->useLocalForce ? option->force : settings.force;
    return {pieces, mass, force, option->centralExplosion ? center : option->hitPoint, option->direction};
}

// The fragments' look: the option's fragment material when it names one, else the material the
// object itself is drawn with (its own renderer, else the first below it).
Material* LookOf(const GameObject& object, const ExploderOption* option) {
    if (option != nullptr && !option->FragmentMaterial.empty()) {
        // A name that does not load, or loads as something other than a material, falls through to
        // the object's own look.
        if (auto* named = dynamic_cast<Material*>(Resources::TryLoad(option->FragmentMaterial))) return named;
    }
    const Renderer* own = object.GetComponent<MeshRenderer>();
    if (own == nullptr) own = object.GetComponentInChildren<MeshRenderer>();
    return own != nullptr ? own->sharedMaterial() : nullptr;
}

} // namespace

MeshExploder* MeshExploder::Current() {
    World* world = World::Current();
    return world != nullptr ? &world->GetSubsystem<MeshExploder>() : nullptr;
}

void MeshExploder::SetSettings(const Settings& settings) {
    settings_ = settings;
    // At least one piece and one pool slot, so the share of the force is never divided by zero and
    // Acquire always has a fragment to hand out.
    settings_.fragmentCount = std::max(settings.fragmentCount, 1);
    settings_.poolSize = std::max(settings.poolSize, 1);
    // Written as a negated comparison so that NaN is replaced too.
    if (!(settings_.fragmentMass > 0.0f)) settings_.fragmentMass = 1.0f;
}

int MeshExploder::ExplodeObject(GameObject* object) {
    if (object == nullptr || !object->activeInHierarchy()) {
        Debug::LogError(std::string("MeshExploder: cannot cut ") + (object == nullptr ? "a null object" : "the inactive '" + object->name() + "'"));
        return 0;
    }
    Prune();
    const Block block = BlockOf(*object);
    const ExploderOption* option = object->GetComponent<ExploderOption>();
    const Cut cut = CutFor(option, settings_, block.center);
    // The request is capped at the pool size, but GridFor may round the count up, so the code
    // below uses grid.count() and not the request.
    const Grid grid = GridFor(block.size, std::min(cut.pieces, settings_.poolSize));
    const Vector3 cell(block.size.x / static_cast<float>(grid.x), block.size.y / static_cast<float>(grid.y),
                       block.size.z / static_cast<float>(grid.z));
    const Rigidbody* source = object->GetComponentInParent<Rigidbody>();
    const Vector3 carried = source != nullptr ? source->velocity() : Vector3::zero;
    // The impulse is split evenly: 10 N·s over 8 pieces gives each 1.25.
    const float share = cut.force / static_cast<float>(grid.count());
    Material* look = LookOf(*object, option);

    for (int i = 0; i < grid.count(); ++i) {
        // Unpacks i with x running fastest, then y, then z. In a 2 by 2 by 2 grid, i = 5 is slot
        // (1, 0, 1).
        const Vector3 slot(static_cast<float>(i % grid.x), static_cast<float>(i / grid.x % grid.y),
                           static_cast<float>(i / (grid.x * grid.y)));
        // Centre of the cell relative to the centre of the block. A block 2 long cut in two along
        // x has cells 1 long, with centres at -0.5 and 0.5.
        const Vector3 offset = Vector3::Scale(slot + Vector3(0.5f, 0.5f, 0.5f), cell) - block.size * 0.5f;
        const Vector3 position = block.center + block.rotation * offset;
        GameObject* fragment = Acquire();
        fragment->transform()->SetPositionAndRotation(position, block.rotation);
        fragment->SetLayer(object->layer());
        const Vector3 piece(std::max(cell.x, kMinimumPiece), std::max(cell.y, kMinimumPiece), std::max(cell.z, kMinimumPiece));
        // The size goes to the collider and to the child's scale, so the fragment's own transform
        // needs no scaling. Taking the first child relies on the way Acquire builds a fragment.
        fragment->GetComponent<BoxCollider>()->SetSize(piece);
        GameObject* shown = fragment->children().front().get();
        shown->transform()->SetLocalScale(piece);
        shown->GetComponent<MeshRenderer>()->SetSharedMaterial(look);
        auto* marker = fragment->GetComponent<ExploderFragment>();
        // All marker fields are written each time, with defaults when there is no option, because
        // a reused fragment still carries those of its last cut.
        marker->sourceName = object->name();
        marker->material = option != nullptr ? option->FragmentMaterial : std::string();
        marker->crossSectionUV = option != nullptr ? option->crossSectionUV : Vector4();
        marker->dust = option != nullptr && option->dust;
        // Switched on only after it is placed, sized and dressed, so it does not appear with the
        // pose or look of its last use.
        fragment->SetActive(true);
        auto* body = fragment->GetComponent<Rigidbody>();
        body->SetMass(cut.mass);
        // Each piece starts with the velocity of the body the object belonged to, and this also
        // overwrites what a reused fragment had left.
        body->SetVelocity(carried);
        if (share <= 0.0f) continue;
        Vector3 away = (position - cut.from).normalized();
        // A piece centred exactly on the source point has no direction away from it, such as the
        // middle piece of a 3 by 3 by 3 cut. It takes the option's direction, or goes up when that
        // is zero too.
        if (away == Vector3::zero) away = cut.direction.normalized();
        if (away == Vector3::zero) away = Vector3::up;
        body->AddForce(away * share, ForceMode::Impulse);
    }
    if (option == nullptr || !option->doNotHideObj) object->SetActive(false);
    return grid.count();
}

void MeshExploder::DeactivateFragments() {
    Prune();
    // The references are used without a check, which holds because Prune has just removed the dead
    // ones. The fragments stay pooled for later cuts.
    for (const Ref<GameObject>& fragment : pool_) fragment->SetActive(false);
}

int MeshExploder::activeFragmentCount() const {
    // A const method cannot prune, so dead references are skipped here.
    return static_cast<int>(std::count_if(pool_.begin(), pool_.end(), [](const Ref<GameObject>& f) {
        return f && f->activeSelf();
    }));
}

int MeshExploder::pooledFragmentCount() const {
    return static_cast<int>(std::count_if(pool_.begin(), pool_.end(), [](const Ref<GameObject>& f) { return bool(f); }));
}

MeshExploder::Block MeshExploder::BlockOf(const GameObject& object) {
    const Transform* t = object.transform();
    // A box collider on the object gives the tightest block, turned with the object. Abs keeps the
    // size positive under mirrored scale: size (1, 2, 1) at scale (2, 1, -1) gives (2, 2, 1).
    if (const auto* box = object.GetComponent<BoxCollider>()) {
        return {t->TransformPoint(box->center()), t->rotation(), Vector3::Abs(Vector3::Scale(box->size(), t->lossyScale()))};
    }
    const std::vector<Collider*> colliders = object.GetComponentsInChildren<Collider>();
    if (colliders.empty()) return {t->position(), t->rotation(), Vector3::Abs(t->lossyScale())};
    // Other colliders are merged through their world bounds, so the block lies along the world
    // axes and needs no rotation.
    Bounds bounds = colliders.front()->bounds();
    for (const Collider* collider : colliders) bounds.Encapsulate(collider->bounds());
    return {bounds.center, Quaternion::identity, bounds.size()};
}

MeshExploder::Grid MeshExploder::GridFor(Vector3 size, int pieces) {
    // Split the longest cells first, so the pieces come out as near to cubes as the count allows.
    Grid grid{1, 1, 1};
    // Each step adds one cut along one axis, so the count can pass the request. Size (4, 2, 1)
    // with 4 pieces goes through 2 and 3 cells along x, then splits y and ends at 3 by 2 by 1,
    // which is 6. Ties go to x, then y.
    while (grid.count() < pieces) {
        const float cx = size.x / static_cast<float>(grid.x);
        const float cy = size.y / static_cast<float>(grid.y);
        const float cz = size.z / static_cast<float>(grid.z);
        if (cx >= cy && cx >= cz) {
            ++grid.x;
        } else if (cy >= cz) {
            ++grid.y;
        } else {
            ++grid.z;
        }
    }
    return grid;
}

GameObject* MeshExploder::Acquire() {
    for (const Ref<GameObject>& fragment : pool_) {
        // An idle fragment is preferred to a new one. The caller must activate what it gets before
        // asking again, or the same fragment comes back.
        if (!fragment->activeSelf()) return fragment.Get();
    }
    if (static_cast<int>(pool_.size()) < settings_.poolSize) {
        GameObject* fragment = GameObject::Create(kFragmentName);
        // Kept inactive until ExplodeObject has placed it.
        fragment->SetActive(false);
        fragment->AddComponent<BoxCollider>();
        fragment->AddComponent<Rigidbody>();
        fragment->AddComponent<ExploderFragment>();
        GameObject* shown = GameObject::Create(kLookName, fragment->transform());
        shown->AddComponent<MeshFilter>()->SetSharedMesh(Mesh::SharedPrimitive(PrimitiveType::Cube));
        shown->AddComponent<MeshRenderer>();
        pool_.emplace_back(fragment);
        return fragment;
    }
    // Every fragment is flying: the one reused longest ago goes first.
    GameObject* oldest = pool_[nextReuse_ % pool_.size()].Get();
    // Walks the pool in a circle: with three fragments the slots go 0, 1, 2, 0.
    nextReuse_ = (nextReuse_ + 1) % pool_.size();
    // Switched off first, so a reused fragment is set up while inactive, just like an idle or new
    // one.
    oldest->SetActive(false);
    return oldest;
}

void MeshExploder::Prune() {
    // Fragments end with their scene; the pool forgets them and makes new ones when needed.
    std::erase_if(pool_, [](const Ref<GameObject>& fragment) { return !fragment || fragment->IsPendingDestroy(); });
    // Erasing may leave the index past the end; the check avoids a modulo by zero when the pool is
    // empty.
    if (!pool_.empty()) nextReuse_ %= pool_.size();
}

} // namespace engine
