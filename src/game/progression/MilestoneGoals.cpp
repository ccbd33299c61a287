/*
 * Measures how far a milestone's goal has been reached and writes the goal as a sentence. Both
 * entry points branch on the goal type, and both find an invention through the same lookup by UID.
 * The measuring branches read the game's state afresh on each call and end in one of three
 * helpers, for counts, levels or rates, which yield a fraction and two texts. Nothing is stored
 * between calls, so a caller that wants news has to measure again.
 */
#include "game/progression/MilestoneGoals.h"

#include "game/city/BuildingZone.h"
#include "game/city/ConsumerManager.h"
#include "game/city/ConsumerManagerSavedProperties.h"
#include "game/city/ConsumerType.h"
#include "game/city/TownMap.h"
#include "game/core/ZTLogger.h"
#include "game/economy/GameManager.h"
#include "game/economy/Invention.h"
#include "game/economy/InventionsManager.h"
#include "game/economy/Location.h"
#include "game/economy/LocationSavedProperties.h"
#include "game/economy/LocationsManager.h"
#include "game/economy/TickRate.h"
#include "game/economy/config/InventionPrototype.h"
#include "game/economy/config/LocationAsset.h"
#include "game/hud/TMPTags.h"
#include "game/lab/Lab.h"
#include "game/lab/LabManager.h"
#include "game/lab/ScientistManager.h"
#include "game/plant/PowerPlant.h"
#include "game/progression/TreeClaimeable.h"
#include "game/progression/config/MilestonePrototype.h"
#include "game/saves/HistoricalStatsSavedProperties.h"

namespace zt {

namespace {

// Null has two sources: the milestone names no prototype, which is logged, or the upgrade found is
// not of the wanted type, which is not logged. Callers must test for it.
template <class Target, class Prototype>
Ref<Target> GetMilestoneTarget(const MilestonePrototype& milestone, const Ref<Prototype>& prototype,
                               const char* missing) {
    if (prototype) return InventionsManager::Instance()->GetUpgradeByUUID(prototype->UID).template As<Target>();
    ZTLogger::LogExceptionWithoutCallbacks(Error(ErrorKind::InvalidOperation, missing + milestone.UID));
    return nullptr;
}

Ref<Invention> TargetInvention(const MilestonePrototype& milestone) {
    return GetMilestoneTarget<Invention>(milestone, milestone.InventionPrototype,
                                         "No Invention Prototype for prototpe: ");
}

Ref<TreeClaimeable> TargetNode(const MilestonePrototype& milestone) {
    return GetMilestoneTarget<TreeClaimeable>(milestone, milestone.TreeClaimeable, "No TreeClaimeable for prototpe: ");
}

// -1 for a zone that is locked, or whose location was never visited.
int ZoneLevelOf(const MilestonePrototype& milestone) {
    Ref<LocationsManager> locations = LocationsManager::Instance();
    int locationID = milestone.LocationAsset->ID;
    // The active location is read from its live zones, any other from its saved properties.
    if (Ref<Location> active = locations->ActiveLocation; active && active->ID() == locationID) {
        Ref<BuildingZone> zone = active->PowerPlant->ConsumerManager->TownMap->GetZoneByIndex(milestone.TargetID);
        return zone && zone->IsUnlocked.Value() ? zone->Level.Value() : -1;
    }
    std::shared_ptr<LocationSavedProperties> saved = locations->GetLocationSavedProperties(locationID);
    if (!saved || !saved->Consumers) return -1;
    const auto& zones = saved->Consumers->BuildingZones;
    // The saved list may be shorter than the index asks for; such a zone counts as locked.
    if (milestone.TargetID < 0 || milestone.TargetID >= std::ssize(zones)) return -1;
    const auto& zone = At(zones, milestone.TargetID);
    return zone.IsUnlocked ? zone.Level : -1;
}

MilestoneProgressData CountProgress(int64_t count, int64_t goal) {
    // Not capped: 12 of 10 gives 1.2, which is complete. The goal must be above 0, because 0 of 0
    // gives NaN, and that does not pass the test for completion.
    return {static_cast<float>(count) / static_cast<float>(goal), ToText(count), ToText(goal)};
}

// Levels count from 0 but read from 1.
MilestoneProgressData LevelProgress(int level, int goal) {
    // Level 2 with goal 4 gives 3 of 5, or 0.6. A locked zone, at -1, gives 0 of 1 for goal 0, so
    // unlocking it completes the goal. Widened before adding, so the largest int does not
    // overflow.
    return CountProgress(int64_t{level} + 1, int64_t{goal} + 1);
}

MilestoneProgressData RateProgress(BigDouble rate, BigDouble goal) {
    // The fraction uses the exact rate and the text the rounded-down one: 9.7 of 10 gives 0.97 and
    // shows 9, so the text does not claim the goal too early.
    return {(rate / goal).ToFloat(), BigDouble::Floor(rate).ToString(), goal.ToString()};
}

} // namespace

MilestoneProgressData MilestoneGoals::Measure(const MilestonePrototype& milestone) {
    Ref<Location> active = LocationsManager::Instance()->ActiveLocation;
    const LocationAsset* location = milestone.LocationAsset;
    int goal = milestone.IntGoal;
    switch (milestone.GoalType) {
    case MilestoneGoalType::InventionFortification:
        // The goal is first turned into an invention level, so that both sides of the fraction are
        // levels.
        if (Ref<Invention> target = TargetInvention(milestone))
            return LevelProgress(target->GetFortifiedLevel(location),
                                 target->GetFortificationLevelByGoal(location, goal));
        // Without a target the code goes on to the last return, 1 of 1, which counts as complete.
        break;
    case MilestoneGoalType::InventionLevel:
        if (Ref<Invention> target = TargetInvention(milestone)) return LevelProgress(target->GetLevel(location), goal);
        break;
    case MilestoneGoalType::TreeClaimeable:
        if (Ref<TreeClaimeable> target = TargetNode(milestone)) return LevelProgress(target->Level(), goal);
        break;
    case MilestoneGoalType::ZoneLevel: return LevelProgress(ZoneLevelOf(milestone), goal);
    case MilestoneGoalType::ConsumersBuilt:
        // Without an active location there is nothing to count, and the progress is 0.
        return CountProgress(
            active ? active->PowerPlant->ConsumerManager->GetNumberOfConsumersByType(milestone.ConsumerType) : 0, goal);
    case MilestoneGoalType::ScientistsHired:
        return CountProgress(ScientistManager::Instance()->NumberOfHiredOrHireableScientists(), goal);
    case MilestoneGoalType::ResetCount:
        return CountProgress(std::ssize(GameManager::Instance()->HistoricalStats->PrestigeHistory), goal);
    case MilestoneGoalType::EarningRate:
        // Revenue is kept for each tick but the goal is for each second, as its text says, hence
        // the factor.
        return RateProgress(active ? active->RevenuePerTick * TICKS_PER_SECOND : 0, milestone.BigDoubleGoal);
    case MilestoneGoalType::ResearchRate:
        return RateProgress(active ? BigDouble(active->Lab->LabManager->GetFillPerSecond()) : 0,
                            milestone.BigDoubleGoal);
    case MilestoneGoalType::Currency: return RateProgress(0, 0);
    case MilestoneGoalType::Vials:
    case MilestoneGoalType::Power: break;
    }
    // With nothing to measure, the milestone must not block those after it.
    return LevelProgress(0, 0);
}

std::string MilestoneGoals::Text(const MilestonePrototype& milestone, bool includeSpriteIcons) {
    bool fortifies = milestone.GoalType == MilestoneGoalType::InventionFortification;
    std::string verb = fortifies ? "Fortify" : "Upgrade";
    // The icon goes in front of the verb, so it appears in each sentence that toLevel builds.
    if (includeSpriteIcons) verb.insert(0, fortifies ? TMPTags::FORTIFY : TMPTags::UPGRADE);
    auto toLevel = [&](const std::string& name, int level) {
        // Shown one higher, as in the measured progress: level 4 reads "lvl 5".
        return Format("{0} {1} to lvl {2}", verb, name, level + 1);
    };
    int goal = milestone.IntGoal;
    auto unlockOrUpgrade = [&](const std::string& name) {
        // Level 0 is the first one, so reaching it means unlocking: for zone 1, goal 0 reads
        // "Unlock Zone 1" and goal 2 reads "Upgrade Zone 1 to lvl 3". The unlocking form has no
        // icon.
        return goal == 0 ? Format("{0} {1}", "Unlock", name) : toLevel(name, goal);
    };

    switch (milestone.GoalType) {
    case MilestoneGoalType::InventionFortification:
    case MilestoneGoalType::InventionLevel: {
        Ref<Invention> target = TargetInvention(milestone);
        // An empty text stands for a goal without a target.
        if (!target) return "";
        // The same conversion as in Measure, so the sentence and the progress name the same level.
        return toLevel(target->Name(),
                       fortifies ? target->GetFortificationLevelByGoal(milestone.LocationAsset, goal) : goal);
    }
    // Zone indexes count from 0 but read from 1: index 0 is "Zone 1".
    case MilestoneGoalType::ZoneLevel: return unlockOrUpgrade("Zone " + ToText(milestone.TargetID + 1));
    case MilestoneGoalType::TreeClaimeable:
        // The name comes straight from the prototype, so this text needs no lookup of the claimed
        // node.
        return milestone.TreeClaimeable ? unlockOrUpgrade(milestone.TreeClaimeable->Name) : "";
    case MilestoneGoalType::EarningRate:
        return Format("{0} Reach earning rate of {1}/s", TMPTags::MONEY, milestone.BigDoubleGoal);
    case MilestoneGoalType::ResearchRate:
        return Format("{0} Reach research rate of {1}/s", TMPTags::RESEARCH, milestone.BigDoubleGoal);
    case MilestoneGoalType::ConsumersBuilt: return Format("Build {0} {1}", goal, EnumName(milestone.ConsumerType));
    case MilestoneGoalType::ScientistsHired: return Format("Hire {0} permanent scientists", goal);
    case MilestoneGoalType::ResetCount:
        // The first reset has its own wording, since "1 times" would read badly.
        return goal == 1 ? "Prestige reset for the first time" : Format("Prestige reset {0} times", goal);
    default: return "";
    }
}

} // namespace zt
