#pragma once

#include "engine/Scene/Component.h"
#include "engine/UI/Alignment.h"

namespace engine {

// Lays the active children out in cells of one size.
class GridLayout : public ComponentOf<GridLayout> {
public:
    enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
    enum class Axis { Horizontal, Vertical };
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    Vec2 cellSize{100, 100};
    Vec2 spacing{0, 0};
    Padding padding;
    Corner startCorner = Corner::UpperLeft;
    Axis startAxis = Axis::Horizontal;
    Alignment childAlignment = Alignment::UpperLeft;
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;
    // A last row that is not full stands in the middle of the block (rows filled along the
    // horizontal axis), not at its start.
    bool centreLastRow = false;

    // Columns and rows for `count` children in a rect `width` wide.
    void GridShape(int count, float width, int& columns, int& rows) const;
    Vec2 PreferredSize(int count, float width) const;
    void Arrange(GameObject& owner) const;
};

} // namespace engine
