/*
 * Runs a scripted firing programme on the target range: a standard burst for each tank type, then
 * a fixed series of special shots, with pauses between. Programme is one coroutine that awaits the
 * others in turn, so a step has finished firing before the next begins. ShowStep passes the step's
 * name to the label and to the hit checks, which file their reports under it. The shooter can
 * vanish while a coroutine waits, so it is looked up again after waits. The results are left in
 * bursts, volleyBolts and finished.
 */
#include "fight/range/TopViewRange.h"

#include <array>

#include "engine/core/Singleton.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "fight/bullets/HomingBulletTV.h"
#include "fight/kit/TopViewBurst.h"
#include "fight/kit/TopViewShot.h"
#include "fight/range/RangeHitChecks.h"

namespace {

using Type = TankParamsTV::TankType;
using Sound = AudioManager::SoundTypes;
using Ranges = engine::Singleton<TopViewRange>;

constexpr int centreDummy = 2;
constexpr float teslaFan[] = {-15.0f, -5.0f, 5.0f, 15.0f}; // degrees about the up axis
constexpr float teslaSpacing = 0.1f;
constexpr float chaosTilt = 20.0f;     // degrees about the world right axis
constexpr float heroSpeedFactor = 3.0f; // the hero's bullets fly three times their tank's bullet speed
constexpr float faceTimeoutSeconds = 1.0f;

} // namespace

TopViewRange* TopViewRange::Instance() { return Ranges::Get(); }

void TopViewRange::Awake() {
    (void)Ranges::ClaimForScene(*this);
    RegisterOperation("Restart", [this] { Restart(); });
}

void TopViewRange::OnDestroy() { Ranges::Release(*this); }

void TopViewRange::Start() {
    if (runOnStart) running = StartCoroutine(Programme());
}

void TopViewRange::Restart() {
    // Stopped before the results are cleared, or the old programme would go on firing and adding
    // bursts beside the new one.
    StopCoroutine(running);
    bursts.clear();
    volleyBolts.clear();
    finished = false;
    if (RangeHitChecks* hits = checks.Get()) hits->ClearReports();
    running = StartCoroutine(Programme());
}

void TopViewRange::Update() {
    // Limited to this step because the Tesla fan fires the same laserBlueHoming bolts, which would
    // otherwise be counted in.
    if (step == volleyStep) CountVolleyBolts();
}

std::string TopViewRange::StandardStep(Type type) { return std::string("Standard ") + TankParamsTV::TankTypeName(type); }

void TopViewRange::ShowStep(std::string name) {
    step = std::move(name);
    if (RangeHitChecks* hits = checks.Get()) hits->SetStep(step);
    if (engine::Text* label = stepLabel.Get()) label->text = step;
}

engine::GameObject* TopViewRange::Dummy(int index) const {
    const RangeHitChecks* hits = checks.Get();
    if (hits == nullptr || hits->units.empty()) return nullptr;
    // The index wraps round, so with five dummies index 6 picks dummy 1. The empty check above
    // keeps the remainder from dividing by zero, and callers must not pass a negative index.
    const auto& unit = hits->units[static_cast<std::size_t>(index) % hits->units.size()];
    return unit ? unit->gameObject() : nullptr;
}

// What a shooter of the range hands its bullets: a unit's standard record, or the hero's special
// one (three times the special speed), aimed at the dummy.
IBulletTopView::BulletData TopViewRange::DataAt(int dummy, bool special) const {
    IBulletTopView::BulletData data;
    // Without a shooter or its parameters the record keeps its default speed, damage and size, and
    // only the target is filled in.
    if (const TankParamsTV* params = shooter ? shooter->Params() : nullptr) {
        // A special speed of 10 leaves here as 30, while a standard speed is passed on unchanged.
        data.speed = special ? heroSpeedFactor * params->speedSpecBullet : params->speedBullet;
        data.damage = special ? params->damageSpecBullet : params->damageBullet;
        data.size = special ? params->sizeSpecBullet : params->sizeBullet;
    }
    data.enemyTarget = Dummy(dummy);
    return data;
}

engine::Routine TopViewRange::Programme() {
    for (int i = 0; i < TankParamsTV::TankTypeCount; ++i) {
        // The type's number doubles as the dummy's index, so successive types fire at successive
        // dummies.
        co_await StandardBurst(static_cast<Type>(i), i);
        // A hit is filed under the step showing when it lands, so the pause gives the last bullets
        // time to arrive before the name changes.
        co_await engine::WaitForSeconds{settleSeconds};
    }
    co_await Specials();
    ShowStep("Done");
    finished = true;
}

engine::Routine TopViewRange::FaceDummy(int dummy) {
    const engine::GameObject* target = Dummy(dummy);
    if (target == nullptr || !shooter) co_return;
    shooter->FaceTowards(target->transform()->position());
    // Each pass counts as a sixtieth of a second whatever the frame really took, so the wait gives
    // up after about 60 frames and the caller then fires at the heading reached so far. The
    // shooter is tested on each pass because it may be destroyed during the wait.
    for (float waited = 0.0f; shooter && !shooter->IsFacing() && waited < faceTimeoutSeconds; waited += 1.0f / 60.0f)
        co_await engine::NextFrame{};
}

engine::Routine TopViewRange::StandardBurst(Type type, int dummy) {
    ShowStep(StandardStep(type));
    co_await FaceDummy(dummy);
    if (!shooter) co_return;
    // The shooter's list only grows, so the entries from this count on belong to the coming burst:
    // with 12 before and 15 after, they are entries 12 to 14. A count is kept rather than an
    // iterator, because growth can move the vector's storage.
    const std::size_t before = shooter->PlacedBullets().size();
    co_await TopViewBurst::Standard(engine::Ref<engine::Component>(shooter.Get()), type, DataAt(dummy, false));
    // A shooter lost during the burst takes its list with it, so no burst is recorded.
    if (!shooter) co_return;
    const auto& placed = shooter->PlacedBullets();
    bursts.push_back({type, {placed.begin() + static_cast<std::ptrdiff_t>(before), placed.end()}});
}

// `shots` bullets of one template from the point taken first (or each from the next point),
// `spacing` seconds apart, each with its sound and, with `nextPoint`, its own muzzle flash.
engine::Routine TopViewRange::Fan(const char* bullet, Sound sound, IBulletTopView::BulletData data, int shots, float spacing,
                                  bool nextPoint) {
    for (int i = 0; i < shots; ++i) {
        RangeShooter* gun = shooter.Get();
        if (gun == nullptr) co_return;
        // An id of -1 moves the cursor on to the next muzzle. With nextPoint off, the later shots
        // ask for the muzzle the cursor already stands on, so the whole series leaves from one
        // place.
        engine::Transform* point = (i == 0 || nextPoint) ? gun->GetFirePoint(-1, true) : gun->GetFirePoint(gun->CurrentFirePoint(), false);
        if (point == nullptr) co_return;
        if (i == 0 || nextPoint) TopViewBurst::MuzzleFlash(*point);
        TopViewBurst::PlaySound(*gun, sound);
        (void)TopViewBurst::Fire(*gun, bullet, *point, data);
        // The wait falls only between shots, so three shots have two gaps and the caller's own
        // pause starts right after the last one.
        if (i + 1 < shots) co_await engine::WaitForSeconds{spacing};
    }
}

// Four homing bolts fanned about the turret's heading from one muzzle; a burst gives no search
// cone, so they fly straight.
engine::Routine TopViewRange::TeslaFan(IBulletTopView::BulletData data) {
    RangeShooter* gun = shooter.Get();
    if (gun == nullptr) co_return;
    const engine::Transform* first = gun->GetFirePoint(-1, true);
    if (first == nullptr) co_return;
    TopViewBurst::MuzzleFlash(*first);
    for (const float degrees : teslaFan) {
        // Looked up again for each bolt, since the shooter or its parameters may have gone during
        // the wait at the end of the loop.
        gun = shooter.Get();
        const TankParamsTV* params = gun != nullptr ? gun->Params() : nullptr;
        if (params == nullptr) co_return;
        const engine::Transform* tower = params->tankParts.tower.Get();
        // The heading is read afresh for each bolt, so a tower that turns during the fan carries
        // the remaining bolts with it. Without a tower the shooter's own forward serves.
        const engine::Vector3 ahead = tower != nullptr ? tower->forward() : gun->transform()->forward();
        // The four angles lie 10 degrees apart and even about the heading, so no bolt goes
        // straight ahead; the nearest two pass 5 degrees to either side.
        data.direction = engine::Quaternion::AngleAxis(degrees, engine::Vector3::up) * ahead;
        engine::Transform* point = gun->GetFirePoint(gun->CurrentFirePoint(), false);
        if (point == nullptr) co_return;
        TopViewBurst::PlaySound(*gun, Sound::TankFireLaser);
        (void)TopViewBurst::Fire(*gun, TopViewBurst::laserBlueHoming, *point, data);
        co_await engine::WaitForSeconds{teslaSpacing};
    }
}

engine::Routine TopViewRange::Specials() {
    ShowStep("Special Ranger: yellow shell");
    co_await FaceDummy(0);
    co_await Fan(TopViewBurst::standartYellow, Sound::TankFireGun, DataAt(0, true), 1, 0.0f, false);
    co_await engine::WaitForSeconds{specialSeconds};

    ShowStep("Special Crusher: three shells");
    co_await FaceDummy(1);
    co_await Fan(TopViewBurst::threeShoots, Sound::HeroFireGunThree, DataAt(1, true), 3, TopViewBurst::shotSpacingSeconds, true);
    co_await engine::WaitForSeconds{specialSeconds};

    ShowStep("Special Tesla: homing fan");
    co_await FaceDummy(centreDummy);
    IBulletTopView::BulletData tesla = DataAt(centreDummy, true);
    tesla.tankType = EnemyBot::TankType::Tesla;
    co_await TeslaFan(tesla);
    co_await engine::WaitForSeconds{specialSeconds};

    ShowStep("Special Chaos: homing missiles");
    co_await FaceDummy(3);
    IBulletTopView::BulletData chaos = DataAt(3, true);
    // DataAt has just set dummy 3 as the target. It is cleared here, so the missiles are given a
    // direction but no enemy.
    chaos.enemyTarget.Reset();
    if (const RangeShooter* gun = shooter.Get()) {
        const TankParamsTV* params = gun->Params();
        const engine::Transform* tower = params != nullptr ? params->tankParts.tower.Get() : nullptr;
        const engine::Vector3 ahead = tower != nullptr ? tower->forward() : gun->transform()->forward();
        // The axis is the world's, not the tower's, so the tilt depends on the heading: a tower
        // facing +z has its aim pitched by the full 20 degrees, while one facing +x keeps its aim
        // unchanged.
        chaos.direction = engine::Quaternion::AngleAxis(chaosTilt, engine::Vector3::right) * ahead;
    }
    co_await Fan(TopViewBurst::missileHoming, Sound::TankFireLaser, chaos, 2, teslaSpacing, true);
    co_await engine::WaitForSeconds{specialSeconds};

    ShowStep("Special Eagleeye: yellow laser");
    co_await FaceDummy(4);
    IBulletTopView::BulletData eagle = DataAt(4, true);
    eagle.tankType = EnemyBot::TankType::Eagleeye;
    co_await Fan(TopViewBurst::laserYellow, Sound::TankFireLaser, eagle, 1, 0.0f, false);
    co_await engine::WaitForSeconds{specialSeconds};

    ShowStep(chainStep);
    co_await FaceDummy(1);
    IBulletTopView::BulletData chain = DataAt(1, true);
    chain.tankType = EnemyBot::TankType::Annihilator;
    chain.chain = true;
    chain.mainTank = shooter ? shooter->gameObject() : nullptr;
    co_await Fan(TopViewBurst::laserBlue, Sound::TankFireLaser, chain, 1, 0.0f, false);
    co_await engine::WaitForSeconds{specialSeconds};

    ShowStep(buckshotStep);
    co_await FaceDummy(3);
    IBulletTopView::BulletData buck = DataAt(3, true);
    buck.buck = true;
    co_await Fan(TopViewBurst::buckShot, Sound::HeroFireGunThree, buck, 1, 0.0f, false);
    co_await engine::WaitForSeconds{buckshotSeconds};

    ShowStep(placedStep);
    for (const auto& placed : {rangeBullet, rangeMissile}) {
        // These two are switched on in place rather than fired by the shooter, and a reference
        // that yields no object is passed over.
        if (engine::GameObject* object = placed.Get()) object->SetActive(true);
    }
    co_await engine::WaitForSeconds{placedSeconds};

    ShowStep(volleyStep);
    co_await FaceDummy(centreDummy);
    IBulletTopView::BulletData flicker = DataAt(centreDummy, true);
    flicker.tankType = EnemyBot::TankType::Flicker;
    flicker.flickerHoming = true;
    flicker.mainTank = shooter ? shooter->gameObject() : nullptr;
    co_await Fan(TopViewBurst::laserBlue, Sound::TankFireLaser, flicker, 1, 0.0f, false);
    // The step's name stays in place through this wait, so Update goes on collecting bolts until
    // the programme moves on to Done.
    co_await engine::WaitForSeconds{volleySeconds};
}

void TopViewRange::CountVolleyBolts() {
    const engine::Transform* level = TopViewShot::LevelRoot();
    if (level == nullptr) return;
    // Bolts are recognised by name among the level root's direct children, a spawned copy being
    // named after its template with this suffix.
    const std::string bolt = std::string(TopViewBurst::laserBlueHoming) + "(Clone)";
    for (const auto& child : level->gameObject()->children()) {
        // Keyed by instance ID, so a bolt seen on 40 frames is still one entry, and it stays
        // counted after it is destroyed.
        if (child->name() == bolt && !child->IsPendingDestroy()) volleyBolts.insert(child->GetInstanceID());
    }
}

bool TopViewRange::IsVolleyFlying() const {
    // False both before the first bolt is seen and after the last one is gone; whether volleyBolts
    // is empty tells the two apart.
    if (volleyBolts.empty()) return false;
    const engine::Transform* level = TopViewShot::LevelRoot();
    if (level == nullptr) return false;
    for (const auto& child : level->gameObject()->children()) {
        // Matched by ID rather than by name, so only bolts recorded during the volley step count
        // as flying.
        if (volleyBolts.contains(child->GetInstanceID()) && !child->IsPendingDestroy()) return true;
    }
    return false;
}
