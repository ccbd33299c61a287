/*
 * Lays children out along one axis with the same code for rows and columns, where length runs
 * along the stack and breadth across it. Measure and Arrange both get their sizes from SizeItems,
 * which starts from preferred sizes and lets ShareLength hand out spare or missing length. Measure
 * leaves the height unbounded, so a column neither grows nor shrinks its children until Arrange
 * knows the real room.
 */
#include "engine/ui/layout/Stack.h"

#include <algorithm>

#include "engine/assets/Fields.h"
#include "engine/scene/GameObject.h"

namespace zt {

void Stack::Describe(Fields& fields) {
    Layout::Describe(fields);
    fields.Add("gap", _gap);
    fields.Add("align", _align);
    fields.Add("justify", _justify);
}

void Stack::SetGap(float gap) {
    _gap = gap;
    GetObject().MarkLayoutDirty();
}

float Stack::TotalLength(const std::vector<Item>& items) const {
    // Starting one gap below zero cancels the extra gap the loop adds: lengths 10 and 20 with a
    // gap of 5 give -5 + 15 + 25 = 35.
    float total = items.empty() ? 0 : -_gap;
    for (const Item& item : items) total += item.length + _gap;
    return total;
}

float Stack::WidthInColumn(GameObject& child, float room) const {
    if (child.Hints().width) return *child.Hints().width;
    if (_align == LayoutAlign::Stretch && room != UNBOUNDED) return room;
    float natural = PreferredSize(child).x;
    // A child with no natural width would vanish, so it takes the whole room if that is known.
    return natural > 0 || room == UNBOUNDED ? std::min(natural, room) : room;
}

std::vector<Stack::Item> Stack::SizeItems(Vec2 room) const {
    std::vector<Item> items;
    for (GameObject* child : Items()) {
        if (_isRow) {
            items.push_back({child, PreferredSize(*child).x, 0});
        } else {
            float width = WidthInColumn(*child, room.x);
            items.push_back({child, PreferredSize(*child, width).y, width});
        }
    }
    ShareLength(items, _isRow ? room.x : room.y);
    if (!_isRow) return items;

    for (Item& item : items) {
        // A row's heights wait until ShareLength has fixed the widths, since a narrowed child may
        // need to be taller.
        item.breadth = PreferredSize(*item.object, item.length).y;
        if (item.object->Hints().height || room.y == UNBOUNDED) continue;
        bool stretches = _align == LayoutAlign::Stretch || item.breadth <= 0;
        item.breadth = stretches ? room.y : std::min(item.breadth, room.y);
    }
    return items;
}

void Stack::ShareLength(std::vector<Item>& items, float room) const {
    if (room == UNBOUNDED) return;
    // In a row a child without a fixed width can be narrowed. In a column its content must also
    // say that it can shrink.
    auto canShrink = [&](const GameObject& child) {
        if (_isRow) return !child.Hints().width;
        ILayoutContent* content = child.GetComponent<ILayoutContent>();
        return !child.Hints().height && content && content->CanShrink();
    };
    float totalFlex = 0, shrinkable = 0;
    for (Item& item : items) {
        const LayoutHints& hints = item.object->Hints();
        totalFlex += hints.flex;
        // A flexible child starts from its fixed size or from zero, not from its content, so the
        // content doesn't affect its share.
        if (hints.flex > 0) item.length = (_isRow ? hints.width : hints.height).value_or(0);
        if (canShrink(*item.object)) shrinkable += item.length;
    }

    float spare = room - TotalLength(items);
    for (Item& item : items) {
        if (spare > 0 && totalFlex > 0) {
            // With room 300, no gap, one fixed child of 100 and two others with flex 1 and 3, the
            // spare 200 splits into 50 and 150.
            item.length += spare * item.object->Hints().flex / totalFlex;
        } else if (spare < 0 && shrinkable > 0 && canShrink(*item.object)) {
            // All shrinkable children scale by one factor: lengths 80 fixed and 40 shrinkable in a
            // room of 100 give 1 - 20 / 40, so the 40 becomes 20. At zero they stop, and the stack
            // may still overflow.
            item.length *= std::max(0.f, 1 + spare / shrinkable);
        }
    }
}

Vec2 Stack::Measure(float width) {
    std::vector<Item> items = SizeItems({std::max(0.f, width - PaddingSize().x), UNBOUNDED});
    float length = TotalLength(items), breadth = 0;
    for (const Item& item : items) breadth = std::max(breadth, item.breadth);
    return (_isRow ? Vec2{length, breadth} : Vec2{breadth, length}) + PaddingSize();
}

void Stack::Arrange() {
    Vec2 room = InnerSize();
    std::vector<Item> items = SizeItems(room);
    float spare = std::max(0.f, (_isRow ? room.x : room.y) - TotalLength(items));
    float count = static_cast<float>(items.size());
    float along = spare * ShareBefore(_justify), gap = _gap;
    if (_justify == LayoutAlign::SpaceBetween) {
        along = 0;
        gap += spare / std::max(count - 1, 1.f);
    } else if (_justify == LayoutAlign::SpaceEvenly) {
        // The spare room splits into one part more than there are children: 60 with 2 children
        // puts 20 before, between and after them, on top of the normal gap.
        along = spare / (count + 1);
        gap += along;
    }

    auto orient = [&](float main, float cross) { return _isRow ? Vec2{main, cross} : Vec2{cross, main}; };
    for (const Item& item : items) {
        float across = ((_isRow ? room.y : room.x) - item.breadth) * ShareBefore(_align);
        Place(*item.object, orient(along, across), orient(item.length, item.breadth));
        along += item.length + gap;
    }
}

} // namespace zt
