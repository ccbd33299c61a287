/*
 * Shows how many consumers the active town has against its unlocked plots. Its subscription moves
 * from one town's manager to the next as the location changes, and a zone unlock refreshes it too.
 */
#include "game/city/ui/ConsumersField.h"

#include "engine/tween/AnimationSequencer.h"
#include "game/city/BuildingZone.h"
#include "game/city/ConsumerManager.h"
#include "game/city/TownMap.h"
#include "game/economy/Location.h"
#include "game/economy/LocationsManager.h"
#include "game/plant/PowerPlant.h"

namespace zt {

void ConsumersField::Describe(Fields& fields) { FIELDS(m_consumersLabel, m_increaseAnimation); }

void ConsumersField::Start() {
    LocationsManager::Instance()->ActiveLocationChanged.Subscribe(this, &ConsumersField::OnActiveLocationChanged);
    // May fire before a town is bound, which is why Refresh tests for a manager.
    BuildingZone::ZoneUnlocked.Subscribe(this, &ConsumersField::Refresh);
}

void ConsumersField::OnActiveLocationChanged(Location* location) {
    // Otherwise the town left behind would go on refreshing this label.
    if (_consumerManager) _consumerManager->ConsumersChanged.Unsubscribe(this);
    _consumerManager = location->PowerPlant->ConsumerManager;
    _consumerManager->ConsumersChanged.Subscribe(this, &ConsumersField::Refresh);
    Refresh();
}

void ConsumersField::Refresh() {
    if (!_consumerManager) return;
    m_consumersLabel->SetText(Format("{0}/{1}", _consumerManager->GetConsumers().size(),
                                     _consumerManager->TownMap->GetUnlockedContainersCount()));
    m_increaseAnimation->Play();
}

} // namespace zt
