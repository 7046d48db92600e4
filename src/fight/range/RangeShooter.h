#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/data/ComponentFields.h"
#include "engine/math/Vector3.h"
#include "fight/kit/FirePointCursor.h"
#include "fight/kit/ITopViewShooter.h"

class TankParamsTV;

// The range's turntable tank: the whole turntable turns to face the dummy it is told to, and it
// fires the kit's bursts from the muzzles of its TankParamsTV. It notes every bullet it places
// (the muzzle and the frame), which is what the range counts per burst.
class RangeShooter : public engine::Behaviour, public ITopViewShooter {
public:
    engine::Ref<engine::GameObject> soundParent; // the range camera, which hears the shots
    float turnSpeed = 360.0f;                    // degrees per second of the turntable
    ENGINE_COMPONENT(RangeShooter, soundParent, turnSpeed)

    // One bullet placed.
    struct Placed {
        int firePoint = 0;
        std::int64_t frame = 0;
        float time = 0.0f; // game time
    };

    // The turntable turns to face `point` (flat); true once it does, within a degree.
    void FaceTowards(engine::Vector3 point);
    [[nodiscard]] bool IsFacing() const;
    [[nodiscard]] TankParamsTV* Params() const;
    [[nodiscard]] const std::vector<Placed>& PlacedBullets() const { return placed; }
    [[nodiscard]] float LastFire() const { return lastFire; }
    [[nodiscard]] int CurrentFirePoint() const { return cursor.Current(); }

    // ITopViewShooter
    engine::Transform* GetFirePoint(int id, bool set) override;
    [[nodiscard]] engine::Transform* ShooterBody() const override { return transform(); }
    [[nodiscard]] engine::GameObject* SoundParent() const override { return soundParent.Get(); }
    void BulletPlaced() override;

    // Lifecycle
    void Update() override;

private:
    [[nodiscard]] float YawError() const;

    FirePointCursor cursor;
    std::vector<Placed> placed;
    float lastFire = -5.0f; // game time of the last bullet
    float aimYaw = 0.0f;    // degrees the turntable turns to
};
