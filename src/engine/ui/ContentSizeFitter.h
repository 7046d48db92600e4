#pragma once
#include "engine/core/Component.h"
#include "engine/data/ComponentFields.h"
#include "engine/ui/ILayoutController.h"

namespace engine {

// Sizes its own rect to what the layout elements on its object ask for (a text's preferred
// size, a layout group's children).
class ContentSizeFitter final : public Component, public ILayoutController {
public:
    enum class FitMode { Unconstrained, MinSize, PreferredSize };

    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;
    ENGINE_COMPONENT(ContentSizeFitter, horizontalFit, verticalFit)

    void SetLayoutHorizontal() override { Fit(0); }
    void SetLayoutVertical() override { Fit(1); }
    [[nodiscard]] bool ControlsOwnRect() const override { return true; }

private:
    void Fit(int axis);
};

} // namespace engine
