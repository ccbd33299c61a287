/*
 * Lists the fields of goals, mission triggers and eras; a member left out of its list is not
 * described.
 */
#include "game/progression/config/Goal.h"

namespace zt {

void Goal::Describe(Fields& fields) { FIELDS(Value, Period, GoalMetric, PlantUpgrade, GoalDescription, Reward); }

void MissionTriggers::Describe(Fields& fields) { FIELDS(triggerGoal); }

void EraSettings::Describe(Fields& fields) { FIELDS(StartingYear, EndingYear, Milestones, EraDescription); }

void Eras::Describe(Fields& fields) { FIELDS(ErasSettings); }

} // namespace zt
