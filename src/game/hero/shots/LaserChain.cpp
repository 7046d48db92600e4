#include "game/hero/shots/LaserChain.h"

#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/base/Log.h"
#include "engine/core/Transform.h"
#include "engine/data/Instantiate.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Tweens.h"
#include "game/core/sound/AudioManager.h"
#include "game/hero/shots/Custom_Laser.h"
#include "game/hero/shots/Damage.h"
#include "game/hero/vehicles/Hero.h"
#include "game/hero/shots/HeroBullet.h"
#include "game/hero/shots/HomingSearch.h"
#include "game/hero/contracts/IDestructibleObject.h"
#include "game/hero/contracts/IEnemyTank.h"
#include "game/hero/contracts/IExplosion.h"
#include "game/hero/contracts/IExplosiveBarrel.h"
#include "game/hero/contracts/IJetPack.h"
#include "game/hero/contracts/IRobot.h"
#include "game/hero/level/LevelContainer.h"
#include "game/hero/shots/ShotImpact.h"

namespace {

using Kind = WeaponTemplates::TemplateName;
using engine::Vector3;

constexpr const char* kRobotTag = "Robot";
constexpr float beamEmission = 2.0f;
constexpr float beamRiseSeconds = 0.1f;

engine::Transform* LevelRoot() {
    LevelContainer* container = LevelContainer::Instance();
    return container != nullptr ? container->transform() : nullptr;
}

// The volley lists live on the hero; a scene without one keeps none.
HomingSearch::TargetList& VolleyList(bool chain) {
    static HomingSearch::TargetList withoutHero;
    Hero* hero = Hero::Instance();
    if (hero == nullptr) {
        withoutHero.clear();
        return withoutHero;
    }
    return chain ? hero->laserChainList : hero->homingList;
}

// A hit record for a struck part: its point, and the part's collider so the enemy knows the part.
engine::RaycastHit RecordAt(Vector3 point, engine::GameObject* part) {
    engine::RaycastHit hit;
    hit.point = point;
    if (part != nullptr) hit.collider = part->GetComponent<engine::Collider>();
    return hit;
}

} // namespace

LaserChain* LaserChain::Create(const WeaponTemplates::Weapon& weapon, Vector3 position, int damage, int chainCount) {
    const engine::Template* prefab = weapon.chainPrefab.prefab.Get();
    const std::string kind(WeaponTemplates::TemplateNameText(weapon.templateName));
    if (prefab == nullptr) {
        engine::Debug::LogError("LaserChain: the weapon " + kind + " has no chain hop template; the chain ends");
        return nullptr;
    }
    engine::GameObject* root = engine::Instantiate(*prefab, position, engine::Quaternion::identity, LevelRoot());
    if (root == nullptr) return nullptr;
    auto* hop = root->GetComponentInChildren<LaserChain>(true);
    if (hop == nullptr) {
        engine::Debug::LogError("LaserChain: the chain hop template of " + kind + " holds no LaserChain; the chain ends");
        Destroy(root);
        return nullptr;
    }
    hop->weaponTemplate = weapon;
    hop->damage = damage;
    hop->chainCount = chainCount;
    return hop;
}

void LaserChain::Awake() {
    RegisterOperation("ShowTrail", [this] { ShowTrail(); });
    RegisterOperation("FindTarget", [this] { FindTarget(); });
    RegisterOperation("LaserFire", [this] { LaserFire(); });
}

void LaserChain::Start() {
    if (!weaponTemplate) {
        engine::Debug::LogError("LaserChain: '" + Root()->name() + "' was made without a weapon record; it strikes nothing");
        Destroy(Root());
        return;
    }
    ++chainCount;
    const auto* beam = GetComponentInParent<Custom_Laser>(true);
    if (auto* line = beam != nullptr ? beam->GetComponent<engine::LineRenderer>() : nullptr) {
        lineRenderer = line;
        lineMat = line->material();
        lineMat->SetFloat("_Emission", beamEmission);
    }
    Invoke("ShowTrail", 0.0f);
    damage = ::Damage::Scale(static_cast<float>(damage), weaponTemplate->chainCoeff);
    Invoke("FindTarget", weaponTemplate->chainDelay);
}

void LaserChain::OnDestroy() {
    engine::Tweens::Kill(gameObject());
    if (engine::GameObject* beam = BeamNode()) engine::Tweens::Kill(beam);
}

void LaserChain::ShowTrail() {
    engine::GameObject* beam = BeamNode();
    if (auto* line = beam != nullptr ? beam->GetComponent<engine::LineRenderer>() : nullptr) line->SetEnabled(true);
    const engine::Ref<engine::Material> material = lineMat;
    if (!material) return;
    engine::Tweens::Virtual::Float(0.0f, beamEmission, beamRiseSeconds, [material](float value) {
        if (engine::Material* m = material.Get()) m->SetFloat("_Emission", value);
    }).SetTarget(beam);
}

// The nearest enemy this volley's chain has not struck; on equal distances the earlier in the
// order air, tanks, robots, jeeps, soldiers. With no enemy at all the hop stays where it is.
void LaserChain::FindTarget() {
    const std::vector<engine::GameObject*> enemies = HomingSearch::AllCandidates();
    if (enemies.empty()) return;
    HomingSearch::TargetList& struck = VolleyList(true);
    const HomingSearch::Tests tests{transform()->position(), transform()->forward(), engine::Mathf::Infinity, -1.0f, &struck, nullptr};
    engine::GameObject* target = HomingSearch::Nearest(enemies, tests);
    if (target == nullptr) {
        Destroy(Root());
        return;
    }
    SetHomingOffset(target);
    targetObject = target;
    struck.emplace_back(target);
    transform()->SetPosition(target->transform()->position() + laserOffset);
    Destroy(Root(), weaponTemplate->hideTime + extraLifeSeconds);
    Invoke("LaserFire", fireDelaySeconds);
}

// The aim on the chosen enemy: its kind's offset above its origin, a robot's armour part (by
// this volley's chain list for chain lasers, by the homing list for homing weapons), a ship's
// live part. A replaced target keeps the offset already set.
void LaserChain::SetHomingOffset(engine::GameObject*& target) {
    if (const auto* robot = target->GetComponent<IRobot>()) {
        const bool chain = IsChainWeapon();
        if (!chain && !weaponTemplate->homing) return;
        if (engine::GameObject* part = HomingSearch::RobotPart(*robot, VolleyList(chain), chain ? 0 : 1)) target = part;
        return;
    }
    HomingSearch::TargetList noList;
    const HomingSearch::Aim aim = HomingSearch::AimAt(*target, noList);
    if (aim.offset) laserOffset = *aim.offset;
    if (aim.target != nullptr) target = aim.target;
}

// The next hop, the beam, and the damage. A target gone since it was chosen takes nothing and
// ends the chain here.
void LaserChain::LaserFire() {
    engine::GameObject* target = targetObject.Get();
    if (target == nullptr) {
        Destroy(Root());
        return;
    }
    AddChainLaser();
    const Vector3 point = target->transform()->position() + laserOffset;
    transform()->SetPosition(point);
    HeroBullet::ShakeAt(point);
    if (AudioManager* sounds = AudioManager::Instance()) {
        if (engine::AudioSource* source = sounds->GetAudioSourceByType(AudioManager::SoundTypes::HeroBulletExplosionImpact, gameObject(), true))
            source->Play();
    }
    if (lineMat) HeroBullet::FadeBeam(lineRenderer, weaponTemplate->hideTime, BeamNode());
    ShowStrike(point);
    Strike(*target, point);
}

void LaserChain::AddChainLaser() {
    if (chainCount >= weaponTemplate->chainNumber) return;
    const engine::GameObject* target = targetObject.Get();
    (void)Create(*weaponTemplate, target->transform()->position() + laserOffset, damage, chainCount);
}

void LaserChain::ShowStrike(Vector3 point) const {
    const WeaponTemplates::PrefabContainer& effect = weaponTemplate->chainHitPrefab;
    const engine::Template* prefab = effect.prefab.Get();
    if (prefab == nullptr) return;
    engine::GameObject* flash = engine::Instantiate(*prefab, point, engine::Quaternion::identity, LevelRoot());
    if (flash == nullptr) return;
    flash->transform()->SetLocalScale(effect.scale);
    Destroy(flash, effectSeconds);
}

// An enemy tank among the target's parents is hit and the chain goes on to the hit contract;
// without one, the first that applies of a barrel, a prop, a jet-pack trooper and a
// robot part.
void LaserChain::Strike(engine::GameObject& target, Vector3 point) {
    const engine::RaycastHit hit = RecordAt(point, &target);
    if (auto* tank = target.GetComponentInParent<IEnemyTank>()) tank->Hit(damage, engine::RaycastHit{});
    if (auto* own = target.GetComponent<IExplosion>()) {
        own->HitByBullet(hit, damage);
    } else if (auto* above = target.GetComponentInParent<IExplosion>()) {
        above->HitByBullet(hit, damage);
    } else if (auto* barrel = target.GetComponent<IExplosiveBarrel>()) {
        barrel->startExolosiv();
    } else if (auto* prop = target.GetComponentInParent<IDestructibleObject>()) {
        prop->HitObject(damage, true, ShotImpact::propPower);
    } else if (auto* trooper = target.GetComponentInParent<IJetPack>()) {
        trooper->HitByBullet(damage);
    } else if (auto* robot = target.CompareTag(kRobotTag) ? target.GetComponentInParent<IRobot>() : nullptr) {
        robot->HitByLaser(hit, damage, &target);
    }
}

engine::GameObject* LaserChain::Root() const { return HeroBullet::TemplateRoot(*gameObject()); }

bool LaserChain::IsChainWeapon() const {
    return weaponTemplate && (weaponTemplate->templateName == Kind::ChainLaser || weaponTemplate->templateName == Kind::ChainLaser2);
}
