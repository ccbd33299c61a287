#pragma once

#include "engine/Prelude.h"
#include "engine/tween/Tween.h"

namespace zt {

class PowerPlant;

// Where the boards of the plant's floors, with their prices, stand on the screen while the plant is in view.
std::vector<Rect> TurbineBoardsOnScreen();
// Where the buttons of the world stand on the screen while the plant is in view: the boards, and the zones' upgrades.
std::vector<Rect> WorldButtonsOnScreen();

// A piece of the HUD that steps off the screen's edge while a button of the world, or what the plant gives to read,
// passes under it, and comes back once none does, so that it never stands over a price that a player reads before
// buying. The floors are taller than the screen and the town lies above them, so no place of the HUD keeps clear of
// them at every height of the plant's camera. What shows of the piece is judged, so that a drawer judges only as wide
// as it stands open. A milestone's badge alone is judged: a button of the world where its goal slides open shuts the
// goal instead, so that the badge stays at rest over a town whose zones' upgrades stand in its row.
class WorldClearance : public Component {
public:
    void Describe(Fields& fields) override { FIELDS(_offset, _clearOf, _shutsItsGoal); }

private:
    void Start() override;
    void LateUpdate() override;
    void StepTo(bool aside);

    std::vector<Rect> Avoided();
    bool Meets(const std::vector<Rect>& avoided, const Rect& shown) const;

    // Where the piece stands aside, from its own place.
    Vec2 _offset{200, 0};
    // Names of the plant's other parts on a canvas that the player reads, such as its sign, separated by spaces.
    std::string _clearOf;
    bool _shutsItsGoal = false;
    Ref<PowerPlant> _plantOf;
    std::vector<Ref<GameObject>> _parts;
    Vec2 _home;
    bool _isAside = false;
    Tween _step;
};

} // namespace zt
