/*
 * Breaks a prop when its health runs out and brings down the props that lean on it. Start finds
 * the intact and broken models and subscribes to the connected parts. HitObject is the one way to
 * break, whether the blow comes from outside or from ConnectedObjectDestroyed; it swaps the
 * models, tells the subscribers and starts HitCoroutine. One physics step later that either throws
 * the prop whole or frees its pieces, which become level debris. Towers also show a health bar
 * turned to the camera.
 */
#include "game/ground/scenery/DestructibleObject.h"

#include <algorithm>

#include "engine/base/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/hero/camera/CameraController.h"
#include "game/hero/level/LevelContainer.h"
#include "game/hero/level/SomeHelper.h"

namespace {

constexpr const char* kDebrisTag = "BrknParts";
constexpr const char* kCenterName = "Center";
constexpr float kPieceDrag = 0.5f;
// Squared to compare with sqrMagnitude: points closer than 0.00001 units count as one, which
// avoids normalizing a near-zero offset.
constexpr float kSamePointSqr = 0.00001f * 0.00001f;

// The unit vector from `from` to `to`; zero when the two all but coincide.
engine::Vector3 Away(engine::Vector3 from, engine::Vector3 to) {
    const engine::Vector3 offset = to - from;
    return offset.sqrMagnitude() < kSamePointSqr ? engine::Vector3::zero : offset.normalized();
}

// Each axis is drawn on its own, so the speed varies as well as the direction. Separate locals
// keep the draws in x, y, z order, which constructor arguments would not guarantee.
engine::Vector3 RandomSpin() {
    const float x = engine::Random::Range(-1.0f, 1.0f);
    const float y = engine::Random::Range(-1.0f, 1.0f);
    const float z = engine::Random::Range(-1.0f, 1.0f);
    return engine::Vector3(x, y, z) * DestructibleObject::spinSpeed;
}

// A held piece falls: a mesh collider must be convex before its body may move.
void MakeDynamic(engine::Rigidbody& body) {
    if (!body.isKinematic()) return;
    if (auto* mesh = body.GetComponent<engine::MeshCollider>()) mesh->SetConvex(true);
    body.SetIsKinematic(false);
}

bool IsLiveAndActive(const engine::GameObject* object) { return object != nullptr && object->activeInHierarchy(); }

} // namespace

void DestructibleObject::Start() {
    engine::Transform* own = transform();
    if (own->childCount() > 0) {
        // Child order matters: child 0 is the intact model, child 1 the broken one, and "Center"
        // under the broken one is where its pieces are pushed from.
        mainObj = own->GetChild(0)->gameObject();
        if (own->childCount() > 1) {
            destrObj = own->GetChild(1)->gameObject();
            if (engine::Transform* point = destrObj->transform()->Find(kCenterName)) center = point->gameObject();
        }
    } else {
        noChildren = true;
    }

    // A part that is not in play now never counts: it leaves the list.
    std::erase_if(parts, [](const ConnectedPart& entry) { return !IsLiveAndActive(entry.part.Get()); });
    // The handler captures a Ref instead of `this`, so an event that arrives after this prop is
    // gone finds null and does nothing.
    const engine::Ref<DestructibleObject> self(this);
    for (const ConnectedPart& entry : parts) {
        auto* other = entry.part->GetComponent<DestructibleObject>();
        // An entry without this component, or the prop itself, gets no subscription. It stays in
        // `parts`, though, and so still counts as support for a waiting prop.
        if (other == nullptr || other == this) continue;
        const engine::SubscriptionId id = other->ObjectDestroyed.Add([self](engine::GameObject* sender) {
            if (DestructibleObject* alive = self.Get()) alive->ConnectedObjectDestroyed(sender);
        });
        subscriptions.push_back({engine::Ref<DestructibleObject>(other), id});
    }

    if (!isTower) return;
    // Children 1 and 2 are read below, hence at least three. With fewer, the bar is not hidden
    // here and both strips stay unset.
    if (engine::GameObject* bar = healthBar.Get(); bar != nullptr && bar->transform()->childCount() > 2) {
        _red = bar->transform()->GetChild(2);
        _orange = bar->transform()->GetChild(1);
        bar->SetActive(false);
    }
    // Taken once as the full mark against which the bar is later drawn.
    startHealth = health;
    if (const CameraController* aiming = CameraController::Instance()) mainCamera = aiming->mainCamera;
}

void DestructibleObject::Update() {
    if (!isHealthBarOn) return;
    const engine::Camera* camera = mainCamera.Get();
    engine::GameObject* bar = healthBar.Get();
    if (camera == nullptr || bar == nullptr) return;
    bar->transform()->SetRotation(camera->transform()->rotation());
}

void DestructibleObject::OnDisable() {
    // A destroyed prop has already unsubscribed in HitObject.
    if (!isDestroyed) Unsubscribe();
}

void DestructibleObject::HitObject(int damage, bool chain, float _power) {
    const float now = engine::Time::time();
    // At most one hit counts per moment of game time. A blast that finds three colliders of this
    // prop and deals 40 for each takes 40 health, not 120. Exact comparison works because the
    // stored time is the same unaltered value.
    if (hitTime == now) return;
    hitTime = now;
    health -= damage;
    if (isTower) {
        isHealthBarOn = SomeHelper::UpdateHealthBar(_orange.Get(), _red.Get(), health, startHealth, healthBar.Get(), this,
                                                    &DestructibleObject::healthSequence, &DestructibleObject::isHealthBarOn);
    }
    // Health may go below zero: 30 less a hit of 40 leaves -10 and breaks the prop. Hits after
    // that still lower it but end here.
    if (health > 0 || isDestroyed) return;

    // Power and isDestroyed must both be set before the event below, because listeners copy the
    // sender's power and ask whether it is destroyed.
    power = _power;
    isDestroyed = true;
    if (isTower) {
        if (engine::GameObject* bar = healthBar.Get()) bar->SetActive(false);
    }
    if (!noChildren) {
        if (engine::GameObject* intact = mainObj.Get()) intact->SetActive(false);
        if (engine::GameObject* broken = destrObj.Get()) broken->SetActive(true);
    }
    // A fall passes chain false, so a break-up spreads exactly one step from the prop that was hit.
    if (chain && ObjectDestroyed.Count() > 0) ObjectDestroyed.Invoke(gameObject());
    // Drops only what this prop listens to; the props listening to it keep their own
    // subscriptions.
    Unsubscribe();
    StartCoroutine(HitCoroutine(engine::Ref<DestructibleObject>(this)));
}

void DestructibleObject::ConnectedObjectDestroyed(engine::GameObject* sender) {
    if (sender == nullptr) return;
    // Takes over the push of the fallen part, so the break-up carries on with the strength of the
    // original blow.
    if (const auto* fallen = sender->GetComponent<DestructibleObject>()) power = fallen->power;
    // Counted before the removal for the test below. A waiting prop with three parts sees 1
    // against 3 at the first loss, 1 against 2 at the second and 1 against 1 at the third, and
    // only then falls.
    const std::size_t before = parts.size();
    bool anyAtOnce = false;
    bool anyWaiting = false;
    std::size_t destroyedRemoved = 0;
    std::erase_if(parts, [&](const ConnectedPart& entry) {
        if (entry.part.Get() != sender) return false;
        (entry.waitOtherParts ? anyWaiting : anyAtOnce) = true;
        const auto* prop = sender->GetComponent<DestructibleObject>();
        if (prop != nullptr && prop->IsDestroyed()) ++destroyedRemoved;
        return true;
    });
    // A waiting prop falls only when the part just lost was the last one it still leaned on.
    if (anyAtOnce || (anyWaiting && destroyedRemoved == before)) HitObject(fallDamage, false, power);
}

void DestructibleObject::AddPartToBrkPartList(engine::GameObject* part) {
    if (part == nullptr) return;
    LevelContainer::AddBrokenPart(part);
    part->SetTag(kDebrisTag);
    if (auto* body = part->GetComponent<engine::Rigidbody>()) {
        body->SetMass(pieceMass);
        body->SetDrag(kPieceDrag);
    }
    // Without a container the piece stays under its present parent, but it has its tag, mass and
    // drag all the same.
    const LevelContainer* container = LevelContainer::Instance();
    if (engine::GameObject* parts = container != nullptr ? container->PartsContainer() : nullptr)
        part->transform()->SetParent(parts->transform(), true);
}

engine::Routine DestructibleObject::HitCoroutine(engine::Ref<DestructibleObject> self) {
    // Gives the broken model, switched on just before, one physics step before its bodies are
    // used. The prop may vanish meanwhile, so it is reached through the Ref afterwards.
    co_await engine::WaitForFixedUpdate{};
    DestructibleObject* prop = self.Get();
    if (prop == nullptr) co_return;
    if (prop->noChildren) {
        prop->ThrowSelf();
    } else {
        prop->FreePieces();
    }
}

void DestructibleObject::ThrowSelf() {
    // Overrides the push that came with the hit, so a prop thrown whole flies equally hard
    // whatever broke it.
    power = noChildrenPower;
    auto* body = GetComponent<engine::Rigidbody>();
    if (body == nullptr) body = gameObject()->AddComponent<engine::Rigidbody>();
    MakeDynamic(*body);
    body->SetMass(pieceMass);
    // Thrown away from what it stands on; a prop at the root of its scene uses its own place,
    // so it falls where it is, spinning.
    const engine::Transform* parent = transform()->parent();
    const engine::Vector3 from = parent != nullptr ? parent->position() : transform()->position();
    // With the parent at the origin and the body 2 units above it, the direction is (0, 1, 0) and
    // the whole impulse goes upwards.
    body->AddForce(Away(from, body->position()) * power, engine::ForceMode::Impulse);
    body->SetAngularVelocity(RandomSpin());
    // Comes last because it can change the parent, from whose position the push above is measured.
    AddPartToBrkPartList(gameObject());
}

void DestructibleObject::FreePieces() {
    // Gathered first, since AddPartToBrkPartList moves pieces out of this hierarchy as the loop
    // below runs. The prop's own body is left out; only what hangs below it is freed.
    std::vector<engine::Ref<engine::Rigidbody>> pieces;
    for (engine::Rigidbody* body : GetComponentsInChildren<engine::Rigidbody>()) {
        if (body->gameObject() != gameObject()) pieces.emplace_back(body);
    }
    const engine::GameObject* from = center.Get();
    for (const auto& entry : pieces) {
        engine::Rigidbody* body = entry.Get();
        if (body == nullptr) continue;
        MakeDynamic(*body);
        body->SetMass(pieceMass);
        // Without a centre the pieces only drop where they stand.
        if (from != nullptr) {
            body->AddForce(Away(from->transform()->position(), body->position()) * power, engine::ForceMode::Impulse);
            body->SetAngularVelocity(RandomSpin());
        }
        AddPartToBrkPartList(body->gameObject());
    }
}

void DestructibleObject::Unsubscribe() {
    for (const Subscription& entry : subscriptions) {
        DestructibleObject* other = entry.part.Get();
        if (other != nullptr && other->gameObject()->activeInHierarchy()) other->ObjectDestroyed.Remove(entry.id);
    }
    // With the list empty, a second call does nothing.
    subscriptions.clear();
}
