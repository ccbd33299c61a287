/*
 * Keeps one opportunity for each registered fortifiable and tells listeners when one comes, goes
 * or changes. Inventions enter and leave through two events: a change of location swaps the whole
 * set, and a claimed upgrade adds, removes or reports a single one. Turbines come in through the
 * same public methods. News of a change goes to the listeners of that fortifiable first, then to
 * the log if it was fortified, and last to the general event.
 */
#include "game/progression/FortificationManager.h"

#include "game/core/Analytics.h"
#include "game/core/ZTLogger.h"
#include "game/economy/IUpgrade.h"
#include "game/economy/InventionsManager.h"
#include "game/economy/Location.h"
#include "game/economy/LocationsManager.h"
#include "game/economy/config/LocationAsset.h"
#include "game/plant/PowerSourceElement.h"

namespace zt {

void FortificationManager::Awake() {
    Singleton::Awake();
    LocationsManager::Instance()->ActiveLocationChanged.Subscribe(this, &FortificationManager::OnActiveLocationChanged);
    InventionsManager::Instance()->UpgradeClaimed.Subscribe(this, &FortificationManager::OnUpgradeClaimed);
}

void FortificationManager::RegisterFortifiable(IFortifiable* fortifiable, const LocationAsset* location) {
    // A fortifiable must be unregistered before it can be registered again, even for another
    // location.
    if (_opportunities.contains(fortifiable)) {
        throw Error(ErrorKind::InvalidOperation,
                    "Fortifiable " + fortifiable->GetFortificationName() + "can't be registered more than once");
    }
    FortificationCategories category = GetFortifiableCategory(fortifiable);
    // The constructor throws on an unassigned category, so such a fortifiable fails here, before
    // the map has changed.
    auto opportunity = std::make_shared<FortificationOpportunity>(location, category, fortifiable);
    _opportunities.Add(fortifiable, opportunity);
    // Raised after the map has the entry, so a listener that asks for the category's opportunities
    // finds the new one among them.
    _categorySubscribers[category].Raise(opportunity.get());
}

void FortificationManager::UnregisterFortifiable(IFortifiable* fortifiable) {
    // This copy of the pointer keeps the opportunity alive past the erase, until its listeners
    // have been told.
    std::shared_ptr<FortificationOpportunity> removed = _opportunities.GetOr(fortifiable);
    _opportunities.erase(fortifiable);
    _categorySubscribers[GetFortifiableCategory(fortifiable)].Raise(removed.get());
}

void FortificationManager::NotifyFortifiablesChanges(IFortifiable* fortifiable,
                                                     const FortifiableChangedEventArgs& args) {
    // Looked up with Find, so news of a fortifiable without listeners adds no empty entry to the
    // map.
    if (const auto* subscribers = _fortifiableSubscribers.Find(fortifiable)) subscribers->Raise(args);
    if (args.EventType == FortifiableChangedType::Fortified) LogFortification(*fortifiable);
    FortifiableChanged.Raise(args);
}

void FortificationManager::LogFortification(const IFortifiable& fortifiable) const {
    // Nothing thrown by the logging may get out, or the general event that follows it would not be
    // raised.
    try {
        Analytics::LogFortification(fortifiable.GetFortificationName(),
                                    fortifiable.GetFortifiedTier(_location->LocationAsset));
    } catch (...) {
        ZTLogger::LogExceptionWithoutCallbacks(
            Error("Exception", "Non breaking error whil trying to log fortification event", Error::Current()));
    }
}

FortificationCategories FortificationManager::GetFortifiableCategory(const IFortifiable* fortifiable) {
    // The order decides: a fortifiable that passed both tests would count as a turbine.
    if (dynamic_cast<const PowerSourceElement*>(fortifiable)) return FortificationCategories::Turbines;
    if (dynamic_cast<const ILocalUpgrade*>(fortifiable)) return FortificationCategories::Inventions;
    return FortificationCategories::Unassigned;
}

bool FortificationManager::IsAddTurbineInvention(const IFortifiable* fortifiable) {
    const auto* upgrade = dynamic_cast<const ILocalUpgrade*>(fortifiable);
    return upgrade && upgrade->PlantUpgradeType() == PlantUpgrades::CrankFloorExtension;
}

bool FortificationManager::IsFortifiable(const IFortifiable* fortifiable, const LocationAsset* location) {
    return fortifiable->GetFortifiedTier(location) < fortifiable->GetMaxFortificationLevel(location);
}

std::vector<Ref<FortificationOpportunity>> FortificationManager::GetOpportunitiesByCategory(
    FortificationCategories category) const {
    std::vector<Ref<FortificationOpportunity>> found;
    for (const auto& [fortifiable, opportunity] : _opportunities) {
        if (opportunity->Category == category) found.push_back(opportunity.get());
    }
    return found;
}

void FortificationManager::UnsubscribeFromCategoryChanges(FortificationCategories category, const Object* owner) {
    _categorySubscribers[category].Unsubscribe(owner);
}

void FortificationManager::UnsubscribeFromFortifiableChanges(const IFortifiable* fortifiable, const Object* owner) {
    _fortifiableSubscribers[fortifiable].Unsubscribe(owner);
}

void FortificationManager::OnActiveLocationChanged(Location* location) {
    // Set before the rest, since the log reads the fortified tier for this location.
    _location = location;
    auto inventions = GetOpportunitiesByCategory(FortificationCategories::Inventions);
    // Works on a separate list, as each call erases from the map. An opportunity keeps the
    // location it was built with, so inventions are registered anew; other categories stay.
    for (auto last = inventions.rbegin(); last != inventions.rend(); ++last)
        UnregisterFortifiable((*last)->AssociatedFortifiable);
    for (ILocalUpgrade* invention : InventionsManager::Instance()->GetClaimedInventions(location->LocationAsset))
        RegisterFortifiable(invention, location->LocationAsset);
}

void FortificationManager::OnUpgradeClaimed(const UpgradeClaimedEventArgs& args) {
    ILocalUpgrade* invention = args.Upgrade.As<ILocalUpgrade>();
    // Upgrades that are not local ones have no opportunity here and are passed over.
    if (!invention) return;
    switch (args.FortifiableChangedType) {
    case FortifiableChangedType::Destroyed: return UnregisterFortifiable(invention);
    case FortifiableChangedType::Created: return RegisterFortifiable(invention, args.Location);
    // Upgrades, downgrades and fortifications leave the opportunity in place and are only passed
    // on.
    default: return NotifyFortifiablesChanges(invention, {invention, args.FortifiableChangedType});
    }
}

} // namespace zt
