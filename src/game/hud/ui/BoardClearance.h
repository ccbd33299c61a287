#pragma once

#include "engine/Prelude.h"
#include "engine/tween/Tween.h"

namespace zt {

// Where the boards of the plant's floors, with their prices, stand on the screen while the plant is in view.
std::vector<Rect> TurbineBoardsOnScreen();

// A column of the HUD that steps off the screen's edge while the board of a floor passes under it, and comes back once
// none does, so that it never stands over the prices a player reads before buying. The floors are taller than the
// screen, so no place of the column keeps clear of them at every height of the plant's camera.
class BoardClearance : public Component {
public:
    void Describe(Fields& fields) override { FIELDS(_offset); }

private:
    void Start() override;
    void LateUpdate() override;
    void StepTo(bool aside);

    // Where the column stands aside, from its own place.
    Vec2 _offset{200, 0};
    Vec2 _home;
    bool _isAside = false;
    Tween _step;
};

} // namespace zt
