#pragma once

#include "engine/Prelude.h"

namespace zt {

class DragCamera;
struct Pointer;

// While enabled, reports the finished swipes of the fingers that its drag camera follows.
class SwipeDetector : public Component {
public:
    void Describe(Fields& fields) override;

    // With the finger's movement in world units.
    Event<Vec2> Swiped;

private:
    void Awake() override;
    void OnSwiped(const Pointer& pointer);

    Ref<DragCamera> _dragCamera;
};

} // namespace zt
