#pragma once

#include "game/core/Singleton.h"
#include "game/economy/config/ZTResource.h"

namespace zt {

class ZTResourcesManager : public Singleton<ZTResourcesManager> {
public:
    Task<> LoadAssetsAndInitialize(std::function<void(bool)> callback);
    // Throws for a type without an asset.
    Ref<ZTResource> GetZTResourceByType(ZTResourceTypes type) const { return _resourcesByType.at(type); }

private:
    OrderedMap<ZTResourceTypes, Ref<ZTResource>> _resourcesByType;
};

} // namespace zt
