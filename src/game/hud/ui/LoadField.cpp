/*
 * Shows the load of the active location, moving its subscription along when another location
 * becomes active.
 */
#include "game/hud/ui/LoadField.h"

#include "game/economy/Location.h"
#include "game/economy/LocationsManager.h"

namespace zt {

void LoadField::Start() {
    LocationsManager::Instance()->ActiveLocationChanged.Subscribe(this, &LoadField::OnActiveLocationChanged);
}

void LoadField::OnActiveLocationChanged(Location* location) {
    // Empty on the first change; later the old location must stop triggering updates of this
    // label.
    if (_activeArea) _activeArea->RuntimeLoadChanged.Unsubscribe(this);
    _activeArea = location;
    location->RuntimeLoadChanged.Subscribe(this, &LoadField::ShowLoad);
    ShowLoad();
}

void LoadField::ShowLoad() { m_loadPerConsumerLabel->SetText(_activeArea->RuntimeLoad().ToString() + "W"); }

} // namespace zt
