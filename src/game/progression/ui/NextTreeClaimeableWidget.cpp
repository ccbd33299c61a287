/*
 * Fills an icon by how far the player has come from the last claimed node of a reward tree to the
 * next unclaimed one. ChooseNode picks both nodes and runs again after a reset or an event of the
 * next node, while Update works out the fill each frame. The fill stands still during a change of
 * location.
 */
#include "game/progression/ui/NextTreeClaimeableWidget.h"

#include "game/economy/GameManager.h"
#include "game/economy/InventionsManager.h"
#include "game/economy/LocationsManager.h"
#include "game/progression/TreeClaimeable.h"

namespace zt {

void NextTreeClaimeableWidget::Describe(Fields& fields) { FIELDS(_rootNode, _nextClaimeableIconImage); }

void NextTreeClaimeableWidget::Start() { StartRoutine(Initialize()); }

Task<> NextTreeClaimeableWidget::Initialize() {
    Ref<LocationsManager> locations = LocationsManager::Instance();
    // Until a location is active no node is chosen, and Update returns at once.
    co_await locations->GetActiveLocationAsync();
    locations->ActiveLocationChanging.Subscribe(this, [this] { _locationChanging = true; });
    locations->ActiveLocationChanged.Subscribe(this, [this] { _locationChanging = false; });
    InventionsManager::Instance()->ResetCompleted.Subscribe(this, &NextTreeClaimeableWidget::ChooseNode);
    ChooseNode();
}

void NextTreeClaimeableWidget::ChooseNode() {
    Ref<InventionsManager> inventions = InventionsManager::Instance();
    // Lets go of the old node before another is picked, so that repeated runs don't pile up
    // subscriptions.
    if (_nextClaimeable) inventions->UnsubscribeFromUpgrade(_nextClaimeable->UID(), this);

    Ref<TreeClaimeable> root = inventions->GetUpgradeByUUID(_rootNode->UID).As<TreeClaimeable>();
    _previousClaimeable = inventions->GetLastClaimedRewardNode(_rootNode, root);
    _nextClaimeable = inventions->GetNextUnclaimedRewardNode(_rootNode, root);
    // With nothing left to claim, the icon and its fill keep their last look.
    if (!_nextClaimeable) return;
    inventions->SubscribeToUpgrade(_nextClaimeable->UID(), this, &NextTreeClaimeableWidget::ChooseNode);
    _nextClaimeableIconImage->SetSprite(_nextClaimeable->GetIcon());
}

void NextTreeClaimeableWidget::Update() {
    if (_locationChanging || !_nextClaimeable) return;
    ResourceCost next = _nextClaimeable->GetCost();
    BigDouble previous = _previousClaimeable ? _previousClaimeable->GetCost().Amount : 0;
    // A one-level list node has no next cost once claimed, which would leave the fill undefined.
    if (previous.IsNaN()) previous = 0;
    // The fill counts from the previous threshold, not from zero: 150 held between thresholds of
    // 100 and 300 gives 50 / 200, a quarter.
    BigDouble fill =
        (GameManager::Instance()->GetResourceAmount(next.ResourceType) - previous) / (next.Amount - previous);
    _nextClaimeableIconImage->SetFillAmount(fill.IsNaN() ? 0 : fill.ToFloat());
}

} // namespace zt
