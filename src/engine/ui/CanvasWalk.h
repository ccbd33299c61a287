#pragma once

#include "base/FastCast.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasState.h"

namespace zt {

class Canvas;

// For calls that add and remove no components.
template <class T, class F>
void ForEachEnabled(const GameObject& object, F call) {
    for (const auto& component : object.RawComponents()) {
        if (!component->IsEnabled()) continue;
        if (T* match = FastCast<T>(component.get())) call(*match);
    }
}

// Goes over what a canvas shows, back to front. Drawing and hit-testing share it, so they cannot disagree.
class CanvasWalk {
public:
    virtual ~CanvasWalk() = default;
    // Does nothing for a canvas that is hidden, or that an outer one draws.
    void Run(const Canvas& canvas);

private:
    // False skips the object's children.
    virtual bool Visit(GameObject& object, const CanvasState& state) = 0;
    virtual void PushClip(const GameObject& object, const CanvasState& state) = 0;
    virtual void PopClip() = 0;

    void Descend(GameObject& object, CanvasState state);
};

} // namespace zt
