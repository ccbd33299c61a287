#pragma once

#include <optional>

#include "engine/ui/layout/Layout.h"

namespace zt {

// Equal columns, filled row by row. A child fills its cell, or is centred in it on an axis where it has a size.
class Grid : public Layout {
public:
    void Describe(Fields& fields) override;

    void SetColumns(int columns);

    Vec2 Measure(float width) override;
    void Arrange() override;

private:
    struct Plan {
        std::vector<GameObject*> items;
        size_t columns;
        float cellWidth;
        std::vector<float> rowHeights;
    };

    Plan MakePlan(float width) const;

    // With 0, as many as fit.
    int _columns = 0;
    // Without a width the columns share the room; without a height each row is as tall as its tallest child.
    Vec2 _cellSize;
    // Between columns, and between rows.
    Vec2 _gap;
    // Where a row that doesn't fill the width stands.
    LayoutAlign _justify = LayoutAlign::Start;
};

} // namespace zt
