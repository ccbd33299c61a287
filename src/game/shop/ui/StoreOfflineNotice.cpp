/*
 * Polls the store each frame and shows the notice while a store exists but is not initialized.
 */
#include "game/shop/ui/StoreOfflineNotice.h"

#include "game/shop/IAPManager.h"

namespace zt {

void StoreOfflineNotice::Update() {
    Ref<IAPManager> store = IAPManager::Instance();
    bool isOffline = store && !store->GetIsIAPInitialized();
    if (_notice->IsActiveSelf() != isOffline) _notice->SetActive(isOffline);
}

} // namespace zt
