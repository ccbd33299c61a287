/*
 * Declares the shared catalogue through which a saved UID, a location or a perspective is turned
 * into a consumer prototype. LoadAssets fills it and the const lookups read it.
 */
#pragma once

#include "game/city/ConsumerType.h"
#include "game/core/Singleton.h"
#include "game/economy/LocationEnums.h"

namespace zt {

class ConsumerPrototype;

// The catalogue of consumer prototypes. A lookup gives the first that was loaded, or none.
class ConsumerAssetsManager : public Singleton<ConsumerAssetsManager> {
public:
    Task<> LoadAssets(std::function<void(bool)> callback);

    Ref<ConsumerPrototype> GetConsumerPrototypeByLocationAndConsumerType(int locationID, ConsumerType type) const;
    Ref<ConsumerPrototype> GetConsumerPrototypeByPerspectiveType(ConsumerPerspectiveType perspective,
                                                                 ConsumerType type) const;
    Ref<ConsumerPrototype> GetConsumerProrotypeByUID(const std::string& uid) const;

private:
    using Prototypes = std::vector<Ref<ConsumerPrototype>>;

    // In loading order, which the two grouped maps below keep; that order settles which of several
    // prototypes of one type is found.
    Prototypes _prototypes;
    OrderedMap<ConsumerPerspectiveType, Prototypes> _prototypesByPerspective;
    OrderedMap<int, Prototypes> _prototypesByLocationID;
    OrderedMap<std::string, Ref<ConsumerPrototype>> _prototypesByUID;
};

} // namespace zt
