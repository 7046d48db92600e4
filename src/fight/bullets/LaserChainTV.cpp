/*
 * Carries a chain on by one hop, as timed steps: Start lights the beam and queues FindTarget,
 * which claims the nearest free unit, moves the hop there and queues LaserFire. LaserFire makes
 * the next hop and deals the splash. Damage, hop count and the list of claimed units pass from hop
 * to hop through the setters, which must run before Start because Start halves the one and raises
 * the other.
 */
#include "fight/bullets/LaserChainTV.h"

#include <algorithm>
#include <string>

#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/data/Instantiate.h"
#include "engine/data/Template.h"
#include "engine/math/Mathf.h"
#include "engine/tween/Tweens.h"
#include "fight/kit/TopViewBurst.h"
#include "fight/kit/TopViewHits.h"
#include "fight/kit/TopViewShot.h"
#include "game/hero/shots/Custom_Laser.h"
#include "game/hero/shots/Damage.h"
#include "game/hero/shots/HeroBullet.h"

// These names must match the strings that Start and FindTarget hand to Invoke.
void LaserChainTV::Awake() {
    RegisterOperation("ShowTrail", [this] { ShowTrail(); });
    RegisterOperation("FindTarget", [this] { FindTarget(); });
    RegisterOperation("LaserFire", [this] { LaserFire(); });
}

void LaserChainTV::Start() {
    ++chainCount;
    if (const auto* beam = GetComponentInParent<Custom_Laser>(true)) {
        if (auto* line = beam->GetComponent<engine::LineRenderer>()) {
            lineRenderer = line;
            lineMat = line->material();
            lineMat->SetFloat(emission, beamEmission);
        }
    }
    showTrailAfter = 0.0f;
    Invoke("ShowTrail", 0.0f);
    // Each hop halves what it was handed, so the loss adds up along the chain: 25 gives 12, then
    // 6, then 3.
    damage = static_cast<float>(Damage::Truncate(damage * 0.5f));
    Invoke("FindTarget", findTargetSeconds);
    cameraObj = TopViewShot::CameraObject();
}

void LaserChainTV::OnDestroy() {
    // The emission rise is tied to this object, and so is the fade begun in LaserFire; both are
    // stopped here along with tweens tied to the beam's node.
    engine::Tweens::Kill(gameObject());
    if (engine::GameObject* beam = BeamNode()) engine::Tweens::Kill(beam);
}

void LaserChainTV::ShowTrail() {
    engine::GameObject* beam = BeamNode();
    if (auto* line = beam != nullptr ? beam->GetComponent<engine::LineRenderer>() : nullptr) line->SetEnabled(true);
    // The tween holds its own reference to the material and not `this`, and tests it at each
    // value, so a material that has gone is skipped.
    const engine::Ref<engine::Material> material = lineMat;
    if (!material) return;
    engine::Tweens::Virtual::Float(0.0f, beamEmission, beamRiseSeconds, [material](float value) {
        if (engine::Material* m = material.Get()) m->SetFloat(emission, value);
    }).SetTarget(gameObject());
}

void LaserChainTV::FindTarget() {
    const engine::Vector3 from = transform()->position();
    engine::GameObject* nearest = nullptr;
    // There is no range limit: the nearest unclaimed unit is taken however far away it is.
    float best = engine::Mathf::Infinity;
    for (engine::GameObject* unit : TopViewHits::RedUnits()) {
        if (InChain(unit)) continue;
        const float distance = engine::Vector3::Distance(unit->transform()->position(), from);
        if (distance < best) {
            best = distance;
            nearest = unit;
        }
    }
    // With nobody left to strike, the beam goes at once and LaserFire is not queued, which ends
    // the chain early.
    if (nearest == nullptr) {
        Destroy(Root());
        return;
    }
    targetObject = nearest;
    // The claim has to be made before LaserFire copies the list into the next hop, or that hop
    // could choose this same unit.
    tanksInChain.emplace_back(nearest);
    transform()->SetPosition(nearest->transform()->position() + engine::Vector3(0.0f, TopViewShot::aimLift, 0.0f));
    Destroy(Root(), lifeSeconds);
    Invoke("LaserFire", fireSeconds);
}

// A target gone since it was chosen is struck where it stood, where the hop already is.
void LaserChainTV::LaserFire() {
    // The next hop starts where this one stands, while the splash below follows the target to
    // where it has moved in the meantime.
    AddChainLaser();
    TopViewShot::PlaySound(AudioManager::SoundTypes::HeroBulletExplosionImpact, cameraObj.Get());
    if (lineMat) HeroBullet::FadeBeam(lineRenderer, lifeSeconds, gameObject());
    const engine::GameObject* target = targetObject.Get();
    const engine::Vector3 point = target != nullptr
                                      ? target->transform()->position() + engine::Vector3(0.0f, TopViewShot::aimLift, 0.0f)
                                      : transform()->position();
    TopViewShot::HitEffect(TopViewShot::laserHit, point, engine::Quaternion::identity);
    TopViewHits::ReportSplash(point, damage, std::nullopt);
}

void LaserChainTV::AddChainLaser() {
    // LaserTV hands over 1 and Start adds one, so the three hops run with counts 2, 3 and 4. The
    // first two pass this test; the third stops.
    if (chainCount > lastHopCount) return;
    const auto* original = engine::Resources::Load<engine::Template>(std::string(TopViewBurst::bulletsPath) + TopViewBurst::laserBlueChain);
    if (original == nullptr) return;
    engine::GameObject* made = engine::Instantiate(*original, transform()->position(), engine::Quaternion::identity, TopViewShot::LevelRoot());
    auto* hop = made != nullptr ? made->GetComponentInChildren<LaserChainTV>(true) : nullptr;
    if (hop == nullptr) return;
    hop->SetDamage(damage);
    hop->SetChainCount(chainCount);
    hop->SetTanksInChain(tanksInChain);
}

bool LaserChainTV::InChain(const engine::GameObject* unit) const {
    // Empty references in the list do no harm: they yield null, which equals no listed unit.
    return std::any_of(tanksInChain.begin(), tanksInChain.end(), [unit](const auto& ref) { return ref.Get() == unit; });
}

engine::GameObject* LaserChainTV::Root() const { return HeroBullet::TemplateRoot(*gameObject()); }
