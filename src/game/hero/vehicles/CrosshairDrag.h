#pragma once
#include "engine/math/Vector2.h"

namespace engine {
class Camera;
}

// A flying hero's gunner finger: dragging moves the crosshair by the finger's travel (in viewport
// units) and keeps it within 0.1..0.9 of the viewport and within a box around the screen centre
// sized in reference pixels of a 1080 × 1920 screen; while the finger stays down the gun fires at
// its weapon's cadence. The mode controller calls it once a frame and does the aiming and
// firing itself.
class CrosshairDrag {
public:
    static constexpr float minViewport = 0.1f;
    static constexpr float maxViewport = 0.9f;
    static constexpr float referenceWidth = 1080.0f;
    static constexpr float referenceHeight = 1920.0f;

    // What the finger did this frame.
    enum class Finger {
        NoTouch,     // pressed but no touch to follow: the drag bookkeeping only
        OtherFinger, // another finger came first: no crosshair movement and no fire this frame
        Aiming,      // the drag's own finger: the crosshair follows and the gun may fire
    };

    engine::Vector2 touchPositionLerp{0.5f, 0.5f}; // the crosshair, viewport units
    engine::Vector2 touchStartPosition;
    engine::Vector2 touchEndPosition;
    engine::Vector2 touchLastEndPos;
    bool touch = false; // a drag is in progress
    int fingerId = 0;   // the touch that owns the drag
    float lastFire = 0.0f; // game time of the earliest next volley

    // The finger is down this frame: begins a drag on the first touch or follows it.
    Finger Follow();
    // The finger is up: the drag ends.
    void Release() { touch = false; }
    // Moves the crosshair by the finger's travel since the last frame, within 0.1..0.9.
    void Drag();
    // True when a volley is due at `now`; the next one then waits `fireRate` seconds.
    bool FireDue(float now, float fireRate);

    // The crosshair kept within `limitX` × s by `limitY` × s reference pixels around the centre of
    // `camera`'s screen, s being the screen's scale against the reference screen.
    void LimitToScreenBox(const engine::Camera& camera, float limitX, float limitY);
    // The smaller of the two ratios of the screen to the reference screen.
    [[nodiscard]] static float ScreenScale(float pixelWidth, float pixelHeight);
    // `screenPoint` clamped to `midPoint` ± (limitX, limitY) × scale.
    [[nodiscard]] static engine::Vector2 ClampToBox(engine::Vector2 screenPoint, engine::Vector2 midPoint, float scale, float limitX,
                                                    float limitY);
};
