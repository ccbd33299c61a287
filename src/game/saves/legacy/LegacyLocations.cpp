/*
 * Lets saves from 0.4 to 0.6 be read through records shaped like the saves of their day.
 * RegisterTypes makes each layout's type names known, RenameToLayout puts one layout's names into
 * the file before its records read it, and RenameToCurrent puts the current names back afterwards.
 * The step from 0.5 to 0.6 works on raw text instead and fills in missing worker identifiers.
 */
#include "game/saves/legacy/LegacyLocations.h"

#include <nlohmann/json.hpp>

#include "base/Guid.h"
#include "game/city/ConsumerManagerSavedProperties.h"
#include "game/lab/LabSavedProperties.h"
#include "game/saves/conversion/ES3TypeRewriter.h"
#include "game/saves/conversion/JsonPath.h"

namespace zt::Legacy {
namespace {

using ES3TypeRewriter::ToFqn;

// The workers' old holder has no class any more.
constexpr char RETIRED_MUSCLE_MANAGER[] = "MuscleManagerSavedProperties";

// Changes the tree in place. The path is tried from each object and array in turn, so the workers
// are found however deep their plant lies.
void IdentifyWorkers(Json& tree) {
    if (!tree.is_structured()) return;
    for (Json* worker : JsonPath::ObjectsIn(tree, "WorkersSavedProperties.Workers")) {
        // Indexing adds a null member where the key is missing, so a missing and a null identifier
        // are handled alike.
        Json& uid = (*worker)["UID"];
        // An identifier of blanks only, such as "  ", trims to nothing and is replaced, while "a1"
        // stays.
        if (uid.is_null() || (uid.is_string() && Trim(uid.get<std::string>()).empty())) uid = NewGuid(Chance());
    }
    for (Json& child : tree) IdentifyWorkers(child);
}

template <class Manager, class Juice>
void RegisterLayout(TypeRegistry& types, const std::string& space) {
    types.AddSaved<Manager>(space + "LocationsManagerSavedProperties");
    types.AddSaved<Juice>(space + "CrankJuiceSavedProperties");
}

} // namespace

void RegisterTypes(TypeRegistry& types) {
    RegisterLayout<V04::LocationsManagerSavedProperties, V04::CrankJuiceSavedProperties>(types, V04::NAMESPACE);
    RegisterLayout<V05::LocationsManagerSavedProperties, V05::CrankJuiceSavedProperties>(types, V05::NAMESPACE);
    RegisterLayout<V06::LocationsManagerSavedProperties, V06::CrankJuiceSavedProperties>(types, V06::NAMESPACE);
    // Only 0.6 has a muscle record of its own; 0.4 and 0.5 use the one of OnlyCrankPlant.
    types.AddSaved<V06::MuscleSavedProperties>(std::string(V06::NAMESPACE) + "MuscleSavedProperties");
}

void RenameToLayout(const SaveFile& file, const std::string& layoutNamespace) {
    auto legacy = [&](const char* name) { return ToFqn(layoutNamespace + name); };
    // Each pair goes from the name in the file to the layout's name. The turbine also changes its
    // class name, to PowerSourceSavedProperties.
    ES3TypeRewriter::PatchFileTypes(
        file, {{ToFqn<zt::CrankJuiceSavedProperties>(), legacy("CrankJuiceSavedProperties")},
               {ToFqn<zt::CrankTurbineSavedProperties>(), legacy("PowerSourceSavedProperties")},
               {ToFqn(RETIRED_MUSCLE_MANAGER), legacy("MuscleManagerSavedProperties")},
               {ToFqn<zt::MuscleSavedProperties>(), legacy("MuscleSavedProperties")},
               {ToFqn<zt::LocationsManagerSavedProperties>(), legacy("LocationsManagerSavedProperties")}});
}

void RenameToCurrent(const SaveFile& file, const std::string& layoutNamespace) {
    auto legacy = [&](const char* name) { return ToFqn(layoutNamespace + name); };
    ES3TypeRewriter::PatchFileTypes(
        file, {{legacy("CrankJuiceSavedProperties"), ToFqn<zt::CrankJuiceSavedProperties>()},
               {legacy("MuscleSavedProperties"), ToFqn<zt::MuscleSavedProperties>()},
               {legacy("LocationsManagerSavedProperties"), ToFqn<zt::LocationsManagerSavedProperties>()}});
}

void V04::FuelSavedPropertiesConverter::Read(const Reader& reader) {
    auto juice = reader.IsNull() ? nullptr : std::make_shared<CrankJuiceSavedProperties>();
    if (juice) ReadRecord(reader, *juice);
    // Set only after the read, so a read that throws leaves the earlier value. A null fuel stays
    // null and does not become an empty record.
    Value = juice;
}

void V04::FuelSavedPropertiesConverter::Write(const Writer&) const {
    throw Error(ErrorKind::NotImplemented, "The fuel of a 0.4 save is only ever read");
}

ES3Markers V05::CrankJuiceSavedProperties::Markers() const {
    return {ES3HelperForceSerializeAsAttribute("CrankJuiceSavedProperties")};
}

ES3Markers V05::MuscleManagerSavedProperties::Markers() const {
    return {ES3HelperForceSerializeAsAttribute(RETIRED_MUSCLE_MANAGER)};
}

ES3Markers V05::LocationsManagerSavedProperties::Markers() const {
    return {ES3HelperForceSerializeAsAttribute(&typeid(zt::LocationsManagerSavedProperties))};
}

void V06::LocationSavedProperties::Describe(Fields& fields) {
    FIELDS(ID, LocationsSaveablesByType, PowerPlantSavedProperties, LabSavedProperties, Consumers, Money,
           ResearchCurrency, UnclaimedPrestigePoints, LastSave, ZTResources);
}

std::string V05toV06Converter::ConvertRawString(const std::string& rawString) {
    try {
        Json tree = ParseJson(rawString);
        IdentifyWorkers(tree);
        return WriteJson(tree);
    } catch (const Error&) {
        // The changes were made to a parsed copy, so an Error at any step drops them all together.
        return rawString;
    }
}

} // namespace zt::Legacy
