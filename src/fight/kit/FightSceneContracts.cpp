/*
 * Checks a single object against the needs of the bullet or tank component it carries and returns
 * the first fault as text, or nothing. Check picks the rules by component and combines small
 * helpers, which share the same optional-text result so that a caller can pass a fault straight
 * on. Register hands Check to the content validator, wrapping its text in a content error. As the
 * first fault ends the check, an object with several faults shows the next one only after the
 * first is mended.
 */
#include "fight/kit/FightSceneContracts.h"

#include "engine/core/GameObject.h"
#include "engine/data/ContentValidator.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/LineRenderer.h"
#include "fight/bullets/BuckTV.h"
#include "fight/bullets/Bullet.h"
#include "fight/bullets/HomingBulletTV.h"
#include "fight/bullets/LaserChainTV.h"
#include "fight/bullets/LaserTV.h"
#include "fight/bullets/RocketTV.h"
#include "fight/bullets/StandartBulletTV.h"
#include "fight/kit/TankParamsTV.h"
#include "game/hero/shots/Custom_Laser.h"

namespace {

// Asks only that a parent and a grandparent exist. A bullet directly below the root fails, while
// one nested deeper than two levels passes.
std::optional<std::string> NeedsRootTwoUp(const engine::GameObject& object, const char* kind) {
    const engine::GameObject* parent = object.parent();
    if (parent == nullptr || parent->parent() == nullptr)
        return std::string(kind) + " must sit two levels below its template's root (root, beam, bullet): its root goes when it ends";
    return std::nullopt;
}

std::optional<std::string> NeedsBody(const engine::GameObject& object, const char* kind, int child) {
    // The index counts from zero, so child 1 needs at least two children. Only the count is
    // tested, not whether that child can be seen.
    if (object.children().size() > static_cast<std::size_t>(child)) return std::nullopt;
    return std::string(kind) + " needs its visible body at child " + std::to_string(child) + ", and it has " +
           std::to_string(object.children().size()) + " children";
}

// The beam that draws a trail from its tail point to the bullet, on the bullet's parent.
std::optional<std::string> NeedsTrailBeam(const engine::GameObject& object, const char* kind) {
    // The beam must be on the direct parent; one higher up does not count, unlike in
    // CheckChainHop.
    const engine::GameObject* parent = object.parent();
    const auto* beam = parent != nullptr ? parent->GetComponent<Custom_Laser>() : nullptr;
    if (beam == nullptr) return std::string(kind) + " needs a Custom_Laser on its parent to draw its tail";
    if (beam->_oldLaserSystem) return std::string(kind) + "'s Custom_Laser must draw a trail (_oldLaserSystem off)";
    if (!beam->startPointPos) return std::string(kind) + "'s Custom_Laser has no startPointPos: the tail has no point to follow";
    return std::nullopt;
}

// The level check comes first, so a bullet with no parent is reported as misplaced and not as
// lacking a beam.
std::optional<std::string> CheckStraight(const engine::GameObject& object, const char* kind) {
    if (auto fault = NeedsRootTwoUp(object, kind)) return fault;
    if (auto fault = NeedsTrailBeam(object, kind)) return fault;
    return NeedsBody(object, kind, 0);
}

std::optional<std::string> CheckChainHop(const engine::GameObject& object) {
    if (auto fault = NeedsRootTwoUp(object, "LaserChainTV")) return fault;
    // The beam may sit on any ancestor here, but the line renderer has to be on the beam's own
    // object; one elsewhere in the template does not satisfy the check.
    const auto* beam = object.GetComponentInParent<Custom_Laser>(true);
    if (beam == nullptr || beam->GetComponent<engine::LineRenderer>() == nullptr)
        return std::string("LaserChainTV needs a Custom_Laser above it whose object carries the hop's line renderer");
    return std::nullopt;
}

std::optional<std::string> CheckBomblet(const engine::GameObject& object, const BuckTV& bomblet) {
    // The bomblet's body is its second child, so a template with one child already fails here.
    if (auto fault = NeedsBody(object, "BuckTV", 1)) return fault;
    if (object.GetComponent<engine::SphereCollider>() == nullptr) return std::string("BuckTV needs a sphere collider, which its blast switches off");
    if (object.GetComponent<engine::Rigidbody>() == nullptr) return std::string("BuckTV needs a rigid body: the shell throws it");
    if (bomblet.explosionPrefab.prefab.IsEmpty()) return std::string("BuckTV.explosionPrefab has no template: its blast shows nothing");
    return std::nullopt;
}

} // namespace

// The order matters for an object with several of these components. Straight bullets, placed
// bullets, chain hops and bomblets return their result at once, so later rules are not tried. A
// laser, rocket or homing bolt that passes goes on to the checks below it: an object with both
// LaserTV and LaserChainTV must satisfy both.
std::optional<std::string> FightSceneContracts::Check(const engine::GameObject& object) {
    if (object.GetComponent<BaseCamp::StandartBulletTV>() != nullptr) return CheckStraight(object, "StandartBulletTV");
    if (object.GetComponent<BaseCamp::Bullet>() != nullptr) return CheckStraight(object, "BaseCamp::Bullet");
    if (object.GetComponent<LaserTV>() != nullptr) {
        if (auto fault = NeedsRootTwoUp(object, "LaserTV")) return fault;
        // Reached only when the level check has passed, so a misplaced laser reports its place
        // before its missing line.
        if (object.GetComponentInParent<engine::LineRenderer>(true) == nullptr)
            return std::string("LaserTV needs its beam's line renderer on itself or an ancestor");
    }
    if (object.GetComponent<LaserChainTV>() != nullptr) return CheckChainHop(object);
    if (const auto* rocket = object.GetComponent<BaseCamp::RocketTV>()) {
        if (auto fault = NeedsBody(object, "BaseCamp::RocketTV", 0)) return fault;
        if (rocket->trail.IsNull()) return std::string("BaseCamp::RocketTV.trail is not set: nothing stays behind the rocket");
    }
    if (object.GetComponent<HomingBulletTV>() != nullptr) {
        if (auto fault = NeedsBody(object, "HomingBulletTV", 0)) return fault;
    }
    if (const auto* bomblet = object.GetComponent<BuckTV>()) return CheckBomblet(object, *bomblet);
    // The null test must come first, since most rules here concern objects with no TankParamsTV;
    // such an object simply passes.
    if (const auto* params = object.GetComponent<TankParamsTV>(); params != nullptr && params->tankParts.firePoints.empty())
        return std::string("TankParamsTV.tankParts.firePoints is empty: the tank has no muzzle to fire from");
    return std::nullopt;
}

void FightSceneContracts::Register() {
    // The flag is shared by all callers for the whole run, so several places may call Register and
    // the validator still receives the check once.
    static bool registered = false;
    if (registered) return;
    registered = true;
    engine::ContentValidator::RegisterObjectCheck([](const engine::GameObject& object) -> std::optional<engine::ContentError> {
        std::optional<std::string> fault = Check(object);
        if (!fault) return std::nullopt;
        // Check yields only a message, so the other three fields are left empty here.
        return engine::ContentError{"", "", "", *fault};
    });
}
