/*
 * Gives the wish builders one shared way to ask where the player is, what is unlocked and what can
 * be paid. The answers are read from the game's managers on each call, so they follow the active
 * location.
 */
#include "player/Wish.h"

#include "game/core/GameFeatures.h"
#include "game/economy/GameManager.h"
#include "game/economy/InventionsManager.h"
#include "game/economy/Location.h"
#include "game/economy/LocationsManager.h"
#include "game/economy/config/LocationAsset.h"
#include "game/economy/config/ZTResource.h"

namespace zt {

// Compares the real cost, not the felt one, and leaves Load to ChooseWish.
bool Wish::IsAffordable() const { return GameManager::Instance()->IsPurchasePossible(Cost.ResourceType, Cost.Amount); }

// Needs an active location, since the result is dereferenced unchecked.
Location& Here() { return *LocationsManager::Instance()->ActiveLocation; }

GameFeatures& Features() { return *GameManager::Instance()->GameFeatures; }

bool Has(PlantUpgrades upgrade) {
    return InventionsManager::Instance()->IsPlantUpgradeActive(upgrade, UpgradeScope::Either, Here().LocationAsset);
}

ResourceCost InResource(const ZTCost& cost) {
    return {cost.Amount, ZTResource::ReqruiementsToResourceType(cost.CostType)};
}

bool Pay(const ResourceCost& cost) { return GameManager::Instance()->AttemptPurchase(cost.ResourceType, cost.Amount); }

std::string Local(const std::string& name) { return Here().LocationAsset->AssetId() + ": " + name; }

} // namespace zt
