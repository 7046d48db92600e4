#pragma once
#include "engine/data/ComponentFields.h"
#include "engine/ui/LayoutGroup.h"

namespace engine {

// Children in a grid of equal cells, filled row by row (or column by column) from a corner.
class GridLayoutGroup final : public LayoutGroup {
public:
    enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
    enum class Axis { Horizontal, Vertical };
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    Corner startCorner = Corner::UpperLeft;
    Axis startAxis = Axis::Horizontal; // which way consecutive children go
    Vector2 cellSize{100.0f, 100.0f};
    Vector2 spacing;
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2; // columns or rows for the fixed constraints; at least 1
    ENGINE_COMPONENT(GridLayoutGroup, padding, childAlignment, startCorner, startAxis, cellSize, spacing, constraint,
                  constraintCount)

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;

private:
    struct GridSize {
        int columns = 1;
        int rows = 1;
    };
    [[nodiscard]] GridSize CellCounts(int childCount) const;
    [[nodiscard]] int FittingCount(int axis) const;
};

} // namespace engine
