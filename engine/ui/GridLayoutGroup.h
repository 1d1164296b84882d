// Places children in cells of one size, row by row from the upper left. The number of columns is
// fixed, derived from a fixed number of rows, or as many as fit the padded width (at least one).
#pragma once

#include "engine/math/Vector2.h"
#include "engine/ui/LayoutGroup.h"

namespace engine {

enum class GridConstraint { Flexible, FixedColumnCount, FixedRowCount };

class GridLayoutGroup : public LayoutGroup {
public:
    Vector2 cellSize{100.0f, 100.0f};
    Vector2 spacing;
    GridConstraint constraint = GridConstraint::Flexible;
    int constraintCount = 1;

    void ArrangeChildren() override;
    // Columns used for this many children.
    int ColumnCount(int childCount);
};

}  // namespace engine
