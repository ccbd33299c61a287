#pragma once

#include "engine/tween/Tween.h"

namespace zt {

// A panel that slides into view and out of it. The slide runs whether or not the result is awaited.
class ISlideable {
public:
    virtual ~ISlideable() = default;

    virtual Tween SlideInAsync(float overSec) = 0;
    virtual Tween SlideOutAsync(float overSec) = 0;
};

} // namespace zt
