#pragma once

#include <optional>
#include <string>

#include "base/Geometry.h"

namespace zt {

class Fields;
class Transform;

// The attributes by which a template places an object. An axis that is given no size stretches over the parent.
struct Placement {
    void Describe(Fields& fields);
    void ApplyTo(Transform& transform) const;

    std::string anchor = "center";
    std::optional<Vec2> anchorMin, anchorMax, pivot, size;
    std::optional<float> x, y, width, height;
    Vec2 pos;
    Edges inset;
    Vec2 scale{1, 1};
    float rotation = 0;
    float flex = 0;
    bool ignoreLayout = false;
};

} // namespace zt
