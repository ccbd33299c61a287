#pragma once

#include "engine/Prelude.h"

namespace zt {

class MilestonePrototype;

// A milestone that a location on the world map requires, as it stood when the row was filled.
class OverworldMilestoneListItem : public Component {
public:
    void Describe(Fields& fields) override;

    void Initialize(const MilestonePrototype* milestone);
    static std::string GetGoalText(const MilestonePrototype* milestone);

private:
    Ref<Label> _locationLabel;
    Ref<Label> _goalLabel;
    Ref<Label> _progressLabel;
    Ref<Image> _goalIcon;
    Ref<Slider> _progessBarFill;
    Ref<GameObject> _checkmark;
};

} // namespace zt
