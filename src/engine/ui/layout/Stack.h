#pragma once

#include "engine/ui/layout/Layout.h"

namespace zt {

// What rows and columns share. `justify` places the children along the stack, `align` across it.
class Stack : public Layout {
public:
    void Describe(Fields& fields) override;

    float Gap() const { return _gap; }
    void SetGap(float gap);

    Vec2 Measure(float width) override;
    void Arrange() override;

protected:
    Stack(bool isRow, LayoutAlign align) : _isRow(isRow), _align(align) {}

private:
    struct Item {
        GameObject* object;
        float length;
        float breadth;
    };

    // Each child's size within that much room; a side that is UNBOUNDED gives the children what they want.
    std::vector<Item> SizeItems(Vec2 room) const;
    void ShareLength(std::vector<Item>& items, float room) const;
    float TotalLength(const std::vector<Item>& items) const;
    float WidthInColumn(GameObject& child, float room) const;

    bool _isRow;
    float _gap = 0;
    LayoutAlign _align;
    LayoutAlign _justify = LayoutAlign::Start;
};

// Left to right, centred vertically by default.
class Row : public Stack {
public:
    Row() : Stack(true, LayoutAlign::Center) {}
};

// Top to bottom. By default children without a width stretch across it, and the others are centred.
class Column : public Stack {
public:
    Column() : Stack(false, LayoutAlign::Stretch) {}
};

} // namespace zt
