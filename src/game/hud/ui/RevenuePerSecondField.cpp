/*
 * Shows the active location's revenue per second with its sign, and plays an animation when it
 * rises. A change of location moves the subscription to the new one and writes the label at once.
 * A change of revenue compares the new text with the label first and writes it through a routine
 * that waits for the next frame.
 */
#include "game/hud/ui/RevenuePerSecondField.h"

#include "engine/tween/AnimationSequencer.h"
#include "game/economy/Location.h"
#include "game/economy/LocationsManager.h"
#include "game/economy/TickRate.h"
#include "game/hud/animation/AnimationUtils.h"

namespace zt {

void RevenuePerSecondField::Describe(Fields& fields) { FIELDS(m_revenuePerSecondLabel, m_increaseAnimation); }

std::string RevenuePerSecondField::GetText(BigDouble revenueRate) {
    if (revenueRate > 0) return Format("+{0}/s", revenueRate * TICKS_PER_SECOND);
    // The sign is part of the format, so the rate is negated to keep a second minus out of the
    // text.
    if (revenueRate < 0) return Format("-{0}/s", -revenueRate * TICKS_PER_SECOND);
    return "0/s";
}

void RevenuePerSecondField::Start() {
    LocationsManager::Instance()->ActiveLocationChanged.Subscribe(this,
                                                                  &RevenuePerSecondField::OnActiveLocationChanged);
}

void RevenuePerSecondField::OnActiveLocationChanged(Location* location) {
    if (_activeArea) _activeArea->RevenuePerTickChanged.Unsubscribe(this);
    _activeArea = location;
    location->RevenuePerTickChanged.Subscribe(this, &RevenuePerSecondField::OnRevenuePerTickChanged);
    m_revenuePerSecondLabel->SetText(GetText(location->RevenuePerTick));
}

void RevenuePerSecondField::OnRevenuePerTickChanged(const VariableChangedEventArgs<BigDouble>& change) {
    std::string text = GetText(change.NewValue);
    // Comparing the texts too keeps a rise that is too small to change the label from playing the
    // animation.
    if (text != m_revenuePerSecondLabel->Text() && change.NewValue > change.PreviousValue) m_increaseAnimation->Play();
    StartRoutine(AnimationUtils::WaitAndDo(NextFrame(), [this, text] { m_revenuePerSecondLabel->SetText(text); }));
}

} // namespace zt
