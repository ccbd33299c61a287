/*
 * Holds the opportunities apart from the listeners, of which there are three sorts: for a
 * category, for one fortifiable and for changes of any fortifiable. A category's listeners hear of
 * arrivals and departures, the other two of changes reported through NotifyFortifiablesChanges.
 * Since the listeners have maps of their own, subscribing does not depend on anything being
 * registered yet.
 */
#pragma once

#include "engine/Prelude.h"
#include "game/core/Singleton.h"
#include "game/progression/FortificationOpportunity.h"

namespace zt {

class Location;
struct UpgradeClaimedEventArgs;

// What can be fortified in the active location. Turbines register themselves; inventions are followed from here.
class FortificationManager : public Singleton<FortificationManager> {
public:
    // Throws if the fortifiable is already registered or falls into no category.
    void RegisterFortifiable(IFortifiable* fortifiable, const LocationAsset* location);
    void UnregisterFortifiable(IFortifiable* fortifiable);
    void NotifyFortifiablesChanges(IFortifiable* fortifiable, const FortifiableChangedEventArgs& args);

    static FortificationCategories GetFortifiableCategory(const IFortifiable* fortifiable);
    static bool IsAddTurbineInvention(const IFortifiable* fortifiable);
    static bool IsFortifiable(const IFortifiable* fortifiable, const LocationAsset* location);
    // In the order of registration.
    std::vector<Ref<FortificationOpportunity>> GetOpportunitiesByCategory(FortificationCategories category) const;

    // The listener takes the FortificationOpportunity* that came or went, or nothing.
    template <class Owner, class Listener>
    void SubscribeToCategoryChanges(FortificationCategories category, Owner* owner, Listener listener) {
        _categorySubscribers[category].Subscribe(owner, listener);
    }
    template <class Owner, class Listener>
    void SubscribeToFortifiableChanges(const IFortifiable* fortifiable, Owner* owner, Listener listener) {
        _fortifiableSubscribers[fortifiable].Subscribe(owner, listener);
    }
    void UnsubscribeFromCategoryChanges(FortificationCategories category, const Object* owner);
    void UnsubscribeFromFortifiableChanges(const IFortifiable* fortifiable, const Object* owner);

    // Raised after the listeners of the single fortifiable have been told.
    Event<FortifiableChangedEventArgs> FortifiableChanged;

private:
    void Awake() override;
    void OnActiveLocationChanged(Location* location);
    void OnUpgradeClaimed(const UpgradeClaimedEventArgs& args);
    void LogFortification(const IFortifiable& fortifiable) const;

    // Keyed by address, so a fortifiable must be unregistered before it is destroyed.
    OrderedMap<const IFortifiable*, std::shared_ptr<FortificationOpportunity>> _opportunities;
    // Not cleared on unregistering, so a listener stays subscribed when an invention is registered
    // again for a new location.
    OrderedMap<const IFortifiable*, Event<FortifiableChangedEventArgs>> _fortifiableSubscribers;
    OrderedMap<FortificationCategories, Event<FortificationOpportunity*>> _categorySubscribers;
    Ref<Location> _location;
};

} // namespace zt
