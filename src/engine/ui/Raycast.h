#pragma once

#include <string>
#include <vector>

#include "base/Geometry.h"

namespace zt {

class GameObject;
class Canvas;
class Graphic;
class Label;

// The topmost raycast target at a screen point, or none: overlays first, then world canvases.
GameObject* RaycastInterface(Vec2 screenPoint);
inline bool IsOverInterface(Vec2 screenPoint) { return RaycastInterface(screenPoint) != nullptr; }
// The object that a press on this one goes to, or none.
GameObject* PointerHandlerOf(GameObject* object);

// From the local coordinates of an object, on a canvas or in the world.
Affine LocalToScreen(const GameObject& object);
// The upright box around an object's rectangle, unclipped.
Rect ScreenRectOf(const GameObject& object);

// The rest is for tools and tests. Lists run back to front, and rectangles are cut to what shows.

struct VisibleLabel {
    Label* label;
    std::string text;
    Rect screenRect;
};
// Labels with text that are not hidden, faded out or clipped away. Something may be drawn over them.
std::vector<VisibleLabel> VisibleLabels();

struct TappableObject {
    GameObject* object;
    Rect screenRect;
    bool interactable;
};
// Pointer handlers that a press in their middle would reach.
std::vector<TappableObject> TappableObjects();

struct DrawnGraphic {
    Graphic* graphic;
    // What shows of it, cut by the masks above it, and all of it.
    Rect shown;
    Rect whole;
    // Its own, faded by the groups above it.
    float alpha;
    // The innermost object above it that clips it, or none.
    GameObject* mask;
    // The canvas that draws it, which sorts itself among the others.
    const Canvas* canvas;
    bool isInWorld;
};
// The graphics that draw something, back to front, also those that masks cut away whole. A label stands for the box of
// its lines, a picture for the part of its rectangle that the picture fills.
std::vector<DrawnGraphic> DrawnGraphics();

// Moves every scroll view above the object just far enough to show it.
void ScrollIntoView(const GameObject& object);

} // namespace zt
