#pragma once
#include "engine/base/Fields.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/data/AssetRef.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerEnterHandler.h"
#include "engine/ui/IPointerExitHandler.h"
#include "engine/ui/IPointerUpHandler.h"

namespace engine {

// Tints of a control's graphic per state (times colorMultiplier), blended in over fadeDuration.
struct ColorBlock {
    Color normalColor = Color::white;
    Color highlightedColor{0.9607843f, 0.9607843f, 0.9607843f, 1.0f};
    Color pressedColor{0.7843137f, 0.7843137f, 0.7843137f, 1.0f};
    Color disabledColor{0.7843137f, 0.7843137f, 0.7843137f, 0.5019608f};
    float colorMultiplier = 1.0f;
    float fadeDuration = 0.1f; // unscaled seconds
    ENGINE_FIELDS(ColorBlock, normalColor, highlightedColor, pressedColor, disabledColor, colorMultiplier, fadeDuration)
};

// Scale factors of a control's object per state, relative to the scale it has at rest.
struct ScaleBlock {
    float normalScale = 1.0f;
    float highlightedScale = 1.0f;
    float pressedScale = 0.9f;
    float disabledScale = 1.0f;
    float duration = 0.1f; // unscaled seconds
    ENGINE_FIELDS(ScaleBlock, normalScale, highlightedScale, pressedScale, disabledScale, duration)
};

// Pictures of a control's image per state; an empty one shows the image's own sprite.
struct SpriteState {
    AssetRef<Sprite> highlightedSprite;
    AssetRef<Sprite> pressedSprite;
    AssetRef<Sprite> disabledSprite;
    ENGINE_FIELDS(SpriteState, highlightedSprite, pressedSprite, disabledSprite)
};

// Base of the controls a finger can press. It follows the pointer (pressed while a finger that
// came down on it is still over it) and shows its state by tinting its target graphic, scaling
// its object or swapping the sprite of its target image. It is disabled when `interactable` is off or a canvas group above says so; a
// disabled control still catches taps, so they don't reach what lies under it.
class Selectable : public Behaviour,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
public:
    enum class Transition { None, ColorTint, Scale, SpriteSwap };
    enum class SelectionState { Normal, Highlighted, Pressed, Disabled };

    bool interactable = true;
    Transition transition = Transition::ColorTint;
    ColorBlock colors;
    ScaleBlock scales;
    SpriteState spriteState;
    Ref<Graphic> targetGraphic; // the graphic on the same object when not set

    // Queries
    // Interactable and allowed by every canvas group above.
    [[nodiscard]] bool IsInteractable() const;
    [[nodiscard]] SelectionState currentSelectionState() const;
    [[nodiscard]] bool isPointerDown() const { return pointerDown_; }

    // Pointer handlers
    void OnPointerDown(const PointerEventData& eventData) override;
    void OnPointerUp(const PointerEventData& eventData) override;
    void OnPointerEnter(const PointerEventData& eventData) override;
    void OnPointerExit(const PointerEventData& eventData) override;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

protected:
    // Called when the state changes; instant skips the blend.
    virtual void DoStateTransition(SelectionState state, bool instant);

private:
    [[nodiscard]] Color TintFor(SelectionState state) const;
    [[nodiscard]] float ScaleFor(SelectionState state) const;
    [[nodiscard]] Sprite* SpriteFor(SelectionState state) const;
    void Refresh(bool instant);
    void StepTransition(float deltaSeconds);

    bool pointerDown_ = false;
    bool pointerInside_ = false;
    SelectionState shownState_ = SelectionState::Normal;
    Color tintFrom_ = Color::white;
    Color tintTo_ = Color::white;
    float scaleFrom_ = 1.0f;
    float scaleTo_ = 1.0f;
    float appliedScale_ = 1.0f; // factor currently applied over restScale_
    Vector3 restScale_ = Vector3::one;
    float elapsed_ = 0.0f;      // unscaled seconds into the running blend
    float duration_ = 0.0f;
};

} // namespace engine
