#pragma once

#include "engine/Prelude.h"

namespace zt {

class MilestonePrototype;

struct MilestoneProgressData {
    bool IsComplete() const { return Progress >= 1; }

    float Progress = 0;
    std::string CurrentAmountString;
    std::string GoalAmountString;
};

// What each kind of milestone goal measures, and how it reads.
namespace MilestoneGoals {

MilestoneProgressData Measure(const MilestonePrototype& milestone);
std::string Text(const MilestonePrototype& milestone, bool includeSpriteIcons);

} // namespace MilestoneGoals

} // namespace zt
