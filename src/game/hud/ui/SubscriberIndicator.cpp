/*
 * Shows a count on a badge and hides the badge when the count is zero. Start subscribes to the
 * count for the abilities type and begins with a hidden badge, and FollowMenu clears it whenever
 * the associated menu closes.
 */
#include "game/hud/ui/SubscriberIndicator.h"

#include "game/core/ui/UIManager.h"
#include "game/core/ui/UIMenu.h"
#include "game/economy/InventionsManager.h"

namespace zt {

void SubscriberIndicator::Describe(Fields& fields) {
    FIELDS(_associatedMenu, _associatedMenuType, _badge, _text, _subscriberType);
}

void SubscriberIndicator::Start() {
    if (_subscriberType == SubscriberType::Abilities)
        InventionsManager::Instance()->UpgradeableAbilitiesChanged.Subscribe(this, &SubscriberIndicator::ShowCount);
    StartRoutine(FollowMenu());
    ShowCount(0);
}

Task<> SubscriberIndicator::FollowMenu() {
    // A menu type takes precedence over a menu set directly in the fields.
    if (_associatedMenuType != MenuType::Undefined)
        _associatedMenu = co_await UIManager::Instance()->GetMenuByTypeAsync(_associatedMenuType);
    if (_associatedMenu) _associatedMenu->Closed.Subscribe(this, [this] { ShowCount(0); });
}

void SubscriberIndicator::ShowCount(int count) {
    if (count > 0) _text->SetText(std::to_string(count));
    _badge->SetActive(count > 0);
}

} // namespace zt
