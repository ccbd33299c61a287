#pragma once

#include "base/Enum.h"

namespace zt {

// The features that inventions and tree nodes switch on or scale.
ZT_ENUM(PlantUpgrades, OtherRewards = -4, MoreResearchUpgrades = -3, MoreProducts = -2, Undefined = 0, TapPower,
        CrankJuiceCapacityExtension, AutoSubscribe, CrankFloorExtension, AutoCrankJuiceBuyer, VialExtension,
        ResearchPowerExtension, ProductsResearch, AutoVialCollector, FillBoost, CapacityBoost, MenuVialCollect,
        CrankJuiceCapacityMultiplier, TreePowerAbilities, TreeCityAbilities, UpgradeableNeighborhoods1,
        MidDistanceTransmission, UpgradeableMuscles, MusclesTier3, UpgradeableScientists, ScientistsTier3, IlvarVarnock,
        DovrinMorvik, Gramophone, Trivia, BuyModeToggle, Zone0Level1, PrestigeToNobelsExchange, LocalTravel,
        MariskLysandel, CommercialConsumers, IndustrialConsumers, Transformers, LocationMilestones,
        FortifyResearchUpgrades, Prestige, KaspelCorbisk, AutoVialCollectorGrease, TurbinesGrease, LabBuildings,
        WindTurbineBuildings, Crafting);

} // namespace zt
