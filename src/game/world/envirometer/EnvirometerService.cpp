/*
 * Turns a location's score and earnings into observable values: the rate and direction of change,
 * the progress towards the next reward on either side, and the city state that fits. OnEarnings
 * recomputes these on each change of the location's earnings, while FindNextNodes keeps track of
 * the last claimed and next unclaimed nodes of both trees. The progress ratios are worked out from
 * those nodes.
 */
#include "game/world/envirometer/EnvirometerService.h"

#include "game/economy/InventionsManager.h"
#include "game/economy/Location.h"
#include "game/economy/LocationsManager.h"
#include "game/progression/TreeClaimeable.h"
#include "game/progression/config/TreeClaimeablePrototype.h"

namespace zt {
namespace {

// Measures the score between the last claimed cost and the first of the next ones. From 100 to
// 300, a score of 150 gives 50 / 200 = 0.25; on the polluting side, -150 between -100 and -300
// gives -50 / -200, again 0.25. Without a claimed node the count starts at 0, and without a next
// node the result is 0.
float ProgressTowards(const EnvirometerService::Nodes& next, const TreeClaimeable* previous, BigDouble score) {
    if (next.empty()) return 0;
    BigDouble from = previous ? previous->GetCost().Amount : BigDouble();
    return ((score - from) / (next.front()->GetCost().Amount - from)).ToFloat();
}

} // namespace

void CityStateSettings::Describe(Fields& fields) { FIELDS(RequiredUpgrade, BackgroundSprite); }

void EnvirometerService::Describe(Fields& fields) {
    FIELDS(_score, _greenRootNode, _pollutionRootNode, _cityStates, _neutralCityState);
}

void EnvirometerService::Initialize(Location* location) {
    _location = location;
    InventionsManager::Instance()->ResetCompleted.Subscribe(this, &EnvirometerService::OnResetCompleted);
    location->LatestEarningsPerTick.Changed.Subscribe(this, &EnvirometerService::OnEarnings);
    UpdateCityState();
    StartRoutine(BeginOnceActive());
}

Task<> EnvirometerService::BeginOnceActive() {
    co_await LocationsManager::Instance()->GetActiveLocationAsync();
    // Comes first because OnEarnings reads the nodes found here for its ratios.
    FindNextNodes();
    OnEarnings(EarningsWrapper::Empty());
}

void EnvirometerService::OnResetCompleted() {
    OnEarnings(EarningsWrapper::Empty());
    FindNextNodes();
}

void EnvirometerService::OnEarnings(const EarningsWrapper& earnings) {
    BigDouble change = earnings.GetResourceEarnings(_score);
    ChangeRate.Set(change);
    // The cast relies on the enum's values matching the signs -1, 0 and 1.
    Direction.Set(static_cast<EnvirometerDirection>(BigDouble::Sign(change)));

    BigDouble score = _location->GetZTResource(_score);
    // Just one side can show progress at a time: the side that the score is not on gets 0. A score
    // of 0 counts as green.
    GreenRewardProgressRatio.Set(
        score >= 0 ? ProgressTowards(GreenNextClaimeables.Value(), GreenPreviousClaimeable.Value(), score) : 0);
    PollutingRewardProgressRatio.Set(
        score < 0 ? ProgressTowards(PollutingNextClaimeables.Value(), PollutingPreviousClaimeable.Value(), score) : 0);
    UpdateCityState();
}

void EnvirometerService::FindNextNodes() {
    FindNextNodesOf(_greenRootNode, GreenPreviousClaimeable, GreenNextClaimeables);
    FindNextNodesOf(_pollutionRootNode, PollutingPreviousClaimeable, PollutingNextClaimeables);
}

void EnvirometerService::FindNextNodesOf(TreeClaimeablePrototype* root, Observable<Ref<TreeClaimeable>>& previous,
                                         Observable<Nodes>& next) {
    Ref<InventionsManager> inventions = InventionsManager::Instance();
    // The old nodes are let go before the list is replaced; afterwards their UIDs would no longer
    // be at hand, and their upgrades would keep calling this service.
    for (const Ref<TreeClaimeable>& node : next.Value()) inventions->UnsubscribeFromUpgrade(node->UID(), this);
    // A score that never falls has no polluting tree.
    if (!root) return;
    Ref<TreeClaimeable> rootState = inventions->GetUpgradeByUUID(root->UID).As<TreeClaimeable>();
    previous.Set(inventions->GetLastClaimedRewardNode(root, rootState));
    next.Set(inventions->GetNextUnclaimedRewardNodes(root, rootState));
    // An upgrade of one of these nodes searches both trees again, which also renews the
    // subscriptions.
    for (const Ref<TreeClaimeable>& node : next.Value())
        inventions->SubscribeToUpgrade(node->UID(), this, &EnvirometerService::FindNextNodes);
}

// The last state that passes wins, so the order of _cityStates matters. With claimed upgrades at
// 100 and then 500, a balance of 200 picks the first and 600 the second. The balance must lie
// strictly beyond the threshold, on the threshold's own side of zero, and a threshold of 0 never
// passes.
void EnvirometerService::UpdateCityState() {
    const CityStateSettings* closest = &_neutralCityState;
    for (const CityStateSettings& state : _cityStates) {
        ResourceCost threshold = state.RequiredUpgrade->GetCost(0);
        BigDouble balance = _location->GetZTResource(threshold.ResourceType);
        // An empty balance ends the search, keeping whatever state was found so far.
        if (balance == 0) break;
        bool isPast =
            threshold.Amount > 0 ? balance > threshold.Amount : threshold.Amount < 0 && balance < threshold.Amount;
        if (isPast && InventionsManager::Instance()->IsTreeClaimeableClaimed(state.RequiredUpgrade->UID))
            closest = &state;
    }
    // Observers get a pointer into this service's own settings, so it is good only as long as the
    // service and its list of states stay in place.
    ClosestCityState.Set(closest);
}

} // namespace zt
