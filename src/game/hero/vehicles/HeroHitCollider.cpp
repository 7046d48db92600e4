/*
 * Passes a helicopter crash on to HelicopterController; the BoxCollider doubles as the
 * not-yet-reported mark, so a contact without one on this object is dropped.
 */
#include "game/hero/vehicles/HeroHitCollider.h"

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/hero/vehicles/HelicopterController.h"
#include "game/hero/contracts/IIdleSoldier.h"

void HeroHitCollider::OnTriggerEnter(engine::Collider* other) {
    // The search through the parents also covers a contact with a child collider of the figure.
    if (other == nullptr || other->GetComponentInParent<IIdleSoldier>(true) != nullptr) return;
    engine::BoxCollider* box = GetComponent<engine::BoxCollider>();
    // Several contacts of one step all arrive before the removal takes effect.
    if (box == nullptr) return;
    Destroy(box);
    if (engine::Rigidbody* body = GetComponent<engine::Rigidbody>()) Destroy(body);
    if (HelicopterController* helicopter = HelicopterController::Instance()) helicopter->HeroExplosionHelicopter();
}
