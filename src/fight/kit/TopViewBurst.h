#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "fight/kit/IBulletTopView.h"
#include "fight/kit/TankParamsTV.h"
#include "game/core/sound/AudioManager.h"

class ITopViewShooter;

namespace engine {
class GameObject;
class Transform;
} // namespace engine

// How every top-view shooter fires: the muzzle flash, each bullet made from its template with
// the record handed over, the shot sounds, and the standard burst of each tank type, which is
// the same for every shooter (each adds its own special bursts from the same pieces).
class TopViewBurst {
public:
    static constexpr const char* bulletsPath = "prebaf/TopViewBullets/";
    static constexpr const char* muzzleFlashPath = "Vfx/TankShoot";
    static constexpr float muzzleFlashSeconds = 2.0f;
    static constexpr float shotSpacingSeconds = 0.2f; // between the two shots of a standard burst

    // The bullet templates under bulletsPath.
    static constexpr const char* standart = "BulletVFXStandart";
    static constexpr const char* standartYellow = "BulletVFXStandartYellow";
    static constexpr const char* threeShoots = "BulletVFX3Shoots";
    static constexpr const char* buckShot = "BulletVFXBuckShot";
    static constexpr const char* missile = "Missile";
    static constexpr const char* missileHoming = "MissileHoming";
    static constexpr const char* laserBlue = "BulletVFXLaserBlue";
    static constexpr const char* laserBlueHoming = "BulletVFXLaserBlueHoming";
    static constexpr const char* laserYellow = "BulletVFXLaserYellow";
    static constexpr const char* laserBlueChain = "BulletVFXLaserBlueChain";
    static constexpr const char* buck = "Buck";

    // One tank type's standard burst.
    struct StandardRow {
        const char* bullet = standart;
        AudioManager::SoundTypes sound = AudioManager::SoundTypes::TankFireGun; // per shot
        int shots = 1;            // 1 or 2
        bool fromPointZero = false; // the first shot leaves from fire point 0 (made current), not the point taken
        bool together = false;    // the second shot leaves at once with the first, under one sound
        std::optional<EnemyBot::TankType> dataType; // laser shots carry the shooter's type in the record
    };
    [[nodiscard]] static const StandardRow& RowOf(TankParamsTV::TankType type);

    // The muzzle flash at the fire point with its rotation, under the level container, for 2 s.
    static engine::GameObject* MuzzleFlash(const engine::Transform& firePoint);
    // One bullet: the template bulletsPath + `name` at the fire point's position with the shooter's
    // own rotation, under the level container; `data` goes to the first IBulletTopView on it or
    // below, and the shooter hears BulletPlaced. Null when the template is missing (logged) or
    // holds no bullet (logged; the object is removed).
    static IBulletTopView* Fire(ITopViewShooter& shooter, std::string_view name, const engine::Transform& firePoint,
                                const IBulletTopView::BulletData& data);
    // A shot sound on the shooter's sound parent, removed once played.
    static void PlaySound(const ITopViewShooter& shooter, AudioManager::SoundTypes sound);

    // The standard burst of `type`: the next fire point and its muzzle flash, then the type's
    // row with `data`. A routine the shooter (a component implementing ITopViewShooter) runs on
    // itself, so it ends early when the shooter goes.
    static engine::Routine Standard(engine::Ref<engine::Component> shooter, TankParamsTV::TankType type,
                                    IBulletTopView::BulletData data);

    // The shooter behind a component, for this call only; null when it is gone or is no shooter.
    [[nodiscard]] static ITopViewShooter* ShooterOf(const engine::Ref<engine::Component>& shooter);
};
