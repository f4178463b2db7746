#include "engine/UI/GridLayout.h"

#include "engine/Scene/GameObject.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine {

namespace {

int CeilDiv(int a, int b) {
    return b > 0 ? (a + b - 1) / b : 0;
}

std::vector<GameObject*> ActiveChildren(GameObject& owner) {
    std::vector<GameObject*> active;
    for (size_t i = 0; i < owner.ChildCount(); ++i)
        if (owner.Child(i)->IsActiveSelf())
            active.push_back(owner.Child(i));
    return active;
}

} // namespace

void GridLayout::GridShape(int count, float width, int& columns, int& rows) const {
    columns = rows = 0;
    if (count <= 0)
        return;
    int fixedColumns = 1, fixedRows = 1;
    if (constraint == Constraint::FixedColumnCount) {
        fixedColumns = std::max(1, constraintCount);
        fixedRows = CeilDiv(count, fixedColumns);
    } else if (constraint == Constraint::FixedRowCount) {
        fixedRows = std::max(1, constraintCount);
        fixedColumns = CeilDiv(count, fixedRows);
    } else {
        float inner = width - padding.left - padding.right + spacing.x + 0.001f;
        fixedColumns = std::max(1, static_cast<int>(std::floor(inner / (cellSize.x + spacing.x))));
        fixedRows = CeilDiv(count, fixedColumns);
    }
    if (startAxis == Axis::Horizontal) {
        columns = std::clamp(fixedColumns, 1, count);
        rows = std::clamp(fixedRows, 1, CeilDiv(count, columns));
    } else {
        rows = std::clamp(fixedRows, 1, count);
        columns = std::clamp(fixedColumns, 1, CeilDiv(count, rows));
    }
}

Vec2 GridLayout::PreferredSize(int count, float width) const {
    int columns, rows;
    GridShape(count, width, columns, rows);
    float w = padding.left + padding.right + columns * cellSize.x + std::max(0, columns - 1) * spacing.x;
    float h = padding.top + padding.bottom + rows * cellSize.y + std::max(0, rows - 1) * spacing.y;
    return {w, h};
}

void GridLayout::Arrange(GameObject& owner) const {
    std::vector<GameObject*> cells = ActiveChildren(owner);
    Vec2 size = owner.GetSize();
    int columns, rows;
    GridShape(static_cast<int>(cells.size()), size.x, columns, rows);
    if (columns == 0)
        return;
    Vec2 block{columns * cellSize.x + (columns - 1) * spacing.x, rows * cellSize.y + (rows - 1) * spacing.y};
    Vec2 free{size.x - padding.left - padding.right - block.x,
              size.y - padding.top - padding.bottom - block.y};
    Vec2 factors = AlignmentFactors(childAlignment);
    float left0 = padding.left + free.x * factors.x;
    float top0 = padding.top + free.y * factors.y;
    bool flipColumns = startCorner == Corner::UpperRight || startCorner == Corner::LowerRight;
    bool flipRows = startCorner == Corner::LowerLeft || startCorner == Corner::LowerRight;
    int count = static_cast<int>(cells.size());
    int lastRowShort = columns * rows - count;
    for (size_t i = 0; i < cells.size(); ++i) {
        int index = static_cast<int>(i);
        int column = startAxis == Axis::Horizontal ? index % columns : index / rows;
        int row = startAxis == Axis::Horizontal ? index / columns : index % rows;
        float shift = centreLastRow && startAxis == Axis::Horizontal && row == rows - 1
                          ? lastRowShort * (cellSize.x + spacing.x) * (flipColumns ? -0.5f : 0.5f)
                          : 0;
        if (flipColumns)
            column = columns - 1 - column;
        if (flipRows)
            row = rows - 1 - row;
        GameObject& cell = *cells[i];
        cell.SetSize(cellSize);
        float left = left0 + shift + column * (cellSize.x + spacing.x);
        float top = top0 + row * (cellSize.y + spacing.y);
        cell.SetLocalPivotPosition(
            {left + cell.pivot.x * cellSize.x, size.y - top - (1 - cell.pivot.y) * cellSize.y});
    }
}

} // namespace engine
