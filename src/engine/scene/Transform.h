#pragma once

#include <optional>

#include "base/Geometry.h"

namespace zt {

// What a row, column or grid should know about one of its children.
struct LayoutHints {
    std::optional<float> width;
    std::optional<float> height;
    // Its share of the room that is left over.
    float flex = 0;
    bool ignoreLayout = false;
};

// What the layout pass remembers about an object until it is marked dirty.
struct LayoutCache {
    struct Measurement {
        std::optional<float> width;
        Vec2 size;
    };
    Measurement natural, bounded;
    Vec2 arrangedSize;
};

// Where an object is. In the world that is a position, a rotation and a scale; on a canvas it is also a rectangle that
// hangs between two anchors, given as fractions of the parent's rectangle. The local origin is the pivot.
class Transform {
public:
    // In the world, or on the screen for an object of an overlay canvas.
    Vec2 Position() const { return LocalToWorld().offset; }
    void SetPosition(Vec2 position);
    // From the parent's pivot.
    Vec2 LocalPosition() const { return AnchorPoint() + _anchoredPosition; }
    void SetLocalPosition(Vec2 position) { SetAnchoredPosition(position - AnchorPoint()); }
    // From the anchors.
    Vec2 AnchoredPosition() const { return _anchoredPosition; }
    void SetAnchoredPosition(Vec2 position);

    // Degrees anticlockwise, relative to the parent.
    float Rotation() const { return _rotation; }
    void SetRotation(float degrees);
    Vec2 Scale() const { return _scale; }
    void SetScale(Vec2 scale);
    void SetScale(float scale) { SetScale({scale, scale}); }

    Vec2 AnchorMin() const { return _anchorMin; }
    Vec2 AnchorMax() const { return _anchorMax; }
    void SetAnchors(Vec2 min, Vec2 max);
    Vec2 Pivot() const { return _pivot; }
    void SetPivot(Vec2 pivot);
    // How much larger the rectangle is than the span of its anchors.
    Vec2 SizeDelta() const { return _sizeDelta; }
    void SetSizeDelta(Vec2 sizeDelta);
    Vec2 Size() const;
    // These give the object a size of its own, inside a layout too.
    void SetSize(Vec2 size);
    void SetWidth(float width);
    void SetHeight(float height);

    Rect LocalRect() const { return {-_pivot.x * Size().x, -_pivot.y * Size().y, Size().x, Size().y}; }
    Rect WorldRect() const { return LocalToWorld().Bounds(LocalRect()); }
    const Affine& LocalToWorld() const;
    Vec2 TransformPoint(Vec2 local) const { return LocalToWorld().Apply(local); }
    Vec2 InverseTransformPoint(Vec2 world) const { return LocalToWorld().Inverse().Apply(world); }

    const LayoutHints& Hints() const { return _hints; }
    void SetHints(const LayoutHints& hints);
    // Marks this object and all above it. Changes of size, children and active flags do so by themselves.
    void MarkLayoutDirty();
    bool IsLayoutDirty() const { return _layoutDirty; }
    void ClearLayoutDirty() { _layoutDirty = false; }
    LayoutCache& GetLayoutCache() { return _layoutCache; }
    // The place that the parent's layout gives it, from the parent's lower left corner. It stands in for the anchors.
    void SetLayoutSlot(std::optional<Rect> slot);
    bool HasLayoutSlot() const { return _layoutSlot.has_value(); }

protected:
    ~Transform() = default;
    void Invalidate();
    virtual void InvalidateChildren() = 0;

    Transform* _parentTransform = nullptr;

private:
    Vec2 AnchorPoint() const;
    Vec2 AnchorSpan() const;
    void Reshape(Vec2& member, Vec2 value);
    void Refresh() const;

    Vec2 _anchoredPosition;
    Vec2 _scale{1, 1};
    Vec2 _anchorMin{0.5f, 0.5f};
    Vec2 _anchorMax{0.5f, 0.5f};
    Vec2 _pivot{0.5f, 0.5f};
    Vec2 _sizeDelta;
    float _rotation = 0;
    LayoutHints _hints;
    LayoutCache _layoutCache;
    std::optional<Rect> _layoutSlot;
    bool _layoutDirty = true;

    // A stale object has only stale descendants.
    mutable bool _stale = true;
    mutable Vec2 _size;
    mutable Affine _localToWorld;
};

} // namespace zt
