#pragma once

#include <limits>
#include <vector>

#include "base/Enum.h"
#include "base/Geometry.h"
#include "engine/scene/Component.h"

namespace zt {

inline constexpr float UNBOUNDED = std::numeric_limits<float>::infinity();

// A component that has a natural size.
class ILayoutContent {
public:
    virtual ~ILayoutContent() = default;
    // The size it wants when it is that wide, which may be UNBOUNDED.
    virtual Vec2 Measure(float width) = 0;
    // Whether it copes with less height than it wants.
    virtual bool CanShrink() const { return false; }
};

// Left and Top are other words for Start, Right and Bottom for End. The spacings only apply along a row or column.
ZT_ENUM(LayoutAlign, Stretch, Start, Center, End, Left, Right, Top, Bottom, SpaceBetween, SpaceEvenly);
ZT_ENUM(LayoutFit, None, Width, Height, Both);

// Places its object's children. A child's anchored position stays free, as an offset from its place.
class Layout : public Component, public ILayoutContent {
public:
    void Describe(Fields& fields) override;

    void SetPadding(Edges padding);
    // Sizes the object to its content on the axes it was asked to, unless another layout sizes it.
    void FitContent();
    virtual void Arrange() = 0;

protected:
    // Active children that don't ask to be ignored.
    std::vector<GameObject*> Items() const;
    Vec2 PaddingSize() const { return {_padding.left + _padding.right, _padding.top + _padding.bottom}; }
    // The room inside the padding.
    Vec2 InnerSize() const;
    // `corner` is the child's top left, measured right and down from the top left inside the padding.
    void Place(GameObject& child, Vec2 corner, Vec2 size) const;
    // How much of the spare room goes before an item.
    static float ShareBefore(LayoutAlign align);

private:
    Edges _padding;
    LayoutFit _fit = LayoutFit::None;
};

// The object's own size, or else its content's. `width` is how wide it is going to be, if that is known.
Vec2 PreferredSize(GameObject& object, float width = UNBOUNDED);
// Lays out whatever has changed on shown canvases. The engine calls it before drawing.
void UpdateLayouts();
// The same at once, for code that needs sizes now. The canvases above the object may be disabled.
void ForceLayout(GameObject& object);

} // namespace zt
