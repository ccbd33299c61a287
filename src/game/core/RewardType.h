/*
 * Defines the kinds of reward and a reward as a kind with an amount, by default zero Money.
 */
#pragma once

#include "base/Enum.h"

namespace zt {

class Fields;

// Names without a number count on from the one before: Recipe is 5, ChristmasGrinchCurrency is
// 2004. A name inserted in between shifts those after it.
ZT_ENUM(RewardType, NA = -100, Boost = -5, InventoryItem = -4, PlantUpgrade = -2, ZTResource = -1, Money = 0, Vials,
        PrestigePoints, PrestigeMultiplier, Nobels, Recipe, ManhattanBusinessRep = 1001, ManhattanScienceRep,
        ChristmasSantaPoints = 2001, ChristmasGrinchPoints, ChristmasSantaGifts, ChristmasGrinchCurrency,
        ViradizudadoEnvirometerPoints = 5001);

struct Reward {
    void Describe(Fields& fields);

    RewardType m_rewardType = RewardType::Money;
    float m_amount = 0;
};

} // namespace zt
