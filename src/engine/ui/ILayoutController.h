#pragma once

namespace engine {

// A component that sizes or places rects: its own (a size fitter) or its children's (a layout
// group). Called parents first, the horizontal pass for the whole tree before the vertical one.
class ILayoutController {
public:
    virtual ~ILayoutController() = default;

    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;
    // Controllers of their own rect run before the other controllers on the same object, so a
    // group lays out its children in the size the fitter gave it.
    [[nodiscard]] virtual bool ControlsOwnRect() const { return false; }
};

} // namespace engine
