/*
 * Measures and places children in equal cells. The horizontal pass fixes child anchors and sizes,
 * and the vertical pass positions them on both axes. With the flexible constraint the row count
 * depends on the group's current width, so the horizontal layout must be settled before the
 * vertical input is calculated.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

// Rounds up: 7 children at 3 per line need 3 lines. Testing the remainder, rather than adding per
// - 1 first, can't overflow when per is INT_MAX, which FittingCount can return.
int CeilDiv(int count, int per) { return per <= 0 ? count : count / per + (count % per > 0 ? 1 : 0); }

} // namespace

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    const int count = static_cast<int>(rectChildren().size());
    const int fixed = std::max(1, constraintCount);
    int minColumns = 1, preferredColumns = 1;
    switch (constraint) {
    case Constraint::FixedColumnCount: minColumns = preferredColumns = fixed; break;
    case Constraint::FixedRowCount: minColumns = preferredColumns = CeilDiv(count, fixed); break;
    case Constraint::Flexible:
        // Aims for a roughly square grid: 10 children have a root of about 3.16 and so prefer 4
        // columns, while the minimum stays at 1.
        preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
        break;
    }
    const float paddingX = static_cast<float>(padding.horizontal());
    // Every column brings its spacing and the last one's is taken off again: 3 columns of 100 with
    // spacing 10 need 320 plus padding.
    SetLayoutInputForAxis(paddingX + (cellSize.x + spacing.x) * static_cast<float>(minColumns) - spacing.x,
                          paddingX + (cellSize.x + spacing.x) * static_cast<float>(preferredColumns) - spacing.x, -1.0f, 0);
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
    const int count = static_cast<int>(rectChildren().size());
    const int fixed = std::max(1, constraintCount);
    int minRows = 1;
    switch (constraint) {
    case Constraint::FixedColumnCount: minRows = CeilDiv(count, fixed); break;
    case Constraint::FixedRowCount: minRows = fixed; break;
    case Constraint::Flexible: minRows = CeilDiv(count, FittingCount(0)); break;
    }
    const float space = static_cast<float>(padding.vertical()) + (cellSize.y + spacing.y) * static_cast<float>(minRows) - spacing.y;
    SetLayoutInputForAxis(space, space, -1.0f, 1);
}

int GridLayoutGroup::FittingCount(int axis) const {
    const float step = cellSize[axis] + spacing[axis];
    // A step of zero or less would break the division below, so the count is treated as unlimited
    // and callers must clamp it.
    if (step <= 0.0f) return INT_MAX;
    const float size = rectTransform()->rect().size()[axis];
    const float paddingOnAxis = static_cast<float>(axis == 0 ? padding.horizontal() : padding.vertical());
    // One spacing is added because the last cell needs none after it: 320 wide with cells of 100
    // and spacing 10 gives 330 / 110 = 3. The 0.001 keeps a rounding error from dropping that to
    // 2. A group too small for one cell still gets 1.
    return std::max(1, Mathf::FloorToInt((size - paddingOnAxis + spacing[axis] + 0.001f) / step));
}

GridLayoutGroup::GridSize GridLayoutGroup::CellCounts(int count) const {
    const int fixed = std::max(1, constraintCount);
    GridSize grid;
    if (constraint == Constraint::FixedColumnCount) {
        grid.columns = fixed;
        grid.rows = std::max(1, CeilDiv(count, fixed));
    } else if (constraint == Constraint::FixedRowCount) {
        grid.rows = fixed;
        grid.columns = std::max(1, CeilDiv(count, fixed));
    } else {
        grid.columns = FittingCount(0);
        grid.rows = FittingCount(1);
    }
    return grid;
}

void GridLayoutGroup::SetLayoutHorizontal() {
    for (RectTransform* child : rectChildren()) {
        // Both anchors share one point, so sizeDelta is the child's actual size.
        child->SetAnchors(Vector2::up, Vector2::up);
        child->SetSizeDelta(cellSize);
    }
}

void GridLayoutGroup::SetLayoutVertical() {
    const std::vector<RectTransform*> children = rectChildren();
    const int count = static_cast<int>(children.size());
    if (count == 0) return;
    const GridSize cells = CellCounts(count);
    const bool rowsFirst = startAxis == Axis::Horizontal;
    const int perLine = std::max(1, rowsFirst ? cells.columns : cells.rows);
    const int lines = CeilDiv(count, perLine);
    // Limits the grid to the cells in use, so alignment works on the visible block: 2 children in
    // a row with room for 5 count as 2 columns. This also brings an INT_MAX count down to a usable
    // number.
    const int columns = rowsFirst ? std::clamp(cells.columns, 1, count) : std::clamp(cells.columns, 1, lines);
    const int rows = rowsFirst ? std::clamp(cells.rows, 1, lines) : std::clamp(cells.rows, 1, count);
    const Vector2 required(static_cast<float>(columns) * cellSize.x + static_cast<float>(columns - 1) * spacing.x,
                           static_cast<float>(rows) * cellSize.y + static_cast<float>(rows - 1) * spacing.y);
    const Vector2 start(GetStartOffset(0, required.x), GetStartOffset(1, required.y));
    // The enum order carries the meaning: odd values are the right corners, and values 2 and 3 are
    // the lower ones. Reordering Corner would break the two tests below.
    const int corner = static_cast<int>(startCorner);
    for (int i = 0; i < count; ++i) {
        // With 3 per line and rows first, child 4 lands at x 1, y 1; a right-hand start corner
        // then mirrors x, so column 0 of 3 becomes column 2.
        int x = rowsFirst ? i % perLine : i / perLine;
        int y = rowsFirst ? i / perLine : i % perLine;
        if (corner % 2 == 1) x = columns - 1 - x;
        if (corner / 2 == 1) y = rows - 1 - y;
        SetChildAlongAxisWithSize(*children[static_cast<std::size_t>(i)], 0, start.x + (cellSize.x + spacing.x) * static_cast<float>(x), cellSize.x);
        SetChildAlongAxisWithSize(*children[static_cast<std::size_t>(i)], 1, start.y + (cellSize.y + spacing.y) * static_cast<float>(y), cellSize.y);
    }
}

} // namespace engine
