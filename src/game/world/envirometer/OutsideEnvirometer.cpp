/*
 * Waits for the active location, then keeps the background sprite equal to that of the service's
 * closest city state. A change of the score and a change of the state both lead to the same
 * repaint, and one direct call covers a state that was set before the subscriptions existed.
 */
#include "game/world/envirometer/OutsideEnvirometer.h"

#include "engine/render/SpriteRenderer.h"
#include "game/economy/Location.h"
#include "game/economy/LocationsManager.h"
#include "game/world/envirometer/EnvirometerService.h"

namespace zt {

void OutsideEnvirometer::Describe(Fields& fields) { FIELDS(_background); }

void OutsideEnvirometer::Start() { StartRoutine(FollowCityState()); }

Task<> OutsideEnvirometer::FollowCityState() {
    co_await LocationsManager::Instance()->GetActiveLocationAsync();
    _envirometerService = LocationsManager::Instance()->GetLocationService<EnvirometerService>();
    Location::ZTResourceChanged.Subscribe(this, [this](const ZTResourceChangedArgs& change) {
        if (change.ResourceTypes == ZTResourceTypes::ViradizudadoEnvriometer) UpdateBackground();
    });
    _envirometerService->ClosestCityState.ChangedWithoutVariables.Subscribe(this,
                                                                            &OutsideEnvirometer::UpdateBackground);
    UpdateBackground();
}

// The service goes a little before the scene does.
void OutsideEnvirometer::UpdateBackground() {
    // The state itself is not checked, because the service keeps it set from its Initialize on.
    if (_envirometerService) _background->sprite = _envirometerService->ClosestCityState.Value()->BackgroundSprite;
}

} // namespace zt
