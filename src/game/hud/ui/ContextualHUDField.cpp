/*
 * Ties a currency field to the menus that use it: every visibility event whose context concerns
 * the field leads to Show or Hide. Between the two, the field listens to the source of its amount
 * and rewrites its label on each change; while hidden it follows no amount, so Show has to refresh
 * the label itself.
 */
#include "game/hud/ui/ContextualHUDField.h"

#include "engine/tween/AnimationSequencer.h"
#include "game/core/RewardType.h"
#include "game/core/ui/UIManager.h"
#include "game/economy/GameManager.h"
#include "game/economy/Location.h"
#include "game/hud/ResourceCollectorManager.h"

namespace zt {

namespace {

// Contexts numbered above 2000 count as Christmas ones, so the number given to a new context
// decides which group it joins.
bool IsChristmas(ContextualMenuType context) { return static_cast<int>(context) > 2000; }

} // namespace

void ContextualHUDField::Describe(Fields& fields) {
    FIELDS(_amountLabel, _showAnimation, _hideAnimation, _startingPosition, _transform, _context);
}

void ContextualHUDField::Start() {
    _transform->SetAnchoredPosition(_startingPosition);
    UIManager::Instance()->RelatedMenuVisibilityChanged.Subscribe(
        this, [this](const UIManager::ContextualMenuVisibilityChangedEventArgs& menu) {
            if (IsConcernedBy(menu.Context)) menu.IsOpen ? Show() : Hide();
        });
    // Only the Nobels field becomes a target for collected resources, registered under both the
    // reward type and the resource type.
    if (_context != ContextualMenuType::Nobels) return;
    ResourceCollectorManager::Instance()->SetResourceTarget(RewardType::Nobels, this);
    ResourceCollectorManager::Instance()->SetResourceTarget(ZTResourceTypes::Nobels, this);
}

// A combined context moves several fields with one event: NobelsAndPrestige concerns the Prestige
// field and the Nobels field, and ChristmasCurrencies concerns each field whose own context is
// above 2000.
bool ContextualHUDField::IsConcernedBy(ContextualMenuType context) const {
    using enum ContextualMenuType;
    return context == _context || (context == ChristmasCurrencies && IsChristmas(_context)) ||
           (context == NobelsAndPrestige && (_context == Prestige || _context == Nobels));
}

Observable<BigDouble>* ContextualHUDField::Currency() const {
    if (_context == ContextualMenuType::Prestige) return &GameManager::Instance()->ClaimedPrestigePoints;
    if (_context == ContextualMenuType::Nobels) return &GameManager::Instance()->Nobels;
    return nullptr;
}

void ContextualHUDField::Show() {
    // Show can come twice with no Hide between, so the earlier subscriptions go first and none is
    // held double.
    StopFollowing();
    if (auto* currency = Currency()) currency->ChangedWithVariables.Subscribe(this, &ContextualHUDField::ShowAmount);
    if (IsChristmas(_context)) Location::ZTResourceChanged.Subscribe(this, &ContextualHUDField::ShowAmount);
    ShowAmount();
    _showAnimation->Play();
}

void ContextualHUDField::Hide() {
    _hideAnimation->Play();
    StopFollowing();
}

void ContextualHUDField::StopFollowing() {
    if (auto* currency = Currency()) currency->ChangedWithVariables.Unsubscribe(this);
    // Dropped whatever the context is; for a field that never subscribed there is nothing to
    // remove.
    Location::ZTResourceChanged.Unsubscribe(this);
}

void ContextualHUDField::ShowAmount() {
    if (auto* currency = Currency()) {
        // A context that is neither a global currency nor one of the two gift kinds leaves the
        // label as it was.
        _amountLabel->SetText(currency->Value().ToString());
    } else if (_context == ContextualMenuType::ChristmasGifts ||
               _context == ContextualMenuType::ChristmasTamperedGifts) {
        // These contexts have the numbers of their resources.
        _amountLabel->SetText(
            GameManager::Instance()->GetResourceAmount(static_cast<ZTResourceTypes>(_context)).ToString());
    }
}

} // namespace zt
