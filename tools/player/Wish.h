#pragma once

#include "engine/Prelude.h"
#include "game/economy/PlantUpgrades.h"
#include "game/economy/RequirementType.h"
#include "game/economy/ZTResourceTypes.h"

namespace zt {

class GameFeatures;
class Location;

// Something that a button on the screen sells right now, and what the automatic player thinks of it.
struct Wish {
    // The first purchase under each name is a step in the journal.
    std::string Name;
    ResourceCost Cost;
    // Does what the button does.
    std::function<void()> Buy;
    // The price is felt as so many times itself: the lower, the sooner it is bought.
    double Weight = 1;
    // The watts that it adds to the plant, or that must be spare before it can be bought.
    BigDouble Power;
    BigDouble Load;
    // Too common to be a step.
    bool IsRoutine = false;
    // What it raises and to which level, where it has levels: a level above all that it had before is news.
    std::string Raises;
    int Level = -1;

    BigDouble FeltPrice() const { return Cost.Amount * Weight; }
    bool IsAffordable() const;
};

using Wishes = std::vector<Wish>;

void AddPlantWishes(Wishes& wishes);
void AddTownWishes(Wishes& wishes);
void AddLabWishes(Wishes& wishes);
void AddSkillWishes(Wishes& wishes);
void AddShopWishes(Wishes& wishes);

Location& Here();
GameFeatures& Features();
bool Has(PlantUpgrades upgrade);
ResourceCost InResource(const ZTCost& cost);
bool Pay(const ResourceCost& cost);
// "crank-town: zone 2"
std::string Local(const std::string& name);

} // namespace zt
