/*
 * Reads a shop's icon straight from its settings, which must not be null.
 */
#include "game/core/ui/UIManager.h"
#include "game/shop/config/ShopSettings.h"

namespace zt {

Sprite UIManager::GetShopIcon(const ShopSettings* shopSettings) { return shopSettings->ShopSprite; }

} // namespace zt
