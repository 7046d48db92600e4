/*
 * Reduces interactability and two pointer flags to one state, and blends the target graphic's tint
 * and the object's scale towards the values of that state. The pointer handlers set flags and call
 * Refresh, which starts a transition when the state differs from the one shown. Update calls
 * Refresh too, so a change of `interactable` or of a canvas group is picked up without a
 * notification, and then advances the blend through StepTransition.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"

namespace engine {

bool Selectable::IsInteractable() const { return interactable && CanvasGroup::AllowsInteraction(*gameObject()); }

Selectable::SelectionState Selectable::currentSelectionState() const {
    // The order decides: disabled wins over the pointer flags, and pressed needs both of them.
    // Sliding off a held control shows Normal, and sliding back shows Pressed again.
    if (!IsInteractable()) return SelectionState::Disabled;
    if (pointerDown_ && pointerInside_) return SelectionState::Pressed;
    if (pointerInside_) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

void Selectable::OnPointerDown(const PointerEventData& /*eventData*/) {
    if (!IsInteractable()) return;
    pointerDown_ = true;
    Refresh(false);
}

void Selectable::OnPointerUp(const PointerEventData& /*eventData*/) {
    // Cleared even when not interactable, so a control disabled during a press does not come back
    // pressed.
    pointerDown_ = false;
    Refresh(false);
}

void Selectable::OnPointerEnter(const PointerEventData& /*eventData*/) {
    pointerInside_ = true;
    Refresh(false);
}

void Selectable::OnPointerExit(const PointerEventData& /*eventData*/) {
    pointerInside_ = false;
    Refresh(false);
}

void Selectable::Awake() {
    if (targetGraphic.IsNull()) targetGraphic = Ref<Graphic>(GetComponent<Graphic>());
}

void Selectable::OnEnable() {
    // The base scale must be taken before Refresh, because the transition multiplies it.
    restScale_ = transform()->localScale();
    appliedScale_ = 1.0f;
    Refresh(true);
}

void Selectable::OnDisable() {
    pointerDown_ = false;
    pointerInside_ = false;
    // Called directly because Refresh would ask currentSelectionState, which may still answer
    // Disabled.
    DoStateTransition(SelectionState::Normal, true);
    shownState_ = SelectionState::Normal;
}

void Selectable::Update() {
    Refresh(false);
    StepTransition(Time::unscaledDeltaTime());
}

void Selectable::Refresh(bool instant) {
    const SelectionState state = currentSelectionState();
    // An instant refresh goes through even for an unchanged state, so OnEnable applies the look of
    // Normal although shownState_ already says Normal.
    if (state == shownState_ && !instant) return;
    shownState_ = state;
    DoStateTransition(state, instant);
}

Color Selectable::TintFor(SelectionState state) const {
    // Modes other than the chosen one get neutral values here and in ScaleFor and SpriteFor, so
    // one transition path serves every mode.
    if (transition != Transition::ColorTint) return Color::white;
    switch (state) {
    case SelectionState::Normal: return colors.normalColor * colors.colorMultiplier;
    case SelectionState::Highlighted: return colors.highlightedColor * colors.colorMultiplier;
    case SelectionState::Pressed: return colors.pressedColor * colors.colorMultiplier;
    case SelectionState::Disabled: return colors.disabledColor * colors.colorMultiplier;
    }
    return Color::white;
}

float Selectable::ScaleFor(SelectionState state) const {
    if (transition != Transition::Scale) return 1.0f;
    switch (state) {
    case SelectionState::Normal: return scales.normalScale;
    case SelectionState::Highlighted: return scales.highlightedScale;
    case SelectionState::Pressed: return scales.pressedScale;
    case SelectionState::Disabled: return scales.disabledScale;
    }
    return 1.0f;
}

Sprite* Selectable::SpriteFor(SelectionState state) const {
    if (transition != Transition::SpriteSwap) return nullptr;
    switch (state) {
    case SelectionState::Normal: return nullptr;
    case SelectionState::Highlighted: return spriteState.highlightedSprite.Get();
    case SelectionState::Pressed: return spriteState.pressedSprite.Get();
    case SelectionState::Disabled: return spriteState.disabledSprite.Get();
    }
    return nullptr;
}

void Selectable::DoStateTransition(SelectionState state, bool instant) {
    // The swap is at once: a pressed button shows its pressed picture in the frame it is pressed.
    if (auto* image = dynamic_cast<Image*>(targetGraphic.Get())) image->SetOverrideSprite(SpriteFor(state));
    const Graphic* graphic = targetGraphic.Get();
    // The blend starts from what is shown now, so an interrupted one does not jump: released at
    // scale 0.95 on the way to 0.9, the object grows from 0.95.
    tintFrom_ = graphic != nullptr ? graphic->transitionTint() : Color::white;
    tintTo_ = TintFor(state);
    scaleFrom_ = appliedScale_;
    scaleTo_ = ScaleFor(state);
    duration_ = transition == Transition::Scale ? scales.duration : colors.fadeDuration;
    elapsed_ = 0.0f;
    // A zero duration makes StepTransition use t = 1, so the call below lands on the final values
    // at once.
    if (instant || duration_ <= 0.0f) elapsed_ = duration_ = 0.0f;
    StepTransition(0.0f);
}

void Selectable::StepTransition(float deltaSeconds) {
    // At rest the object's own scale may be animated by others; remember it as the base.
    if (appliedScale_ == 1.0f && scaleTo_ == 1.0f) restScale_ = transform()->localScale();
    elapsed_ += deltaSeconds;
    const float t = duration_ > 0.0f ? Mathf::Clamp01(elapsed_ / duration_) : 1.0f;
    if (Graphic* graphic = targetGraphic.Get()) graphic->SetTransitionTint(Color::Lerp(tintFrom_, tintTo_, t));
    const float factor = Mathf::Lerp(scaleFrom_, scaleTo_, t);
    // An unchanged factor leaves the transform alone, which lets other code animate the scale at
    // rest.
    if (factor != appliedScale_) {
        appliedScale_ = factor;
        // Multiplying the remembered base, not the current scale, keeps the factors from piling up
        // frame after frame.
        transform()->SetLocalScale(restScale_ * factor);
    }
}

} // namespace engine
