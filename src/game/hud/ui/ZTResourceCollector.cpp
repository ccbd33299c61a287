/*
 * Makes its object the place where collected rewards fly to, by enrolling it with the collector
 * manager. A hosting menu takes precedence: the target is then enrolled under its reward type as
 * the menu opens and withdrawn as it closes. Otherwise it is enrolled once at start, under the
 * resource if one is set, or else under the reward type.
 */
#include "game/hud/ui/ZTResourceCollector.h"

#include "game/core/ui/UIMenu.h"
#include "game/economy/config/ZTResource.h"
#include "game/hud/ResourceCollectorManager.h"

namespace zt {

void ZTResourceCollector::Describe(Fields& fields) {
    FIELDS(_resource, RewardType, _hostingMenu, ResourceCollection);
    fields.Add("Destination", _destination);
}

void ZTResourceCollector::Start() {
    if (_hostingMenu) {
        _hostingMenu->Opened.Subscribe(this, &ZTResourceCollector::Register);
        _hostingMenu->Closed.Subscribe(this, &ZTResourceCollector::Unregister);
    } else if (_resource) {
        ResourceCollectorManager::Instance()->SetResourceTarget(_resource->ResourceType, this);
    } else {
        Register();
    }
}

void ZTResourceCollector::OnDestroy() {
    if (_hostingMenu) Unregister();
}

void ZTResourceCollector::Register() { ResourceCollectorManager::Instance()->SetResourceTarget(RewardType, this); }

void ZTResourceCollector::Unregister() {
    // Runs from OnDestroy too, so the manager is checked here before use, unlike in Register.
    if (auto manager = ResourceCollectorManager::Instance()) manager->RemoveSourceTarget(RewardType, this);
}

} // namespace zt
