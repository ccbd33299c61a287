#pragma once

#include "game/core/ui/UIMenu.h"

namespace zt {

class ChangeableShopItem;
class LocationAsset;
class PremiumUnlockableAsset;
enum class SeekDirection;

// The world map's panel: one location at a time, with what the player has of it and the ways into it.
class OverworldLocationMenu : public UIMenu {
public:
    void Describe(Fields& fields) override;

    void ChangeLocation(Ref<LocationAsset> newLocation);
    // Pans the map there too.
    void MoveToLocation(Ref<LocationAsset> location);

    // -1 for the left arrow, +1 for the right one.
    Event<int> ZoneChangeRequested;

private:
    void Awake() override;
    void Start() override;

    Task<> ReopenOnTheMap();
    void OnZoneLeftArrow();
    void OnZoneRightArrow();
    void Step(SeekDirection direction);
    void OnVisitClick();

    void RefreshLockState();
    void RefreshRoutes();
    void FillStats();
    void FillBasicRoute();
    void FillPremiumRoute();
    void FillEventSection();

    Ref<Image> _zoneLogo;
    Ref<Label> _locationNameLabel;
    Ref<Button> _visitButton;
    Ref<Label> _locationDescriptionLabel;
    Ref<Button> _zoneRightArrow;
    Ref<Button> _zoneLeftArrow;
    Ref<GameObject> _blockerWrapper;
    Ref<GameObject> _milestonesList;
    Prefab _milestonePrefab;
    Ref<GameObject> _basicRouteWrapper;
    Prefab _premiumUnlockablePrefab;
    Ref<GameObject> _premiumUnlockableList;
    Ref<GameObject> _premiumRouteWrapper;
    Ref<GameObject> _premiumRoutePerksList;
    Ref<ChangeableShopItem> _purchaseLocationItem;
    Ref<GameObject> _statsTransform;
    Ref<Label> _statsLabel;
    Ref<GameObject> _eventRouteWrapper;
    Ref<Label> _eventTimerField;
    Ref<Button> _eventVisitButton;
    Ref<Label> _eventVisitButtonLabel;
    Ref<Label> _eventTimesPlayedLabel;

    Ref<LocationAsset> _selectedLocation;
    // Owns the subscriptions of the last fill, to its unlockables and its product.
    std::unique_ptr<Object> _subscribedUnlockables;
};

} // namespace zt
