#pragma once

#include "engine/Prelude.h"
#include "game/hud/animation/ISlideable.h"

namespace zt {

// Slides a rectangle between the anchored positions (0, 0) and `_offset`.
class SlideRectTransform : public Component, public ISlideable {
public:
    void Describe(Fields& fields) override { FIELDS(_rect, _offset); }

    Tween SlideInAsync(float overSec) override;
    Tween SlideOutAsync(float overSec) override { return SlideOutAsync(_offset, overSec); }
    Tween SlideOutAsync(Vec2 endPos, float overSec) { return SlideTo(endPos, overSec); }

private:
    GameObject& Target() const { return _rect ? *_rect : GetObject(); }
    Tween SlideTo(Vec2 position, float overSec);

    // By default its own object.
    Ref<GameObject> _rect;
    Vec2 _offset;
    Tween _slide;
};

} // namespace zt
