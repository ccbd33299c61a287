/*
 * Shows the active location's cash and serves as the target for collected money. It listens to one
 * location at a time, moving its subscription when the active one changes.
 */
#include "game/city/ui/MoneyField.h"

#include "engine/tween/AnimationSequencer.h"
#include "game/core/RewardType.h"
#include "game/economy/Location.h"
#include "game/economy/LocationsManager.h"
#include "game/hud/ResourceCollectorManager.h"

namespace zt {

void MoneyField::Describe(Fields& fields) { FIELDS(m_moneyLabel, m_increaseAnimation, _collectPoint); }

void MoneyField::Start() {
    Ref<LocationsManager> locations = LocationsManager::Instance();
    locations->ActiveLocationChanged.Subscribe(this, &MoneyField::OnActiveLocationChanged);
    // A location may be active before this starts, and its change event would then have been
    // missed.
    if (locations->ActiveLocation) OnActiveLocationChanged(locations->ActiveLocation);
    ResourceCollectorManager::Instance()->SetResourceTarget(RewardType::Money, this);
    ResourceCollectorManager::Instance()->SetResourceTarget(ZTResourceTypes::Cash, this);
}

void MoneyField::OnActiveLocationChanged(Location* location) {
    if (_location) _location->MoneyChanged.Unsubscribe(this);
    _location = location;
    location->MoneyChanged.Subscribe(this, &MoneyField::OnMoneyChanged);
    // Without the animation, since arriving in another town is not a gain.
    ShowMoney();
}

void MoneyField::OnMoneyChanged() {
    ShowMoney();
    m_increaseAnimation->Play();
}

// Plays the animation alone; the amount is updated through MoneyChanged.
void MoneyField::OnResourceCollection() { m_increaseAnimation->Play(); }

void MoneyField::ShowMoney() { m_moneyLabel->SetText(_location->GetCurrentMoney().ToString()); }

} // namespace zt
