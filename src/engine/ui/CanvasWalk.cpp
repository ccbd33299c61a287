/*
 * Walks a canvas's tree depth first, each object before its children, and hands every child a copy
 * of the state its parent ended with.
 */
#include "engine/ui/CanvasWalk.h"

#include "engine/ui/Canvas.h"

namespace zt {

void CanvasWalk::Run(const Canvas& canvas) {
    if (canvas.SortsItself() && Canvas::Shows(canvas.GetObject())) Descend(canvas.GetObject(), canvas.InheritedState());
}

void CanvasWalk::Descend(GameObject& object, CanvasState state) {
    bool clips = false;
    ForEachEnabled<ICanvasModifier>(object, [&](ICanvasModifier& modifier) {
        modifier.Modify(state);
        clips |= modifier.ClipsChildren();
    });
    // The modifiers have run by now, so an object's own group affects its own visit, while its
    // clip covers only its children.
    if (!Visit(object, state)) return;

    if (clips) PushClip(object, state);
    for (const auto& child : object.RawChildren()) {
        if (!child->IsActiveSelf()) continue;
        Canvas* nested = child->GetComponent<Canvas>();
        if (!nested || (nested->IsEnabled() && !nested->SortsItself())) Descend(*child, state);
    }
    if (clips) PopClip();
}

} // namespace zt
