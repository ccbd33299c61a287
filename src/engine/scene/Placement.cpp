/*
 * Translates what a template says about place, such as an anchor name, a size and insets, into the
 * anchors, pivot, size delta and offset that a Transform takes. The two axes are worked out
 * separately by the same formula.
 */
#include "engine/scene/Placement.h"

#include "base/Error.h"
#include "base/Strings.h"
#include "engine/assets/Fields.h"
#include "engine/scene/Transform.h"

namespace zt {
namespace {

// "top-left" gives (0, 1), and an axis that no word names keeps 0.5.
Vec2 ParseAnchor(const std::string& name) {
    Vec2 point{0.5f, 0.5f};
    for (std::string_view side : Split(name, "- ")) {
        if (side == "left" || side == "right") {
            point.x = side == "right";
        } else if (side == "bottom" || side == "top") {
            point.y = side == "top";
        } else if (side != "center") {
            throw Error("anchor: unknown value \"" + name + "\"");
        }
    }
    return point;
}

struct Axis {
    float min, max, offset, sizeDelta;
};

// `low` and `high` are the insets from the axis's two ends.
Axis PlaceAxis(float anchor, float pivot, std::optional<float> size, float low, float high) {
    // With insets 10 and 30, anchor 0 moves the object by 10, anchor 1 by -30, and anchor 0.5 by 5
    // - 15 = -10.
    if (size) return {anchor, anchor, low * (1 - anchor) - high * anchor, *size};
    // Insets 10 and 30 with pivot 0.5 give a size delta of -40 and an offset of -10: in a parent
    // of 100 the object spans 10 to 70, with its centre at 40.
    return {0, 1, low * (1 - pivot) - high * pivot, -(low + high)};
}

} // namespace

void Placement::Describe(Fields& fields) {
    FIELDS(anchor, anchorMin, anchorMax, pivot, size, x, y, width, height, pos, inset, scale, rotation, flex,
           ignoreLayout);
}

void Placement::ApplyTo(Transform& transform) const {
    LayoutHints hints = transform.Hints();
    // A width of its own wins over the one in size; with neither it stays empty, and PlaceAxis
    // stretches the axis.
    hints.width = width || !size ? width : size->x;
    hints.height = height || !size ? height : size->y;
    hints.flex = flex;
    hints.ignoreLayout = ignoreLayout;

    // Without a pivot the object hangs by its anchor point, so "top-right" holds its top right
    // corner.
    Vec2 point = ParseAnchor(anchor), origin = pivot.value_or(point);
    Axis across = PlaceAxis(point.x, origin.x, hints.width, inset.left, inset.right);
    Axis up = PlaceAxis(point.y, origin.y, hints.height, inset.bottom, inset.top);
    transform.SetHints(hints);
    transform.SetAnchors(anchorMin.value_or(Vec2{across.min, up.min}), anchorMax.value_or(Vec2{across.max, up.max}));
    transform.SetPivot(origin);
    transform.SetSizeDelta({across.sizeDelta, up.sizeDelta});
    transform.SetAnchoredPosition({x.value_or(pos.x) + across.offset, y.value_or(pos.y) + up.offset});
    transform.SetScale(scale);
    transform.SetRotation(rotation);
}

} // namespace zt
