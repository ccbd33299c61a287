#pragma once

#include "base/Enum.h"
#include "engine/render/Drawable.h"
#include "engine/ui/CanvasState.h"

namespace zt {

ZT_ENUM(CanvasSpace, Overlay, World);

// Draws the graphics at and below its object, parents first. Disabled, it hides them all at no cost, and their
// components keep running.
class Canvas : public Drawable {
public:
    void Describe(Fields& fields) override;

    Canvas() { sortingLayer = SortingLayer::UI; }

    // The nearest canvas at or above the object, enabled or not.
    static Canvas* Of(const GameObject& object);
    // Whether the object is active and every canvas above it enabled.
    static bool Shows(const GameObject& object);

    // A nested canvas is in the space of the outermost one.
    bool IsOverlay() const override;
    // A nested canvas is drawn in its place in the tree, unless it has an order or overrides the sorting.
    bool SortsItself() const;
    void SetOverrideSorting(bool overrides) { _overrideSorting = overrides; }
    // From the world coordinates of its objects. For an overlay they are screen coordinates already.
    Affine WorldToScreen() const;
    // What the objects above hand down to this one.
    CanvasState InheritedState() const;

    void Draw(Painter& painter) override;

protected:
    void Awake() override;
    void OnEnable() override;

private:
    Canvas* Outer() const;

    CanvasSpace _space = CanvasSpace::Overlay;
    bool _overrideSorting = false;
};

// Keeps its object on the part of the screen that nothing cuts into.
class SafeArea : public Component {
protected:
    void Awake() override;
};

// Fades a subtree, or makes it deaf or transparent to taps.
class CanvasGroup : public Component, public ICanvasModifier {
public:
    void Describe(Fields& fields) override;

    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha) { _alpha = alpha; }
    bool IsInteractable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }
    bool BlocksRaycasts() const { return _blocksRaycasts; }
    void SetBlocksRaycasts(bool blocks) { _blocksRaycasts = blocks; }

    void Modify(CanvasState& state) const override;

private:
    float _alpha = 1;
    bool _interactable = true;
    bool _blocksRaycasts = true;
};

// Clips its object's children, and taps on them, to its rectangle.
class Mask : public Component, public ICanvasModifier {
public:
    bool ClipsChildren() const override { return true; }
};

} // namespace zt
