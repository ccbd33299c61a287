/*
 * Rebuilds the index of resource assets by type, clearing it first so that a repeated load starts
 * empty.
 */
#include "game/economy/ZTResourcesManager.h"

namespace zt {

Task<> ZTResourcesManager::LoadAssetsAndInitialize(std::function<void(bool)> callback) {
    _resourcesByType.clear();
    for (const Ref<ZTResource>& resource : Assets::LoadByLabel<ZTResource>("Resources"))
        _resourcesByType.Add(resource->ResourceType, resource);
    callback(true);
    co_return;
}

} // namespace zt
