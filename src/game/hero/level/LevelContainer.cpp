/*
 * Keeps two static lists of timed records and works through them once a frame. AddDebris files a
 * piece in both: its object for shrinking and removal, its body for the push memory. Update then
 * ages the lists separately, so at the default waitTime a push is forgotten well before its piece
 * starts to shrink.
 */
#include "game/hero/level/LevelContainer.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Vector3.h"
#include "engine/physics/BoxCollider.h"
#include "game/core/level/GameManager.h"
#include "game/hero/contracts/IDebrisOwner.h"

namespace {

constexpr const char* kRagdollRootName = "SA_Character";

// A piece that belongs to something bigger takes that whole thing with it: a soldier's bone
// takes the soldier, a bone under a ragdoll root takes the character holding that root.
engine::GameObject* ObjectToRemove(engine::GameObject& piece) {
    if (IDebrisOwner* owner = piece.GetComponentInParent<IDebrisOwner>(true)) {
        if (const auto* component = dynamic_cast<engine::Component*>(owner)) return component->gameObject();
    }
    // Only the direct parent is checked. For a bone under SA_Character under Soldier, Soldier
    // goes; a root without a parent goes itself.
    engine::GameObject* parent = piece.parent();
    if (parent != nullptr && parent->name() == kRagdollRootName) return parent->parent() != nullptr ? parent->parent() : parent;
    return &piece;
}

[[nodiscard]] bool IsGone(const engine::GameObject* piece) { return piece == nullptr || piece->IsPendingDestroy(); }

} // namespace

void LevelContainer::Awake() {
    instance = this;
    ClearLists();
}

void LevelContainer::OnDestroy() {
    // A container that a newer one has already replaced must not empty the lists the newer one is
    // using.
    if (instance.Get() != this) return;
    instance.Reset();
    ClearLists();
}

void LevelContainer::ClearLists() {
    partsList.clear();
    lastAddForce.clear();
}

void LevelContainer::AddBrokenPart(engine::GameObject* part) {
    if (part == nullptr) return;
    partsList.push_back(BrokenPart{part, engine::Time::time()});
}

void LevelContainer::AddLastForce(engine::Rigidbody* rb) {
    if (rb == nullptr) return;
    lastAddForce.push_back(LastAddForce{engine::Time::time(), rb});
}

bool LevelContainer::IsRecentlyPushed(const engine::Rigidbody* rb) {
    if (rb == nullptr) return false;
    // Age is not tested here: a body counts as long as its record is in the list, so ForgetOldPush
    // sets the limit.
    return std::any_of(lastAddForce.begin(), lastAddForce.end(), [rb](const LastAddForce& record) { return record.rb == rb; });
}

engine::Rigidbody* LevelContainer::AddDebris(engine::GameObject* piece) {
    if (piece == nullptr) return nullptr;
    if (engine::GameObject* container = partsContainer.Get()) piece->transform()->SetParent(container->transform(), true);
    AddBrokenPart(piece);
    engine::Rigidbody* body = piece->GetComponent<engine::Rigidbody>();
    if (body == nullptr) body = piece->AddComponent<engine::Rigidbody>();
    AddLastForce(body);
    body->SetMass(debrisMass);
    return body;
}

void LevelContainer::SetLayer(engine::GameObject* gameObject, int layer, bool includeChildren) {
    GameManager::SetLayer(gameObject, layer, includeChildren);
}

void LevelContainer::Update() {
    const float now = engine::Time::time();
    CleanUpDebris(now, engine::Time::deltaTime());
    ForgetOldPush(now);
}

// Every expired piece before the destroyed one shrinks this frame; those after it wait.
void LevelContainer::CleanUpDebris(float now, float deltaTime) {
    // With hideSpeed 7 and a 0.02 s frame the blend is 0.14, so each frame keeps 86% of the scale
    // and a piece of scale 1 drops below 0.02 after 26 frames. The clamp makes a very long frame
    // shrink it to zero at once.
    const float blend = engine::Mathf::Clamp01(deltaTime * hideSpeed);
    for (std::size_t k = 0; k < partsList.size();) {
        engine::GameObject* piece = partsList[k].part.Get();
        if (IsGone(piece)) {
            // k stays put, since the erase moves the next record into this place.
            partsList.erase(partsList.begin() + static_cast<std::ptrdiff_t>(k));
            continue;
        }
        if (now < partsList[k].time + waitTime) {
            ++k;
            continue;
        }
        if (auto* box = piece->GetComponent<engine::BoxCollider>()) Destroy(box);
        engine::Transform* shape = piece->transform();
        shape->SetLocalScale(engine::Vector3::Lerp(shape->localScale(), engine::Vector3::zero, blend));
        if (shape->localScale().x >= vanishScale) {
            ++k;
            continue;
        }
        // This may remove more than the piece; records of other pieces that went with it are
        // dropped once they are found gone.
        Destroy(ObjectToRemove(*piece));
        partsList.erase(partsList.begin() + static_cast<std::ptrdiff_t>(k));
        return;
    }
}

void LevelContainer::ForgetOldPush(float now) {
    for (std::size_t k = 0; k < lastAddForce.size();) {
        const LastAddForce& record = lastAddForce[k];
        if (record.rb.IsNull()) {
            lastAddForce.erase(lastAddForce.begin() + static_cast<std::ptrdiff_t>(k));
            continue;
        }
        // A push at 5.0 expires once the time passes 5.5. `record` refers into the vector, so it
        // must not be read after the erase.
        if (record.time + pushMemorySeconds < now) {
            lastAddForce.erase(lastAddForce.begin() + static_cast<std::ptrdiff_t>(k));
            return;
        }
        ++k;
    }
}
