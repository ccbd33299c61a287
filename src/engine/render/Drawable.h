#pragma once

#include "base/Enum.h"
#include "engine/scene/Component.h"

namespace zt {

class Painter;

ZT_ENUM(SortingLayer, Sky, Background, Default, Foreground, Effects, UI);

// The base of everything visible; it is drawn while it is enabled and its object is active. The world is drawn
// through the main camera by layer, order and tree order; then the overlays, by order and tree order.
class Drawable : public Component {
public:
    void Describe(Fields& fields) override;

    virtual void Draw(Painter& painter) = 0;
    // An overlay's world coordinates are screen coordinates.
    virtual bool IsOverlay() const { return false; }

    SortingLayer sortingLayer = SortingLayer::Default;
    int order = 0;
};

// Sorts the world drawables at and below its object as one, by its own layer and order.
class SortingGroup : public Component {
public:
    void Describe(Fields& fields) override;

    SortingLayer sortingLayer = SortingLayer::Default;
    int order = 0;
};

// Every drawable that is shown, back to front. Hit-testing walks it backwards. It stays as it is until the next call
// after the tree changes.
const std::vector<Drawable*>& DrawablesInOrder();

} // namespace zt
