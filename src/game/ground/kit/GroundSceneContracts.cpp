/*
 * Tests whether enemy and target objects have the children, components and references their code
 * relies on, and puts the first thing lacking into words. Register hooks Check into the content
 * validator; Check chooses the tests by the components an object carries and passes on the
 * helpers' answers. Throughout, an empty optional means no fault was found and a string is the
 * fault. The tests only read the object, and their order matters: earlier ones establish the
 * pointers and children that later ones use.
 */
#include "game/ground/kit/GroundSceneContracts.h"

#include <set>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/data/ContentValidator.h"
#include "engine/data/Template.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshRenderer.h"
#include "game/ground/enemies/IdleSoldier.h"
#include "game/ground/enemies/Jeep.h"
#include "game/ground/enemies/Mech.h"
#include "game/ground/enemies/Robot.h"
#include "game/ground/enemies/Soldier.h"
#include "game/ground/enemies/Turret.h"
#include "game/ground/enemies/Zenitka.h"
#include "game/hero/level/TargetsContainer.h"

namespace {

// `field` only names the container in the message. A container that is set but empty is a fault
// too, since EnemyAim::PickTarget draws from its children and gives no point without one, so the
// shot is skipped.
std::optional<std::string> NeedsPoints(const engine::GameObject* container, const char* field) {
    if (container == nullptr) return std::string("TargetsContainer.") + field + " is not set: enemies have no point to aim at";
    if (container->transform()->childCount() == 0)
        return std::string("TargetsContainer.") + field + " '" + container->name() + "' has no child point to aim at";
    return std::nullopt;
}

// An enemy's world health bar at `child`, with its orange fill at 1 and its red one at 2.
std::optional<std::string> NeedsBar(const engine::GameObject& object, const char* kind, int child) {
    const engine::Transform* self = object.transform();
    const std::string at = std::to_string(child);
    // `child` is an index, so the count must be greater: a bar at child 2 needs an object with at
    // least 3 children. GetChild below relies on this.
    if (self->childCount() <= child)
        return std::string(kind) + " needs its health bar at child " + at + ", and it has " + std::to_string(self->childCount()) + " children";
    const engine::Transform* bar = self->GetChild(child);
    if (bar->childCount() < 3)
        return std::string(kind) + "'s health bar '" + bar->gameObject()->name() + "' (child " + at +
               ") needs 3 children (orange fill at 1, red at 2), and it has " + std::to_string(bar->childCount());
    return std::nullopt;
}

// A figure's rig at child 0 whose child 0 is the root bone: the debris record of its ragdoll.
std::optional<std::string> NeedsRootBone(const engine::GameObject& object, const char* kind) {
    const engine::Transform* self = object.transform();
    // The left test guards the right one: GetChild(0) is reached only when there is a child.
    if (self->childCount() == 0 || self->GetChild(0)->childCount() == 0)
        return std::string(kind) + " needs its rig at child 0 with the root bone as the rig's child 0 (the debris of its ragdoll)";
    return std::nullopt;
}

std::optional<std::string> CheckSoldier(const engine::GameObject& object, const Soldier& soldier) {
    if (auto fault = NeedsRootBone(object, "Soldier")) return fault;
    if (soldier.firePoint.Get() == nullptr) return std::string("Soldier.firePoint is not set: its shots have no muzzle");
    const engine::Transform* look = soldier.lookPoint.Get();
    if (look == nullptr) return std::string("Soldier.lookPoint is not set: it has nothing to look around with");
    if (look->childCount() == 0)
        return "Soldier.lookPoint '" + look->gameObject()->name() + "' has no child 0 to look at";
    if (soldier.weapon.Get() == nullptr) return std::string("Soldier.weapon is not set: no gun drops at its death");
    return std::nullopt;
}

// Lists `node` and everything below it, parents before children. Repeated names are kept, which
// lets CheckRagdoll find duplicates.
void CollectNames(const engine::Transform& node, std::vector<std::string>& names) {
    names.push_back(node.gameObject()->name());
    for (int i = 0; i < node.childCount(); ++i) CollectNames(*node.GetChild(i), names);
}

// The ragdoll that replaces both riders at the jeep's death takes their pose node by node, by
// name: its names are unique and every one of them (the root's aside) is found in each rider.
std::optional<std::string> CheckRagdoll(const engine::GameObject* gunner, const engine::GameObject* driver) {
    // The cast also gives null when the resource exists but is not a Template, so that case gets
    // the same message as a missing one.
    const auto* ragdoll = dynamic_cast<const engine::Template*>(engine::Resources::TryLoad(Jeep::ragdollPath));
    if (ragdoll == nullptr) return std::string("Jeep's rider ragdoll '") + Jeep::ragdollPath + "' is missing";
    std::vector<std::string> bones;
    const engine::Transform& root = *ragdoll->root().transform();
    for (int i = 0; i < root.childCount(); ++i) CollectNames(*root.GetChild(i), bones);
    std::set<std::string> seen;
    for (const std::string& bone : bones) {
        // insert reports false when the name is already in the set. Names are the only link
        // between ragdoll and rider, so two nodes of one name could not be told apart.
        if (!seen.insert(bone).second) return std::string("Jeep's rider ragdoll '") + Jeep::ragdollPath + "' names two nodes '" + bone + "'";
    }
    // Both pointers are followed without a test; CheckJeep calls this only after finding both set.
    for (const engine::GameObject* rider : {gunner, driver}) {
        std::vector<std::string> riderNames;
        CollectNames(*rider->transform(), riderNames);
        // The rider may have extra nodes or repeated names, as long as each ragdoll name occurs. A
        // ragdoll of Hips and Spine accepts a rider with Hips, Spine and Helmet, but not one
        // without Spine.
        const std::set<std::string> has(riderNames.begin(), riderNames.end());
        for (const std::string& bone : bones) {
            if (!has.contains(bone))
                return "Jeep's rider '" + rider->name() + "' has no node '" + bone + "' to pose the ragdoll '" + Jeep::ragdollPath + "' by";
        }
    }
    return std::nullopt;
}

std::optional<std::string> CheckJeep(const engine::GameObject& object, const Jeep& jeep) {
    const engine::Transform* self = object.transform();
    if (self->childCount() == 0 || self->GetChild(0)->gameObject()->GetComponentInChildren<engine::MeshRenderer>(true) == nullptr)
        return std::string("Jeep needs its body meshes under child 0, which break apart at its death");
    if (auto fault = NeedsBar(object, "Jeep", Jeep::healthBarChild)) return fault;
    const engine::GameObject* gunner = jeep.soldier.Get();
    if (gunner == nullptr) return std::string("Jeep.soldier is not set: the jeep has no gunner");
    // Only the presence of a Soldier is tested here. Its own references are tested by CheckSoldier
    // when Check is given the gunner's object.
    if (gunner->GetComponent<Soldier>() == nullptr) return "Jeep.soldier '" + gunner->name() + "' carries no Soldier to fire";
    if (!gunner->transform()->IsChildOf(self))
        return "Jeep.soldier '" + gunner->name() + "' must ride below the jeep, or it counts as a soldier on foot";
    const engine::GameObject* driver = jeep.soldierSitting.Get();
    if (driver == nullptr) return std::string("Jeep.soldierSitting is not set: the jeep has no driver");
    return CheckRagdoll(gunner, driver);
}

std::optional<std::string> RobotFault(const Robot& robot) {
    const engine::Transform* self = robot.transform();
    if (self->childCount() < 2)
        return "Robot needs its rig at child 0 and its body at child 1 (hidden and switched off as it bursts), and it has " +
               std::to_string(self->childCount()) + " children";
    int bones = 0;
    // Only bones that are set count, so empty slots do not help to reach robotBones.
    for (const auto& bone : robot.skelet) bones += bone.Get() != nullptr ? 1 : 0;
    if (bones < GroundSceneContracts::robotBones)
        return "Robot.skelet holds " + std::to_string(bones) + " bones, and the hero's homing shots need " +
               std::to_string(GroundSceneContracts::robotBones) + " (bone 12 is their last resort)";
    // The size is tested first, since indexing past the end of a vector is undefined; `head` below
    // then dereferences entry 2 on the strength of this line.
    if (robot.body.size() < 3 || robot.body[0].Get() == nullptr || robot.body[1].Get() == nullptr || robot.body[2].Get() == nullptr)
        return std::string("Robot.body needs three parts: the two body-armour holders (0, 1) and the head (2)");
    const engine::GameObject& head = *robot.body[2].Get();
    if (head.transform()->childCount() < 4)
        return "Robot's head '" + head.name() + "' needs the skull at child 0 and three armour groups at 1 to 3, and it has " +
               std::to_string(head.transform()->childCount()) + " children";
    if (head.GetComponent<engine::SphereCollider>() == nullptr)
        return "Robot's head '" + head.name() + "' needs a sphere collider, which shrinks to the skull as its armour falls";
    if (robot.vfxParts.leftEye.Get() == nullptr || robot.vfxParts.rigthEye.Get() == nullptr || robot.vfxParts.laserEndPoint.Get() == nullptr)
        return std::string("Robot.vfxParts needs both eye beams (leftEye, rigthEye) and their end point (laserEndPoint)");
    if (robot.targetLook.Get() == nullptr) return std::string("Robot.targetLook is not set: the head has nothing to look at before the alarm");
    // The robot's bar is reached through a reference and not a child index, and it needs a fourth
    // child, so NeedsBar does not fit here.
    const engine::GameObject* bar = robot.vfxParts.healthBar.Get();
    if (bar == nullptr || bar->transform()->childCount() < 4)
        return std::string("Robot.vfxParts.healthBar needs a bar with 4 children (orange fill at 1, red at 2, the mark shown with it at 3)");
    return std::nullopt;
}

} // namespace

// The blocks are separate ifs and not a chain, so an object with several of these components has
// to pass the tests of each. The first fault ends the check; an object with none of them passes.
std::optional<std::string> GroundSceneContracts::Check(const engine::GameObject& object) {
    if (object.GetComponent<Mech>() != nullptr) {
        if (auto fault = NeedsBar(object, "Mech", Mech::healthBarChild)) return fault;
    }
    if (const auto* robot = object.GetComponent<Robot>()) {
        if (auto fault = RobotFault(*robot)) return fault;
    }
    if (object.GetComponent<Turret>() != nullptr) {
        if (auto fault = NeedsBar(object, "Turret", Turret::healthBarChild)) return fault;
    }
    if (object.GetComponent<Zenitka>() != nullptr) {
        if (auto fault = NeedsBar(object, "Zenitka", Zenitka::healthBarChild)) return fault;
        // NeedsBar has passed by now, so the gun has children to fetch. The offset gets no
        // tolerance: a platform 0.01 off has a squared length of about 0.0001, which is a fault.
        if (object.transform()->GetChild(Zenitka::basePlatformChild)->localPosition().sqrMagnitude() > 0.0f)
            return std::string("Zenitka's base platform (child 0) must stand at the gun's origin, or the gun falls at once");
    }
    if (const auto* soldier = object.GetComponent<Soldier>()) {
        if (auto fault = CheckSoldier(object, *soldier)) return fault;
    }
    if (object.GetComponent<IdleSoldier>() != nullptr) {
        if (auto fault = NeedsRootBone(object, "IdleSoldier")) return fault;
    }
    if (const auto* jeep = object.GetComponent<Jeep>()) {
        if (auto fault = CheckJeep(object, *jeep)) return fault;
    }
    if (const auto* targets = object.GetComponent<TargetsContainer>()) {
        // Both containers are needed: PickTarget uses the hit points while the hero is out of
        // cover and the miss points while it is in cover.
        if (auto fault = NeedsPoints(targets->TargetPoints(), "targetPoints")) return fault;
        if (auto fault = NeedsPoints(targets->MissPoints(), "missPoints")) return fault;
    }
    return std::nullopt;
}

void GroundSceneContracts::Register() {
    // The flag lives for the whole run, so later calls return at once and the check is registered
    // only once from here.
    static bool registered = false;
    if (registered) return;
    registered = true;
    // The lambda captures nothing, so it depends on no object's lifetime however long the
    // validator keeps it.
    engine::ContentValidator::RegisterObjectCheck([](const engine::GameObject& object) -> std::optional<engine::ContentError> {
        std::optional<std::string> fault = Check(object);
        if (!fault) return std::nullopt;
        return engine::ContentError{"", "", "", *fault};
    });
}
