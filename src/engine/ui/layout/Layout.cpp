/*
 * Runs the layout pass over the scene tree and measures objects for it. Update goes from the top
 * down: a layout sizes its own object, then gives its children slots, and only then are the
 * children visited, so each level starts from a settled size. The sizes a layout asks for come
 * from PreferredSize, which goes down into content and children and keeps its answers in the
 * object's LayoutCache. UpdateLayouts and ForceLayout both start at the scene root.
 */
#include "engine/ui/layout/Layout.h"

#include <algorithm>

#include "engine/assets/Fields.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasWalk.h"

namespace zt {

namespace {

bool TakesPart(const GameObject& object) {
    return object.IsActiveSelf() && !object.IsDoomed() && !object.Hints().ignoreLayout;
}

Vec2 Larger(Vec2 a, Vec2 b) { return {std::max(a.x, b.x), std::max(a.y, b.y)}; }

// An object with no content of its own is as large as its children need, insets included.
Vec2 MeasureChildren(const GameObject& object, float width) {
    Vec2 size;
    for (const auto& child : object.RawChildren()) {
        if (!TakesPart(*child)) continue;
        // A child whose anchors span its parent on an axis follows the parent's size there, so a
        // negative size delta is a margin that has to be added back. With a size delta of -20 the
        // insets are 20: the child is measured at width - 20 and counts 20 more. On other axes the
        // insets are zero.
        Vec2 span = child->AnchorMax() - child->AnchorMin();
        Vec2 insets = -child->SizeDelta() * Vec2{span.x == 1 ? 1.f : 0.f, span.y == 1 ? 1.f : 0.f};
        size = Larger(size, PreferredSize(*child, span.x == 1 ? width - insets.x : UNBOUNDED) + insets);
    }
    return size;
}

Vec2 MeasureContent(const GameObject& object, float width) {
    Vec2 size;
    ForEachEnabled<ILayoutContent>(object,
                                   [&](ILayoutContent& content) { size = Larger(size, content.Measure(width)); });
    // A layout that measures zero has already counted its children, so they are not measured a
    // second time.
    return size != Vec2{} || object.GetComponent<Layout>() ? size : MeasureChildren(object, width);
}

void Update(GameObject& object, const GameObject* forced) {
    LayoutCache& cache = object.GetLayoutCache();
    bool leadsToForced = forced && forced->IsWithin(&object);
    if (!leadsToForced) {
        // Returning here skips the whole subtree, so outside a forced path a changed descendant is
        // reached only if this object is dirty or resized as well.
        if (!object.IsActiveSelf() || (!object.IsLayoutDirty() && cache.arrangedSize == object.Size())) return;
        Canvas* canvas = object.GetComponent<Canvas>();
        if (canvas && !canvas->IsEnabled()) return;
    }
    ForEachEnabled<Layout>(object, [](Layout& layout) {
        layout.FitContent();
        layout.Arrange();
    });
    for (const auto& child : object.RawChildren()) Update(*child, leadsToForced ? forced : nullptr);
    // Read after the layouts have run, because FitContent may have resized the object; the earlier
    // size would make the next pass lay it out again.
    cache.arrangedSize = object.Size();
    object.ClearLayoutDirty();
}

} // namespace

void Layout::Describe(Fields& fields) {
    fields.Add("padding", _padding);
    fields.Add("fit", _fit);
}

void Layout::SetPadding(Edges padding) {
    _padding = padding;
    GetObject().MarkLayoutDirty();
}

void Layout::FitContent() {
    GameObject& object = GetObject();
    if (_fit == LayoutFit::None || object.HasLayoutSlot()) return;
    Vec2 min = object.AnchorMin(), max = object.AnchorMax(), sizeDelta = object.SizeDelta();
    auto fit = [&](float Vec2::* axis, float size) {
        // Both anchors collapse to the point under the pivot, so that the size delta alone gives
        // the size. Anchors 0 and 1 with a pivot of 0.5 both become 0.5.
        min.*axis = max.*axis = min.*axis + (max.*axis - min.*axis) * (object.Pivot().*axis);
        sizeDelta.*axis = size;
    };
    float width = _fit == LayoutFit::Height ? object.Size().x : Measure(UNBOUNDED).x;
    if (_fit != LayoutFit::Height) fit(&Vec2::x, width);
    // Height comes after width because content may need more height when it is narrower.
    if (_fit != LayoutFit::Width && !object.Hints().height) fit(&Vec2::y, Measure(width).y);
    object.SetAnchors(min, max);
    object.SetSizeDelta(sizeDelta);
}

std::vector<GameObject*> Layout::Items() const {
    std::vector<GameObject*> items;
    for (const auto& child : GetObject().RawChildren()) {
        if (TakesPart(*child)) items.push_back(child.get());
    }
    return items;
}

Vec2 Layout::InnerSize() const { return Larger(GetObject().Size() - PaddingSize(), {}); }

void Layout::Place(GameObject& child, Vec2 corner, Vec2 size) const {
    // Slots count upwards from the bottom while the corner counts downwards. In a parent 100 high
    // with 10 of top padding, a corner at 5 puts the child's top at 85, and a child 20 high gets y
    // = 65.
    float top = GetObject().Size().y - _padding.top - corner.y;
    child.SetLayoutSlot(Rect{_padding.left + corner.x, top - size.y, size.x, size.y});
}

float Layout::ShareBefore(LayoutAlign align) {
    using enum LayoutAlign;
    if (align == Start || align == Left || align == Top) return 0;
    return align == End || align == Right || align == Bottom ? 1 : 0.5f;
}

Vec2 PreferredSize(GameObject& object, float width) {
    const LayoutHints& hints = object.Hints();
    if (hints.width && hints.height) return {*hints.width, *hints.height};
    if (width == UNBOUNDED) width = hints.width.value_or(UNBOUNDED);

    LayoutCache& cache = object.GetLayoutCache();
    LayoutCache::Measurement& known = width == UNBOUNDED ? cache.natural : cache.bounded;
    // Only the latest bounded width is remembered, so a different one measures again. The hints
    // are applied afterwards and don't enter the cache.
    if (known.width != width) known = {width, MeasureContent(object, width)};
    return {hints.width.value_or(known.size.x), hints.height.value_or(known.size.y)};
}

void UpdateLayouts() { Update(Scenes::Root(), nullptr); }

void ForceLayout(GameObject& object) { Update(Scenes::Root(), &object); }

} // namespace zt
