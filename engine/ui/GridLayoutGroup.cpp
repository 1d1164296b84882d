// Each child takes the cell's size; cell (column c, row r) starts at c x (cell + spacing) across and
// r x (cell + spacing) down.
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/RectTransform.h"

namespace engine {

int GridLayoutGroup::ColumnCount(int childCount) {
    int count = std::max(constraintCount, 1);
    switch (constraint) {
        case GridConstraint::FixedColumnCount:
            return count;
        case GridConstraint::FixedRowCount:
            return std::max((childCount + count - 1) / count, 1);
        case GridConstraint::Flexible:
            break;
    }
    float width = rectTransform().size().x - padding.left - padding.right;
    float step = cellSize.x + spacing.x;
    return step > 0.0f ? std::max(static_cast<int>(std::floor((width + spacing.x) / step)), 1) : 1;
}

void GridLayoutGroup::ArrangeChildren() {
    std::vector<RectTransform*> children = ArrangedChildren();
    int columns = ColumnCount(static_cast<int>(children.size()));
    for (size_t i = 0; i < children.size(); ++i) {
        int column = static_cast<int>(i) % columns;
        int row = static_cast<int>(i) / columns;
        RectTransform& child = *children[i];
        child.SetSizeDelta(cellSize);
        PlaceAt(child, column * (cellSize.x + spacing.x), row * (cellSize.y + spacing.y));
    }
}

}  // namespace engine
