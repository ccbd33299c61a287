/*
 * Refreshes the label of an event location on each game tick, and hides itself when the active
 * location is no event or there is none.
 */
#include "game/world/ui/EventTimerWidget.h"

#include "game/core/CalcUtils.h"
#include "game/core/GameClock.h"
#include "game/economy/GameManager.h"
#include "game/economy/LocationsManager.h"
#include "game/economy/config/LocationAsset.h"

namespace zt {

void EventTimerWidget::Describe(Fields& fields) { FIELDS(_textLabel); }

void EventTimerWidget::Start() {
    GameManager::Instance()->GameClock->GameTickPassed.Subscribe(this, &EventTimerWidget::OnGameTick);
    // Sets the right state at once, without waiting for the first tick.
    OnGameTick();
}

void EventTimerWidget::OnGameTick() {
    Ref<LocationAsset> location = LocationsManager::Instance()->GetActiveLocationAsset();
    bool isEvent = location && location->IsEvent;
    // The same handler shows the widget again, so its subscription has to last while it is hidden.
    SetActive(isEvent);
    if (!isEvent) return;
    EventLocationAvailabilityData data = LocationsManager::Instance()->GetEventLocationData(location);
    std::string left = CalcUtils::FormatTime(data.PlayTimeLeft);
    // A cap of 0 or less means no limit, and only the time is shown. With a cap of 3 and one
    // start, the first line reads 1/3 event plays.
    _textLabel->SetText(location->PlayCap <= 0
                            ? Format("{0} left", left)
                            : Format("{0}/{1} event plays<br>{2} left", data.TimesStarted, location->PlayCap, left));
}

} // namespace zt
