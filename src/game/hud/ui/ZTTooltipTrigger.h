#pragma once

#include "engine/Prelude.h"

namespace zt {

// Shows a tooltip when its object is tapped.
class ZTTooltipTrigger : public Component, public IPointerHandler {
public:
    void Describe(Fields& fields) override { FIELDS(_text, _associatedTransform, _offset); }

    void OnPointerClick(const PointerEvent&) override;

private:
    std::string _text;
    // By default its own object.
    Ref<GameObject> _associatedTransform;
    Vec2 _offset;
};

} // namespace zt
