#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/ComponentFields.h"
#include "engine/math/Vector2.h"
#include "engine/render/Camera.h"
#include "engine/ui/UiDrawList.h"

namespace engine {

class RectTransform;

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

// The root of a UI screen. A screen-space canvas covers the screen: its rect is the screen
// size divided by the scale factor, so a 1080 x 1920 layout keeps its proportions on any
// phone (the CanvasScaler on the same object sets the factor). An overlay canvas's world
// space is screen pixels; a camera canvas sits `planeDistance` in front of its camera and
// fills its view; a world-space canvas is placed like any object.
//
// Canvases draw and take taps in order of sortingOrder (higher on top; overlays above the
// others). A canvas inside another one is part of it unless it sets overrideSorting.
class Canvas final : public Component {
public:
    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    int sortingOrder = 0;
    bool overrideSorting = false; // nested canvases only
    float planeDistance = 100.0f; // camera canvases, world units in front of the camera
    Ref<Camera> worldCamera;      // camera canvases (none: drawn as an overlay) and world canvases
    ENGINE_COMPONENT(Canvas, renderMode, sortingOrder, overrideSorting, planeDistance, worldCamera)

    // Queries
    [[nodiscard]] RectTransform* rectTransform() const;
    // Screen pixels per canvas unit: the scaler's factor for screen-space canvases, 1 otherwise.
    [[nodiscard]] float scaleFactor() const { return scaleFactor_; }
    // Sets the factor of a canvas without a scaler (a scaler overwrites it on every update).
    void SetScaleFactor(float factor);
    // Sprite pixels that make one canvas unit at a sprite density of 100 (the scaler's setting).
    [[nodiscard]] float referencePixelsPerUnit() const;
    [[nodiscard]] bool isRootCanvas() const;
    // The outermost canvas this one belongs to (itself when it is the root).
    [[nodiscard]] Canvas* rootCanvas() const;
    // Draws and takes taps on its own: a root canvas, or a nested one with overrideSorting.
    [[nodiscard]] bool isSortingRoot() const;
    // The order this canvas draws in (a nested canvas without overrideSorting uses its root's).
    [[nodiscard]] int effectiveSortingOrder() const;
    // The camera taps are seen through: none for overlays (and camera canvases without one).
    [[nodiscard]] Camera* eventCamera() const;
    [[nodiscard]] bool isScreenOverlay() const;

    // Engine
    // Places a root canvas for the current screen and rebuilds the layout below it.
    void UpdateCanvas();
    // Everything this canvas draws (its own part, without nested sorting roots), back to front.
    [[nodiscard]] UiCanvasBatch BuildDrawList();
    // Updates every canvas of the current world now (layouts and placement).
    static void ForceUpdateCanvases();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void PlaceOnScreen(Vector2 screen);
    void PlaceBeforeCamera(const Camera& camera, Vector2 screen);

    float scaleFactor_ = 1.0f;
};

} // namespace engine
