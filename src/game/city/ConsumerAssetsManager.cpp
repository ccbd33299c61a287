/*
 * Loads the consumer prototypes once and indexes them by perspective, location and UID, so that
 * later lookups needn't scan the whole catalogue. Lookups made before LoadAssets find nothing.
 */
#include "game/city/ConsumerAssetsManager.h"

#include "game/city/config/ConsumerPrototype.h"
#include "game/economy/config/LocationAsset.h"

namespace zt {
namespace {

Ref<ConsumerPrototype> FirstOfType(const std::vector<Ref<ConsumerPrototype>>* prototypes, ConsumerType type) {
    // The map gives null for a key without prototypes, which ends as an empty reference like a
    // missing type does.
    if (!prototypes) return {};
    auto* found = FindIf(*prototypes, [&](const auto& prototype) { return prototype->ConsumerType == type; });
    return found ? *found : Ref<ConsumerPrototype>();
}

} // namespace

Task<> ConsumerAssetsManager::LoadAssets(std::function<void(bool)> callback) {
    _prototypes = Assets::LoadByLabel<ConsumerPrototype>("ConsumerPrototypes");
    // Cleared so that loading again rebuilds the indexes instead of listing each prototype twice.
    _prototypesByPerspective.clear();
    _prototypesByLocationID.clear();
    _prototypesByUID.clear();
    for (const Ref<ConsumerPrototype>& prototype : _prototypes) {
        _prototypesByPerspective[prototype->PerspectiveType].push_back(prototype);
        // A prototype tied to two locations is listed under both; one tied to none can't be found
        // by location, just by perspective or UID.
        for (const Ref<LocationAsset>& location : prototype->ExclusiveToLocations)
            _prototypesByLocationID[location->ID].push_back(prototype);
        _prototypesByUID.Add(prototype->UID, prototype);
    }
    // The indexes are complete by now, so the callback may look prototypes up at once.
    callback(true);
    co_return;
}

Ref<ConsumerPrototype> ConsumerAssetsManager::GetConsumerPrototypeByLocationAndConsumerType(int locationID,
                                                                                            ConsumerType type) const {
    return FirstOfType(_prototypesByLocationID.Find(locationID), type);
}

Ref<ConsumerPrototype> ConsumerAssetsManager::GetConsumerPrototypeByPerspectiveType(ConsumerPerspectiveType perspective,
                                                                                    ConsumerType type) const {
    return FirstOfType(_prototypesByPerspective.Find(perspective), type);
}

Ref<ConsumerPrototype> ConsumerAssetsManager::GetConsumerProrotypeByUID(const std::string& uid) const {
    return _prototypesByUID.GetOr(uid);
}

} // namespace zt
