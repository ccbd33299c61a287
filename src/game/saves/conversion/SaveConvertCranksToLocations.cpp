/*
 * Reads the text of a one-plant save into a single legacy record, then builds from it the records
 * of the layout with locations. The constructor checks the root keys before anything is read, so
 * the getters need only guard against lists missing inside them. The getters share nothing but
 * that record and leave it unchanged, so they can be called in any order. What belonged to the one
 * plant is filed under MAIN_LOCATION, which is 0.
 */
#include "game/saves/conversion/SaveConvertCranksToLocations.h"

#include <nlohmann/json.hpp>

#include "game/economy/Invention.h"
#include "game/lab/ScientistManagerSavedProperties.h"
#include "game/progression/Ability.h"
#include "game/progression/TriviaManager.h"
#include "game/saves/conversion/ES3TypeRewriter.h"
#include "game/saves/conversion/LegacyContent.h"

namespace zt {

using Legacy::Required;
using LegacyContent::MAIN_LOCATION;

namespace {

// Every root key that the step reads; the old game wrote them all, so a file without one is damaged.
constexpr const char* READ_ROOT_KEYS[] = {
    "HistoricalStats",       "Trivia",           "Lab",       "Scientists", "Inventions",  "Muscles",
    "LockedTurbines",        "ActiveTurbines",   "Consumers", "CrankJuice", "Nobels",      "UnclaimedPrestigePoints",
    "ClaimedPrestigePoints", "ResearchCurrency", "Money",     "SaveTime",   "GameFeatures"};

} // namespace

SaveConvertCranksToLocations::SaveConvertCranksToLocations(std::string_view rawFileString) {
    Json root = ParseJson(rawFileString);
    for (const char* key : READ_ROOT_KEYS) {
        // A null value counts as a missing key. The contains test must come before root[key],
        // which would otherwise add the absent member to the tree. If the root is not an object,
        // the first key fails, so the error names HistoricalStats.
        if (!root.is_object() || !root.contains(key) || root[key].is_null())
            throw Error(ErrorKind::NullReference, Format("The old save has no \"{0}\"", key));
    }
    ReadRecord(Reader(root, {.source = "The old save"}), _legacyData);
}

Legacy::V04::LocationsManagerSavedProperties SaveConvertCranksToLocations::GetLocationsManagerSavedProperties() const {
    const auto& town = _legacyData.ConsumerManagerData.Value;
    // The lab record goes over as it is, while money, research and prestige points leave the old
    // number type for BigDouble.
    Legacy::V04::LocationSavedProperties location{
        .ID = MAIN_LOCATION,
        .PowerPlantSavedProperties = GetPowerPlant(),
        .LabSavedProperties = _legacyData.LabData.Value,
        .Consumers = {Required(town.BuildingZones, "BuildingZones"), town.ConsumersCount},
        .Money = _legacyData.MoneyData.Value.ToBigDouble(),
        .ResearchCurrency = _legacyData.ResearchCurrencyData.Value.ToBigDouble(),
        .UnclaimedPrestigePoints = _legacyData.UnclaimedPrestigePointsData.Value.ToBigDouble(),
        .LastSave = GetSaveTime()};
    // ActiveLocation must name an entry of Locations, and the main one is the only entry there is.
    return {.ActiveLocation = MAIN_LOCATION, .Locations = {{MAIN_LOCATION, location}}};
}

Legacy::V04::PowerPlantSavedProperties SaveConvertCranksToLocations::GetPowerPlant() const {
    auto juice = std::make_shared<Legacy::V04::CrankJuiceSavedProperties>();
    juice->Bottles = _legacyData.CrankJuiceData.Value.CrankJuice.ToBigDouble();
    juice->AutoBuyAmount = _legacyData.CrankJuiceData.Value.AutoBuyAmount;
    // These values go in by position: juice, active turbines, locked turbines, workers. The two
    // turbine lists must keep this order.
    return {juice, Required(_legacyData.ActiveTurbines.Value, "ActiveTurbines"),
            Required(_legacyData.LockedTurbines.Value, "LockedTurbines"),
            Legacy::V04::MuscleManagerSavedProperties{Required(_legacyData.MusclesData.Value.Muscles, "Muscles")}};
}

GameFeaturesSavedProperites SaveConvertCranksToLocations::GetGameFeatures() const {
    // Through JSON, which copies the flags by name and drops the one that no longer exists.
    Json flags;
    WriteRecord(Writer(flags), _legacyData.GameFeaturesData.Value);
    GameFeaturesSavedProperites features;
    ReadRecord(Reader(flags, {}), features);
    return features;
}

std::vector<std::shared_ptr<IUpgrade>> SaveConvertCranksToLocations::GetInventions() const {
    std::vector<std::shared_ptr<IUpgrade>> upgrades;
    for (const auto& old : Required(_legacyData.Inventions.Value, "Inventions")) {
        // The saved type name decides what is built. An invention at level 3 becomes the map {0:
        // 3}, a level for each location, while an ability at level 3 keeps the plain number.
        if (old.Type == ES3TypeRewriter::ToFqn<Invention>()) {
            upgrades.push_back(std::make_shared<Invention>(old.UID, OrderedMap<int, int>{{MAIN_LOCATION, old.Level}}));
        } else if (old.Type == ES3TypeRewriter::ToFqn<Ability>()) {
            upgrades.push_back(std::make_shared<Ability>(old.UID, old.Level));
        } else {
            // An entry of any other type is left out of the result, and the conversion goes on.
            Log::Warning("Unrecognised LegacyInvention");
        }
    }
    return upgrades;
}

ScientistManagerSavedProperties SaveConvertCranksToLocations::GetScientistManagerSavedProperties() const {
    ScientistManagerSavedProperties record;
    for (const auto& [key, old] : Required(_legacyData.ScientistManagerData.Value.Scientists, "Scientists")) {
        // Every scientist is placed in the main location, hired or not, and keeps the old key.
        record.Scientists[key] = std::make_shared<ScientistSavedProperties>(old.ProrotypeUID, old.IsHired, old.IsActive,
                                                                            old.Level, MAIN_LOCATION);
    }
    return record;
}

TriviaSavedProperties SaveConvertCranksToLocations::GetTriviaSavedProperties() const {
    const auto& old = _legacyData.Trivia.Value;
    const auto& questions = Required(old.CompletedQuestions, "CompletedQuestions");
    TriviaSavedProperties record;
    // The old save has a single play date, which goes to Electricity. Christmas gets the earliest
    // date there is, since no play was recorded for it.
    record.LastPlayDate = {{static_cast<int>(TriviaCategory::Electricity), old.LastPlayDate.ToDateTime()},
                           {static_cast<int>(TriviaCategory::Christmas), DateTime::MinValue()}};
    // Being a set, it keeps a question once even if the old list names it twice.
    record.CompletedQuestions = OrderedSet<std::string>(questions.begin(), questions.end());
    return record;
}

HistoricalStatsSavedProperties SaveConvertCranksToLocations::GetHistoricalStatsSavedProperties() const {
    const auto& old = _legacyData.HistoricalStatsData.Value;
    HistoricalStatsSavedProperties record;
    // Each old prestige is credited to the main location. LocationHistory is not filled here:
    // SaveConversion adds a start date for location 0 at the end of its run.
    for (const auto& entry : Required(old.PrestigeHistory, "PrestigeHistory")) {
        record.PrestigeHistory.push_back({MAIN_LOCATION, entry.Amount.ToBigDouble(), entry.DateTime.ToDateTime()});
    }
    record.PrestigeToNobelConversions = old.PrestigeToNobelConversions;
    return record;
}

} // namespace zt
