#pragma once

#include "engine/storage/SaveFile.h"
#include "game/economy/ISaveable.h"
#include "game/economy/LocationSavedProperties.h"
#include "game/plant/PowerPlantSavedProperties.h"
#include "game/plant/WorkersManagerSavedProperties.h"
#include "game/saves/conversion/ES3Markers.h"
#include "game/saves/legacy/OnlyCrankPlant.h"

// The layouts that the root key "Locations" had from 0.4 to 0.6. Only the conversion uses them. A record that did not
// change is shared with the layout before it.

namespace zt::Legacy {

void RegisterTypes(TypeRegistry& types);

// Saves always carried the type names of their day. This gives the locations those of one layout's records.
void RenameToLayout(const SaveFile& file, const std::string& layoutNamespace);
// The way back, for the types that the layout's records write.
void RenameToCurrent(const SaveFile& file, const std::string& layoutNamespace);

struct CrankJuice : IFuelSavedProperties {
    void Describe(Fields& fields) override {
        fields.Add("CrankJuice", Bottles);
        FIELDS(AutoBuyAmount);
    }
    BigDouble Bottles;
};

template <class Fuel, class PowerSource, class MuscleManager>
struct PowerPlant {
    void Describe(Fields& fields) {
        FIELDS(FuelSavedProperties, PowerSourceSavedProperties, LockedTurbinesSavedProperties, WorkersSavedProperties);
    }
    std::shared_ptr<Fuel> FuelSavedProperties;
    std::vector<PowerSource> PowerSourceSavedProperties;
    std::vector<OnlyCrankPlant::LockedTurbineSavedProperties> LockedTurbinesSavedProperties;
    std::optional<MuscleManager> WorkersSavedProperties;
};

template <class Plant, class Town>
struct Location {
    void Describe(Fields& fields) {
        FIELDS(ID, PowerPlantSavedProperties, LabSavedProperties, Consumers, Money, ResearchCurrency,
               UnclaimedPrestigePoints, LastSave);
    }
    int ID = 0;
    std::optional<Plant> PowerPlantSavedProperties;
    std::optional<OnlyCrankPlant::LabSavedProperties> LabSavedProperties;
    Town Consumers;
    BigDouble Money;
    BigDouble ResearchCurrency;
    BigDouble UnclaimedPrestigePoints;
    DateTime LastSave;
};

template <class LocationRecord>
struct LocationsManager {
    void Describe(Fields& fields) { FIELDS(ActiveLocation, Locations); }
    int ActiveLocation = 0;
    OrderedMap<int, LocationRecord> Locations;
};

// 0.4: the town only counts its consumers.
namespace V04 {

inline constexpr char NAMESPACE[] = "Assets.Scripts.Services.Saving.Legacy.LocationsV0._4.";

struct CrankJuiceSavedProperties : CrankJuice {};

struct MuscleManagerSavedProperties {
    void Describe(Fields& fields) { FIELDS(Workers); }
    std::vector<OnlyCrankPlant::MuscleSavedProperties> Workers;
};

struct ConsumerManagerSavedProperties {
    void Describe(Fields& fields) { FIELDS(BuildingZones, Consumers); }
    std::vector<OnlyCrankPlant::BuildingZoneSavedProperties> BuildingZones;
    int Consumers = 0;
};

using PowerSourceSavedProperties = OnlyCrankPlant::CrankTurbineSavedProperties;
using PowerPlantSavedProperties =
    PowerPlant<CrankJuiceSavedProperties, PowerSourceSavedProperties, MuscleManagerSavedProperties>;
using LocationSavedProperties = Location<PowerPlantSavedProperties, ConsumerManagerSavedProperties>;
using LocationsManagerSavedProperties = LocationsManager<LocationSavedProperties>;

struct SaveFilev04 {
    void Describe(Fields& fields) { fields.Add("Consumers", ConsumerManagerData); }
    CustomObject<ConsumerManagerSavedProperties> ConsumerManagerData;
};

// A fuel member that reads as this layout's crank juice, whatever type it names. It cannot be written.
struct FuelSavedPropertiesConverter {
    void Read(const Reader& reader);
    void Write(const Writer& writer) const;

    std::shared_ptr<IFuelSavedProperties> Value;
};

} // namespace V04

// 0.5: the zones hold the consumers, and the fuel names its type.
namespace V05 {

inline constexpr char NAMESPACE[] = "Assets.Scripts.Services.Saving.Legacy.v0._4_v0._5.";

struct CrankJuiceSavedProperties : CrankJuice, IES3Marked {
    ES3Markers Markers() const override;
};

struct MuscleManagerSavedProperties : V04::MuscleManagerSavedProperties, IES3Marked {
    ES3Markers Markers() const override;
};

struct ConsumerSavedProperties {
    void Describe(Fields& fields) { FIELDS(ProrotypeGUID); }
    std::string ProrotypeGUID;
};

struct BuildingZoneSavedProperties : OnlyCrankPlant::BuildingZoneSavedProperties {
    void Describe(Fields& fields) { FIELDS(Id, Level, IsUnlocked, Consumers); }
    std::vector<ConsumerSavedProperties> Consumers;
};

struct ConsumerManagerSavedProperties {
    void Describe(Fields& fields) { FIELDS(BuildingZones); }
    void Reset() { BuildingZones.clear(); }
    std::vector<std::optional<BuildingZoneSavedProperties>> BuildingZones;
};

using PowerPlantSavedProperties =
    PowerPlant<IFuelSavedProperties, V04::PowerSourceSavedProperties, MuscleManagerSavedProperties>;
using LocationSavedProperties = Location<PowerPlantSavedProperties, ConsumerManagerSavedProperties>;

struct LocationsManagerSavedProperties : LocationsManager<LocationSavedProperties>, IES3Marked {
    ES3Markers Markers() const override;
};

} // namespace V05

// 0.6: today's layout, but each plant still holds its workers.
namespace V06 {

inline constexpr char NAMESPACE[] = "Assets.Scripts.Services.Saving.Legacy.v0._6_v0._7.";

struct CrankJuiceSavedProperties : CrankJuice {};

struct PowerSourceSavedProperties {
    void Describe(Fields& fields) { FIELDS(Rank, FortifiedTier); }
    int Rank = 0;
    int FortifiedTier = 0;
};

struct MuscleSavedProperties : zt::MuscleSavedProperties {};

struct MuscleManagerSavedProperties {
    void Describe(Fields& fields) { FIELDS(Workers); }
    std::vector<MuscleSavedProperties> Workers;
};

using PowerPlantSavedProperties =
    PowerPlant<IFuelSavedProperties, PowerSourceSavedProperties, MuscleManagerSavedProperties>;

struct LocationSavedProperties {
    void Describe(Fields& fields);
    int ID = 0;
    OrderedMap<std::string, std::shared_ptr<ISavedProperties>> LocationsSaveablesByType;
    std::optional<V06::PowerPlantSavedProperties> PowerPlantSavedProperties;
    std::shared_ptr<zt::LabSavedProperties> LabSavedProperties;
    std::shared_ptr<zt::ConsumerManagerSavedProperties> Consumers;
    BigDouble Money;
    BigDouble ResearchCurrency;
    BigDouble UnclaimedPrestigePoints;
    DateTime LastSave;
    ResourceAmounts ZTResources;
};

using LocationsManagerSavedProperties = LocationsManager<LocationSavedProperties>;

} // namespace V06

namespace V05toV06Converter {

// Gives an identifier to every worker that lacks one. Text that cannot be converted comes back unchanged.
std::string ConvertRawString(const std::string& rawString);

} // namespace V05toV06Converter
} // namespace zt::Legacy
