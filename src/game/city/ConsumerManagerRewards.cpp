/*
 * Gathers the boosts of the standing buildings into summaries by attribute and by resource, for
 * the whole city and for each zone. SetConsumerRewards rebuilds all four tables from nothing,
 * swaps them in and then notifies listeners, while the getters only read the result. It therefore
 * has to run again whenever buildings or their floors change.
 */
#include "game/city/Building.h"
#include "game/city/ConsumerManager.h"
#include "game/city/config/ConsumerPrototype.h"
#include "game/economy/UpgradesNotificationService.h"

namespace zt {
namespace {

template <class Key>
void AddEntry(OrderedMap<Key, BoostSummary>& summaries, Key key, BoostEntry entry) {
    // An emplace on an existing key inserts nothing and returns the summary already there, so
    // first and later entries take the same path.
    summaries.emplace(key, key, std::vector<BoostEntry>()).first->second.BoostEntries.push_back(entry);
}

// The keys that are there now, then those that have gone.
template <class Key>
OrderedSet<Key> KeysOfBoth(const OrderedMap<Key, BoostSummary>& current,
                           const OrderedMap<Key, BoostSummary>& previous) {
    OrderedSet<Key> keys;
    for (const auto& entry : current) keys.insert(entry.first);
    for (const auto& entry : previous) keys.insert(entry.first);
    return keys;
}

} // namespace

void ConsumerManager::SetConsumerRewards() {
    // The tables are filled as locals, so the throw below leaves the current rewards untouched.
    AttributeBoosts byAttribute;
    ResourceBoosts byResource;
    OrderedMap<int, AttributeBoosts> zonesByAttribute;
    OrderedMap<int, ResourceBoosts> zonesByResource;
    // Only buildings listed under a zone count. The mayor's house is not entered there by
    // SetMayorOrFirstHouse, so it gives no boosts here.
    for (const auto& [zoneID, buildings] : _buildingsByBuildingZone) {
        for (const Ref<Building>& building : buildings) {
            Ref<ConsumerPrototype> prototype = building->GetConsumerPrototype();
            for (const Boost& boost : prototype->Boosts) {
                // Each floor gives the full amount: a boost of 5 on a building with 3 floors
                // enters as 15.
                BoostEntry entry(boost.BaseFloatAmount * static_cast<float>(building->Floors()), boost.BoostOperation);
                // A boost goes into one kind of table only, and the attribute wins if a resource
                // is set as well.
                if (boost.BoostAttribute != BoostAttribute::None) {
                    AddEntry(byAttribute, boost.BoostAttribute, entry);
                    AddEntry(zonesByAttribute[zoneID], boost.BoostAttribute, entry);
                } else if (boost.BoostedResourceTarget != ZTResourceTypes::NA) {
                    AddEntry(byResource, boost.BoostedResourceTarget, entry);
                    AddEntry(zonesByResource[zoneID], boost.BoostedResourceTarget, entry);
                } else {
                    throw Error(ErrorKind::InvalidOperation,
                                "Boost can't have both attribute and target set to None/NA. Consumer Prototype: " +
                                    prototype->Name);
                }
            }
        }
    }

    // The keys that went too: their listeners would otherwise keep a boost whose buildings are gone.
    OrderedSet<BoostAttribute> attributes = KeysOfBoth(byAttribute, _consumerBoostsByAttribute);
    // Both key sets must be taken before the moves below, which overwrite the previous tables.
    OrderedSet<ZTResourceTypes> resources = KeysOfBoth(byResource, _consumerBoostsByResource);
    _consumerBoostsByAttribute = std::move(byAttribute);
    _consumerBoostsByResource = std::move(byResource);
    _consumerBoostsByZonesByAttribute = std::move(zonesByAttribute);
    _consumerBoostsByZonesByResource = std::move(zonesByResource);
    // Read through the getter, so it must follow the move to see the new boosts. GetConsumerLoad
    // uses it for residential buildings, and without such a boost it adds nothing to their load.
    _productsPowerDemand = GetConsumerBoostByAttribute(BoostAttribute::ProductsPowerDemand).ApplyBoost(0).ToFloat();

    Ref<UpgradesNotificationService> notifications = UpgradesNotificationService::Instance();
    // Listeners are told last, so one that asks for a boost at once gets the new value, or an
    // empty summary for a key that has gone.
    for (BoostAttribute attribute : attributes) notifications->NotifyBoostAttributeChanged(attribute);
    for (ZTResourceTypes resource : resources) notifications->NotifyResourceBoostChanged(resource);
}

BoostSummary ConsumerManager::GetConsumerBoostByAttribute(BoostAttribute attribute) const {
    return _consumerBoostsByAttribute.GetOr(attribute, BoostSummary::Empty());
}

BoostSummary ConsumerManager::GetConsumerBoostByResource(ZTResourceTypes resource) const {
    return _consumerBoostsByResource.GetOr(resource, BoostSummary::Empty());
}

// The pointer leads into a table that the next SetConsumerRewards replaces, so use it at once and
// do not keep it.
const ConsumerManager::AttributeBoosts* ConsumerManager::GetAttributeConsumerBoostsByZone(int zoneID) const {
    return _consumerBoostsByZonesByAttribute.Find(zoneID);
}

const ConsumerManager::ResourceBoosts* ConsumerManager::GetResourceConsumerBoostsByZone(int zoneID) const {
    return _consumerBoostsByZonesByResource.Find(zoneID);
}

// Describes a prototype and not a standing building, so no floors are multiplied in. Boosts that
// share an attribute end up as entries of one summary.
std::vector<BoostSummary> ConsumerManager::GetBoostSummaries(const ConsumerPrototype* prototype) {
    AttributeBoosts summaries;
    for (const Boost& boost : prototype->Boosts) AddEntry(summaries, boost.BoostAttribute, BoostEntry(boost));
    return summaries.Values();
}

} // namespace zt
