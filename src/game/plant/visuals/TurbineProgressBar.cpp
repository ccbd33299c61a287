/*
 * Shows on a slider and a label how far a turbine's rank has come between two rank upgrades. It
 * draws once at the start, then again on each rank change.
 */
#include "game/plant/visuals/TurbineProgressBar.h"

#include "game/hud/animation/AnimationUtils.h"
#include "game/plant/PowerSourceElement.h"

namespace zt {

void TurbineProgressBar::Describe(Fields& fields) { FIELDS(m_slider, m_sliderFill, m_reaminingRanks, m_turbine); }

void TurbineProgressBar::Start() {
    m_turbine->Rank.Changed.Subscribe(this, &TurbineProgressBar::ShowProgress);
    ShowProgress();
}

void TurbineProgressBar::ShowProgress() {
    if (m_turbine->IsMaxLevel()) {
        m_reaminingRanks->SetText("MAX");
        m_slider->SetMaxValue(1);
        m_slider->SetValue(1);
        return;
    }
    // Counted from the last upgrade: with previous 10, next 25 and rank 14, the label reads 11 and
    // the slider stands at 4 of 15.
    int rank = m_turbine->Rank.Value();
    int previous = m_turbine->GetPreviousRankUpgrade();
    int next = m_turbine->GetNextRankUpgrade();
    m_reaminingRanks->SetText(std::to_string(next - rank));
    m_slider->SetMaxValue(static_cast<float>(next - previous));
    m_slider->SetValue(static_cast<float>(rank - previous));
    StartRoutine(AnimationUtils::LerpMaterial(m_sliderFill, "_Glow", 0, 0.5f, 0.2f, true));
}

} // namespace zt
