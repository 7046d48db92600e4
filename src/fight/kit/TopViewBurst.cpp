/*
 * Turns a tank type into shots: a table row picks the bullet template, sound and timing, and a
 * routine plays that row on the shooter. The routine asks the shooter for fire points, flashes the
 * muzzle and makes each bullet from its template. A bullet gets its record before the shooter is
 * told of it. The shooter keeps the current fire point, so the order of the requests decides which
 * muzzle fires.
 */
#include "fight/kit/TopViewBurst.h"

#include <array>

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/data/Instantiate.h"
#include "engine/data/Template.h"
#include "fight/kit/ITopViewShooter.h"
#include "fight/kit/TopViewShot.h"
#include "game/ground/projectiles/ShotEffects.h"

namespace {

using Type = TankParamsTV::TankType;
using Sound = AudioManager::SoundTypes;
using Row = TopViewBurst::StandardRow;
using BotType = EnemyBot::TankType;

// Indexed by the enum's value, so the rows must stay in enum order; the name in front of each is
// only a label. The values are bullet, sound, shots, fromPointZero, together and dataType.
const std::array<Row, TankParamsTV::TankTypeCount> standardRows{{
    /* Ranger */ {TopViewBurst::standart, Sound::TankFireGun, 1, false, false, std::nullopt},
    /* Crusher */ {TopViewBurst::standart, Sound::TankFireGun, 1, false, false, std::nullopt},
    /* Archer */ {TopViewBurst::missile, Sound::FireRocket, 1, false, false, std::nullopt},
    /* Tesla */ {TopViewBurst::laserBlue, Sound::TankFireLaser, 1, false, false, BotType::Tesla},
    /* Thunder */ {TopViewBurst::standart, Sound::HeroFireGunThree, 2, true, false, std::nullopt},
    /* Chaos */ {TopViewBurst::missile, Sound::FireRocket, 1, false, false, std::nullopt},
    /* Annihilator */ {TopViewBurst::laserBlue, Sound::TankFireLaser, 2, false, false, BotType::Annihilator},
    /* Avenger */ {TopViewBurst::standart, Sound::HeroFireGunThree, 2, false, false, std::nullopt},
    /* Eagleeye */ {TopViewBurst::standart, Sound::TankFireGun, 1, false, false, std::nullopt},
    /* Flicker */ {TopViewBurst::laserBlue, Sound::TankFireLaser, 1, false, false, BotType::Flicker},
    /* Devastator */ {TopViewBurst::standart, Sound::HeroFireGunThree, 2, true, true, std::nullopt},
}};

} // namespace

// A value outside the table gets the Ranger row.
const TopViewBurst::StandardRow& TopViewBurst::RowOf(Type type) {
    const int index = static_cast<int>(type);
    return index >= 0 && index < TankParamsTV::TankTypeCount ? standardRows[static_cast<std::size_t>(index)] : standardRows[0];
}

engine::GameObject* TopViewBurst::MuzzleFlash(const engine::Transform& firePoint) {
    return ShotEffects::Spawn(muzzleFlashPath, firePoint.position(), firePoint.rotation(), muzzleFlashSeconds);
}

IBulletTopView* TopViewBurst::Fire(ITopViewShooter& shooter, std::string_view name, const engine::Transform& firePoint,
                                   const IBulletTopView::BulletData& data) {
    const std::string path = std::string(bulletsPath) + std::string(name);
    const auto* original = engine::Resources::Load<engine::Template>(path);
    if (original == nullptr) return nullptr;
    const engine::Transform* body = shooter.ShooterBody();
    const engine::Quaternion rotation = body != nullptr ? body->rotation() : engine::Quaternion::identity;
    engine::GameObject* made = engine::Instantiate(*original, firePoint.position(), rotation, TopViewShot::LevelRoot());
    if (made == nullptr) return nullptr;
    IBulletTopView* bullet = made->GetComponentInChildren<IBulletTopView>(true);
    if (bullet == nullptr) {
        engine::Debug::LogError("TopViewBurst: the template " + path + " holds no top-view bullet; nothing is fired");
        // The copy already stands in the level, so it has to be removed or it would stay there
        // without a record.
        engine::Object::Destroy(made);
        return nullptr;
    }
    bullet->SetData(data);
    // Reached only with a bullet in place, so a shot that failed above does not touch the
    // shooter's reload.
    shooter.BulletPlaced();
    return bullet;
}

void TopViewBurst::PlaySound(const ITopViewShooter& shooter, Sound sound) { TopViewShot::PlaySound(sound, shooter.SoundParent()); }

ITopViewShooter* TopViewBurst::ShooterOf(const engine::Ref<engine::Component>& shooter) {
    return dynamic_cast<ITopViewShooter*>(shooter.Get());
}

// `owner` and `data` are taken by value because the routine outlives the call; the type written
// into `data` below stays within this burst.
engine::Routine TopViewBurst::Standard(engine::Ref<engine::Component> owner, Type type, IBulletTopView::BulletData data) {
    ITopViewShooter* shooter = ShooterOf(owner);
    if (shooter == nullptr) co_return;
    const engine::Transform* taken = shooter->GetFirePoint(-1, true);
    if (taken == nullptr) co_return;
    MuzzleFlash(*taken);
    const Row& row = RowOf(type);
    if (row.dataType) data.tankType = *row.dataType;
    // Going back to point 0 also rewinds the count for the second shot. With two points and point
    // 0 current, Thunder flashes at 1, fires from 0, then from 1.
    const engine::Transform* first = row.fromPointZero ? shooter->GetFirePoint(0, true) : taken;
    if (first == nullptr) co_return;
    PlaySound(*shooter, row.sound);
    (void)Fire(*shooter, row.bullet, *first, data);
    if (row.shots < 2) co_return;
    if (!row.together) {
        co_await engine::WaitForSeconds{shotSpacingSeconds};
        // The shooter may go during the wait, so its pointer is looked up again, and the second
        // fire point is asked for only afterwards.
        shooter = ShooterOf(owner);
        if (shooter == nullptr) co_return;
    }
    const engine::Transform* second = shooter->GetFirePoint(-1, true);
    if (second == nullptr) co_return;
    if (!row.together) PlaySound(*shooter, row.sound);
    (void)Fire(*shooter, row.bullet, *second, data);
}
