#pragma once

#include "engine/Prelude.h"

namespace zt {

// A slider whose whole numbers round up, so that touching any part of a star gives that star.
class ZTRatingSlider : public Slider {
public:
    void Describe(Fields& fields) override;

    void Set(float input, bool sendCallback);
    void OnDrag(const PointerEvent& event) override;

private:
    // In place of the base's, which rounds to the nearest.
    bool m_WholeNumbers = true;
};

} // namespace zt
