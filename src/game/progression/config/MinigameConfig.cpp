/*
 * Names the stored fields of a minigame and its stages, and answers whether a minigame is complete
 * from its MinigameProgress instead of the asset's own InitIsCompleted.
 */
#include "game/progression/config/MinigameConfig.h"

#include "game/progression/MinigameProgress.h"

namespace zt {

void MinigameStage::Describe(Fields& fields) {
    FIELDS(StageStarted, StageCompleted, StageFailed, Name, Goals, InitIsActive, InitIsCompleted);
}

void MinigameConfig::Describe(Fields& fields) {
    FIELDS(Name, m_primaryGoals, m_subGoals, InitIsActive, InitIsCompleted, m_stages);
}

bool MinigameConfig::RuntimeIsCompleted() const { return MinigameProgress::Of(*this).IsCompleted(); }

} // namespace zt
