/*
 * Works out the whole grid in MakePlan, which both Measure and Arrange call, so the size reported
 * to a parent and the final placement follow the same rules. The plan settles the column count
 * before a shared cell width, and that width before the row heights, since each depends on the one
 * before. Measure adds the plan up, while Arrange walks it row by row and gives each child its
 * slot.
 */
#include "engine/ui/layout/Grid.h"

#include <algorithm>

#include "base/Math.h"
#include "engine/assets/Fields.h"
#include "engine/scene/GameObject.h"

namespace zt {

void Grid::Describe(Fields& fields) {
    Layout::Describe(fields);
    fields.Add("columns", _columns);
    fields.Add("cellSize", _cellSize);
    fields.Add("gap", _gap);
    fields.Add("justify", _justify);
}

void Grid::SetColumns(int columns) {
    _columns = columns;
    GetObject().MarkLayoutDirty();
}

Grid::Plan Grid::MakePlan(float width) const {
    Plan plan{Items(), 1, _cellSize.x, {}};
    if (plan.cellWidth <= 0) {
        for (GameObject* item : plan.items) plan.cellWidth = std::max(plan.cellWidth, PreferredSize(*item).x);
    }
    int columns = _columns;
    if (columns <= 0) {
        // A row of n cells is n * (cell + gap) - gap wide, so one gap is added before dividing:
        // width 320, cells of 100 and a gap of 10 give 330.01 / 110, so 3 columns. The 0.01 keeps
        // rounding from losing a column that just fits.
        columns = width == UNBOUNDED ? static_cast<int>(plan.items.size())
                                     : FloorToInt((width + _gap.x + 0.01f) / std::max(plan.cellWidth + _gap.x, 1.f));
    }
    plan.columns = std::max(columns, 1);
    if (_cellSize.x <= 0 && width != UNBOUNDED)
        plan.cellWidth = std::max(0.f, (width + _gap.x) / plan.columns - _gap.x);

    for (size_t i = 0; i < plan.items.size(); ++i) {
        if (i % plan.columns == 0) plan.rowHeights.push_back(_cellSize.y);
        if (_cellSize.y > 0) continue;
        plan.rowHeights.back() = std::max(plan.rowHeights.back(), PreferredSize(*plan.items[i], plan.cellWidth).y);
    }
    return plan;
}

Vec2 Grid::Measure(float width) {
    Plan plan = MakePlan(width - PaddingSize().x);
    if (plan.items.empty()) return PaddingSize();
    Vec2 size{plan.columns * (plan.cellWidth + _gap.x), 0};
    for (float height : plan.rowHeights) size.y += height + _gap.y;
    // The sums above count a gap after the last column and the last row too, so one is taken off
    // on each axis.
    return size - _gap + PaddingSize();
}

void Grid::Arrange() {
    float width = InnerSize().x;
    Plan plan = MakePlan(width);
    float step = plan.cellWidth + _gap.x, top = 0;
    for (size_t row = 0; row < plan.rowHeights.size(); ++row) {
        // The last row may be short: 7 items in 3 columns leave 1 for row 2, and justify then
        // moves only that one.
        size_t first = row * plan.columns, count = std::min(plan.columns, plan.items.size() - first);
        float left = (width - (count * step - _gap.x)) * ShareBefore(_justify);
        Vec2 cell{plan.cellWidth, plan.rowHeights[row]};
        for (size_t column = 0; column < count; ++column) {
            GameObject& item = *plan.items[first + column];
            Vec2 size{item.Hints().width.value_or(cell.x), item.Hints().height.value_or(cell.y)};
            Place(item, Vec2{left + column * step, top} + (cell - size) / 2, size);
        }
        top += cell.y + _gap.y;
    }
}

} // namespace zt
