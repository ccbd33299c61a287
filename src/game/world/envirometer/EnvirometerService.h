#pragma once

#include "engine/render/Sprite.h"
#include "game/core/Observable.h"
#include "game/economy/ILocationService.h"
#include "game/economy/ZTResourceTypes.h"

namespace zt {

class TreeClaimeable;
class TreeClaimeablePrototype;
struct EarningsWrapper;

ZT_ENUM(EnvirometerDirection, Polluting = -1, Neutral, Green);

// One look of the town.
struct CityStateSettings {
    void Describe(Fields& fields);

    // None for the neutral state.
    Ref<TreeClaimeablePrototype> RequiredUpgrade;
    Sprite BackgroundSprite;
};

// Follows a location's signed score: green production raises it and polluting production lowers it. A reward tree hangs
// on each side, and the town's look follows the furthest reward reached.
class EnvirometerService : public Component, public ILocationService {
public:
    using Nodes = std::vector<Ref<TreeClaimeable>>;

    void Describe(Fields& fields) override;
    const std::type_info& Key() const override { return typeid(EnvirometerService); }
    void Initialize(Location* location) override;
    Ref<GameObject> ObjectToDestroy() override { return &GetObject(); }

    // What the last tick earned.
    Observable<BigDouble> ChangeRate;
    Observable<EnvirometerDirection> Direction{EnvirometerDirection::Neutral};
    Observable<Ref<TreeClaimeable>> GreenPreviousClaimeable;
    Observable<Nodes> GreenNextClaimeables;
    Observable<Ref<TreeClaimeable>> PollutingPreviousClaimeable;
    Observable<Nodes> PollutingNextClaimeables;
    // From the last claimed node to the next.
    Observable<float> GreenRewardProgressRatio;
    Observable<float> PollutingRewardProgressRatio;
    // Never none after Initialize.
    Observable<const CityStateSettings*> ClosestCityState;

private:
    Task<> BeginOnceActive();
    void OnEarnings(const EarningsWrapper& earnings);
    void OnResetCompleted();
    void FindNextNodes();
    void FindNextNodesOf(TreeClaimeablePrototype* root, Observable<Ref<TreeClaimeable>>& previous,
                         Observable<Nodes>& next);
    void UpdateCityState();

    // The signed score that it follows.
    ZTResourceTypes _score = ZTResourceTypes::ViradizudadoEnvriometer;
    Ref<TreeClaimeablePrototype> _greenRootNode;
    Ref<TreeClaimeablePrototype> _pollutionRootNode;
    // A later state that qualifies replaces an earlier one.
    std::vector<CityStateSettings> _cityStates;
    CityStateSettings _neutralCityState;

    Ref<Location> _location;
};

} // namespace zt
