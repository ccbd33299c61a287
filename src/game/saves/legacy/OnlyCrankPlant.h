/*
 * Describes the root of a save from before 0.4 as plain records for a reader to fill. Each
 * Describe ties members to the keys of the file, SaveFileCranksOnly gathers the root keys, and
 * CustomObject unwraps the "value" that each root key holds. Big numbers and dates arrive as small
 * records of their own, which ToBigDouble and ToDateTime turn into the game's types. Some of the
 * records also serve the layouts from 0.4 on, so a changed field reaches those too.
 */
#pragma once

#include "engine/Prelude.h"

// Saves before 0.4: one plant, with its town and laboratory, at the root of the file. Only ever read.

namespace zt::Legacy {

// A big number as the old files spell it, in two parts. The keys are in lower case, unlike the
// members, so they are given by hand.
struct BigDoubleJSON {
    void Describe(Fields& fields) {
        fields.Add("mantissa", Mantissa);
        fields.Add("exponent", Exponent);
    }
    BigDouble ToBigDouble() const { return BigDouble::FromParts(Mantissa, Exponent); }

    double Mantissa = 0;
    int64_t Exponent = 0;
};

// A date as the old files spell it: an object around a single tick count, not a bare number.
struct DateTimeJSON {
    void Describe(Fields& fields) { fields.Add("ticks", Ticks); }
    DateTime ToDateTime() const { return DateTime(Ticks); }

    int64_t Ticks = 0;
};

// A root key. Its "__type" is not read, and may name a class that is long gone.
template <class T>
struct CustomObject {
    void Describe(Fields& fields) { fields.Add("value", Value); }
    // The braces give every T a defined start: a number is zero, and an Array has no list until
    // one is read.
    T Value{};
};

using BigDoubleObject = CustomObject<BigDoubleJSON>;

// A member that no old save may lack.
template <class Nullable>
auto& Required(Nullable& member, std::string_view name) {
    // Tested before the dereference below, which is undefined for an empty optional. For a missing
    // list of scientists, passing "Scientists" as the name gives: The old save has no
    // "Scientists".
    if (!member) throw Error(ErrorKind::NullReference, Format("The old save has no \"{0}\"", name));
    // A reference into the member itself, not a copy, so the record must outlive its use.
    return *member;
}

namespace OnlyCrankPlant {

// None where the file lacks the list.
template <class T>
using Array = std::optional<std::vector<T>>;

// The second member has the name of the DateTime type because FIELDS takes the key from the
// member's name. Within this struct the plain name means the member.
struct PrestigeHistoryEntry {
    void Describe(Fields& fields) { FIELDS(Amount, DateTime); }
    BigDoubleJSON Amount;
    DateTimeJSON DateTime;
};

struct HistoricalStatsSavedProperties {
    // The root key of these stats, kept here so that SaveFileCranksOnly need not spell it again.
    static constexpr char LegacyKey[] = "HistoricalStats";

    void Describe(Fields& fields) { FIELDS(PrestigeHistory, PrestigeToNobelConversions); }
    Array<PrestigeHistoryEntry> PrestigeHistory;
    int PrestigeToNobelConversions = 0;
};

struct TriviaSavedProperties {
    void Describe(Fields& fields) { FIELDS(LastPlayDate, CompletedQuestions); }
    DateTimeJSON LastPlayDate;
    Array<std::string> CompletedQuestions;
};

// The 0.4 and 0.5 locations hold this same record, so its keys must suit them as well.
struct LabSavedProperties {
    void Describe(Fields& fields) {
        FIELDS(PowerUsage, PendingVials, VialProgression, FillBoostUpgrades, VialCapacityBoostUpgrades);
    }
    float PowerUsage = 0;
    BigDoubleJSON PendingVials;
    float VialProgression = 0;
    int FillBoostUpgrades = 0;
    int VialCapacityBoostUpgrades = 0;
};

struct ScientistSavedProperties {
    // The spelling of ProrotypeUID is the key in the file. Correcting it here would leave the
    // member unread.
    void Describe(Fields& fields) { FIELDS(ProrotypeUID, IsHired, IsActive, Level); }
    std::string ProrotypeUID;
    bool IsHired = false;
    bool IsActive = false;
    int Level = 0;
};

struct ScientistManagerSavedProperties {
    void Describe(Fields& fields) { FIELDS(Scientists); }
    // Keyed by a string of the file's own, next to the ProrotypeUID inside each entry. The whole
    // map may be missing, as with Array.
    std::optional<OrderedMap<std::string, ScientistSavedProperties>> Scientists;
};

struct LegacyInventionData {
    void Describe(Fields& fields) {
        // Here the type name is data: it is kept as text, so no class of that name has to exist.
        fields.Add("__type", Type);
        FIELDS(Level, UID);
    }
    std::string Type;
    int Level = 0;
    std::string UID;
};

// Also the worker record of the 0.4 and 0.5 layouts, which list it under "Workers" instead of
// "Muscles".
struct MuscleSavedProperties {
    void Describe(Fields& fields) { FIELDS(PrototypeUID, AssignedTurbineIndex, Name, CurrentEndurance, Level); }
    std::string PrototypeUID;
    int AssignedTurbineIndex = 0;
    std::string Name;
    float CurrentEndurance = 0;
    int Level = 0;
};

struct LockedTurbineSavedProperties {
    void Describe(Fields& fields) { FIELDS(Index); }
    int Index = 0;
};

// Carries no index, unlike a locked turbine, so only its position in the list tells one turbine
// from another.
struct CrankTurbineSavedProperties {
    void Describe(Fields& fields) { FIELDS(Rank); }
    int Rank = 0;
};

// The 0.4 town uses this zone as it is, and the 0.5 zone derives from it and adds its consumers.
struct BuildingZoneSavedProperties {
    void Describe(Fields& fields) { FIELDS(Id, Level, IsUnlocked); }
    int Id = 0;
    int Level = 0;
    bool IsUnlocked = false;
};

struct MuscleManagerSavedProperties {
    void Describe(Fields& fields) { FIELDS(Muscles); }
    Array<MuscleSavedProperties> Muscles;
};

struct ConsumerManagerSavedProperties {
    void Describe(Fields& fields) {
        FIELDS(BuildingZones);
        // The key "Consumers" holds a plain count here, not a list.
        fields.Add("Consumers", ConsumersCount);
    }
    Array<BuildingZoneSavedProperties> BuildingZones;
    int ConsumersCount = 0;
};

struct CrankJuiceSavedProperties {
    // The amount is a number in two parts here. Later layouts read the same key straight into a
    // BigDouble.
    void Describe(Fields& fields) { FIELDS(CrankJuice, AutoBuyAmount); }
    BigDoubleJSON CrankJuice;
    int AutoBuyAmount = 0;
};

struct GameFeaturesSavedProperites {
    void Describe(Fields& fields) {
        // A flag is read only if it is listed here; one that is merely declared below stays false.
        FIELDS(IsCrankMuscleUnlocked, IsCrankJuiceUnlocked, IsLabUnlocked, IsScientistHired, IsAddNewConsumersUnlocked,
               IsFirstHouseBuilt, IsLabUpgradesUnlocked, IsLabProductsUnlocked, CrankJuiceCapacityExtensionUnlocked,
               IsMayorUnlocked, HadMayorInteraction, PrestigeUnlocked, HasPrestiged, HasUnlockedAbilitiesTree,
               HasUpgradedZone);
    }
    bool IsCrankMuscleUnlocked = false;
    bool IsCrankJuiceUnlocked = false;
    bool IsLabUnlocked = false;
    bool IsScientistHired = false;
    bool IsAddNewConsumersUnlocked = false;
    bool IsFirstHouseBuilt = false;
    bool IsLabUpgradesUnlocked = false;
    bool IsLabProductsUnlocked = false;
    bool CrankJuiceCapacityExtensionUnlocked = false;
    bool IsMayorUnlocked = false;
    bool HadMayorInteraction = false;
    bool PrestigeUnlocked = false;
    bool HasPrestiged = false;
    bool HasUnlockedAbilitiesTree = false;
    bool HasUpgradedZone = false;
};

struct SaveFileCranksOnly {
    void Describe(Fields& fields) {
        // Where the key differs from the member's name it is given by hand. Some keys repeat
        // inside their value: the muscles lie at Muscles, value, Muscles, and the consumer count
        // at Consumers, value, Consumers.
        fields.Add(HistoricalStatsSavedProperties::LegacyKey, HistoricalStatsData);
        FIELDS(GameVersion, Trivia);
        fields.Add("Lab", LabData);
        fields.Add("Scientists", ScientistManagerData);
        FIELDS(Inventions);
        fields.Add("Muscles", MusclesData);
        FIELDS(LockedTurbines, ActiveTurbines);
        fields.Add("Consumers", ConsumerManagerData);
        fields.Add("CrankJuice", CrankJuiceData);
        fields.Add("Nobels", NobelsData);
        fields.Add("UnclaimedPrestigePoints", UnclaimedPrestigePointsData);
        fields.Add("ClaimedPrestigePoints", ClaimedPrestigeData);
        fields.Add("ResearchCurrency", ResearchCurrencyData);
        fields.Add("Money", MoneyData);
        fields.Add("SaveTime", SaveTimeData);
        fields.Add("GameFeatures", GameFeaturesData);
    }

    CustomObject<HistoricalStatsSavedProperties> HistoricalStatsData;
    CustomObject<std::string> GameVersion;
    CustomObject<TriviaSavedProperties> Trivia;
    CustomObject<LabSavedProperties> LabData;
    CustomObject<ScientistManagerSavedProperties> ScientistManagerData;
    // Here the value is the list itself, with no record around it: the first invention's level
    // lies at Inventions, value, 0, Level.
    CustomObject<Array<LegacyInventionData>> Inventions;
    CustomObject<MuscleManagerSavedProperties> MusclesData;
    CustomObject<Array<LockedTurbineSavedProperties>> LockedTurbines;
    CustomObject<Array<CrankTurbineSavedProperties>> ActiveTurbines;
    CustomObject<ConsumerManagerSavedProperties> ConsumerManagerData;
    CustomObject<CrankJuiceSavedProperties> CrankJuiceData;
    BigDoubleObject NobelsData;
    BigDoubleObject UnclaimedPrestigePointsData;
    BigDoubleObject ClaimedPrestigeData;
    BigDoubleObject ResearchCurrencyData;
    BigDoubleObject MoneyData;
    CustomObject<DateTimeJSON> SaveTimeData;
    CustomObject<GameFeaturesSavedProperites> GameFeaturesData;
};

} // namespace OnlyCrankPlant
} // namespace zt::Legacy
