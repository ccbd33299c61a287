/*
 * Splits a location's power among its consumers and compares it with what they ask for.
 * UpdateCurrentPower stores the split and OnLoadTrigger stores the load; the ratios and the
 * invention check read these two stored values, so they are as fresh as the last update. The
 * earnings code uses the same split for whole idle spans.
 */
#include "game/city/ConsumerManager.h"
#include "game/economy/Invention.h"
#include "game/economy/Location.h"
#include "game/economy/config/LocationAsset.h"
#include "game/inventory/FactoryManager.h"
#include "game/lab/Lab.h"
#include "game/lab/LabManager.h"
#include "game/lab/LabSavedProperties.h"
#include "game/plant/PowerPlant.h"

namespace zt {
namespace {

// Power of 300 against a load of 200 gives 1.5, or 1 when clamped.
float Ratio(BigDouble power, BigDouble load, bool clamp) {
    float ratio = (power / load).ToFloat();
    return clamp ? Clamp(ratio, 0, 1) : ratio;
}

} // namespace

BigDouble Location::FactoryDemand() const {
    auto* factory = LocationAsset->HasFactory ? GetSaveable<FactoryManager>() : nullptr;
    return factory ? factory->GetFactoryPowerDemand() : BigDouble();
}

// Consumers are served in a fixed order: laboratory, factory, city. With power 100 and demands of
// 30, 50 and 40, the city gets the remaining 20 and the surplus is 0. The total must cover the
// same span as idleSeconds.
PowerBreakdown Location::GetAvailablePowerBreakdown(BigDouble totalPower, double idleSeconds) {
    // UpdateCurrentPower passes 0 to ask for a single tick; without this, all demands would be
    // multiplied by zero.
    if (idleSeconds == 0) idleSeconds = 1;
    // The laboratory takes all it needs, even when that leaves less than nothing.
    BigDouble lab = Lab->LabManager->LabPower.Value().PowerUsage * idleSeconds;
    BigDouble rest = totalPower - lab;
    auto serve = [&](BigDouble demand) {
        BigDouble share = Clamp(demand * idleSeconds, 0, rest);
        rest -= share;
        return share;
    };
    // When the laboratory has used up everything, the upper bound for the clamp would lie below
    // its lower bound of 0, so the others are skipped.
    BigDouble factory = rest > 0 ? serve(FactoryDemand()) : BigDouble();
    BigDouble city = rest > 0 ? serve(City().GetCityLoad()) : BigDouble();
    return {{PowerConsumerType::Lab, lab},
            {PowerConsumerType::Factory, factory},
            {PowerConsumerType::City, city},
            {PowerConsumerType::Surplus, rest}};
}

PowerBreakdown Location::GetLoadPerTick() {
    return {{PowerConsumerType::Lab, Lab->GetSavedProperties()->PowerUsage},
            {PowerConsumerType::City, City().GetCityLoad()},
            {PowerConsumerType::Factory, FactoryDemand()}};
}

void Location::UpdateCurrentPower() { CurrentPower = GetAvailablePowerBreakdown(PowerPlant->TotalPower(), 0); }

void Location::OnLoadTrigger() {
    UpdateCurrentPower();
    m_runtimeLoad = GetLoadPerTick();
    // Raised once both the power and the load are up to date, so listeners can ask for ratios at
    // once. They receive a copy of the load.
    RuntimeLoadChanged.Raise(PowerBreakdown(m_runtimeLoad));
}

float Location::GetPowerRatio(bool clamp) const { return Ratio(CurrentPower.Total(), m_runtimeLoad.Total(), clamp); }

float Location::GetPowerRatio(PowerConsumerType type, bool clamp) const {
    BigDouble load = m_runtimeLoad.GetPowerByType(type);
    // A consumer that asks for nothing counts as fully supplied, which also avoids a division by
    // zero.
    return load == 0 ? 1 : Ratio(CurrentPower.GetPowerByType(type), load, clamp);
}

bool Location::IsInventionPowerRequirementsMet(IUpgrade* upgrade) {
    auto* invention = dynamic_cast<Invention*>(upgrade);
    if (!invention || !invention->HasLoadRequirement()) return true;
    // The upgrade has to fit on top of the present load: with power 100 and load 90, an extra 10
    // passes and 11 does not. Upgrades that are not inventions, or need no power, have already
    // passed.
    return CurrentPower.Total() / (m_runtimeLoad.Total() + ExtraPowerNeededForInventionUpgrade(invention)) >= 1;
}

BigDouble Location::ExtraPowerNeededForInventionUpgrade(Invention* invention) {
    if (!invention->HasLoadRequirement() || invention->IsMaxLevel(LocationAsset)) return 0;
    int level = invention->GetLevel(LocationAsset);
    // An owned invention already carries its present load, so only the step to the next level
    // counts. For a factory invention with base 100 and factor 0.1, going from level 2 to 3 needs
    // 133.1 - 121 = 12.1.
    if (level >= 0)
        return ExtraPowerNeededForInvention(invention, level + 1) - ExtraPowerNeededForInvention(invention, level);
    // A negative level means there is no earlier load to subtract. The first level is 0 for
    // factory inventions and 1 for the others.
    return ExtraPowerNeededForInvention(invention, invention->GetInventionType() == InventionType::Factory ? 0 : 1);
}

BigDouble Location::ExtraPowerNeededForInvention(Invention* invention, int level) {
    if (invention->GetInventionType() != InventionType::Factory)
        return City().GetInventionExpectedLoadForTown(invention, level);
    return invention->GetApplianceBaseLoad() * BigDouble::Pow(invention->LoadIncreaseBaseFactor() + 1, level);
}

} // namespace zt
