/*
 * Checks the helpers that work on saved text and JSON: renaming types, building a record under a
 * chosen type name, naming the types of elements, giving workers identifiers and reading old fuel
 * records. Square and Tile, declared here, are the records that the building tests serialize. The
 * fixture registers Square but not Tile, so a type name for Tile can come only from its own
 * markers. Built text is compared whole, so key order and spacing count as much as the values.
 */
#include <nlohmann/json.hpp>

#include "game/saves/ES3UserType_GameFeatures.h"
#include "game/saves/conversion/ES3HelperJson.h"
#include "game/saves/conversion/ES3TypeRewriter.h"
#include "game/saves/legacy/LegacyLocations.h"
#include "support/EngineTest.h"

namespace zt {
namespace {

using ES3Helper::ConvertRawOverridingType;

struct IShape : Record {
    virtual int Corners() const = 0;
};

struct Square : IShape {
    void Describe(Fields& fields) override { FIELDS(Side); }
    int Corners() const override { return 4; }
    int Side = 2;
};

struct Tile : Square, IES3Marked {
    // Three of the four fields drop out, each by a different rule: Unlisted isn't in the
    // ES3Serializable list, Secret is listed but ES3NonSerializable wins over that, and Glaze is
    // listed but has a type that can't be saved. What is left is {"Side":2}.
    void Describe(Fields& fields) override { FIELDS(Side, Unlisted, Secret, Glaze); }
    ES3Markers Markers() const override {
        return {ES3HelperForceSerializeAsAttribute("Old.Tile"), ES3Serializable{{"Side", "Secret", "Glaze"}},
                ES3NonSerializable{{"Secret"}}};
    }
    int Unlisted = 0;
    int Secret = 0;
    Color Glaze; // cannot be saved
};

class SaveTextToolsTest : public EngineTest {
protected:
    SaveTextToolsTest() {
        _options.registerTypes = [](TypeRegistry& types) { types.AddSaved<Square>("New.Square"); };
    }
};

TEST_F(SaveTextToolsTest, RenamesApplyInOrderToPlainTextOrToValuesOnly) {
    // The pairs chain: "A" turns into "B" by the first and that "B" into "C" by the second. In the
    // other order "A" would end as "B".
    ES3TypeRewriter::Renames map{{"A", "B"}, {"B", "C"}};
    std::string json = R"({"A": {"__type": "A", "list": ["xAx", 1]}})";
    EXPECT_EQ(ES3TypeRewriter::PatchTypesRaw(json, map), R"({"C": {"__type": "C", "list": ["xCx", 1]}})");
    // Here the key keeps its "A"; the raw patch above changes it too.
    EXPECT_EQ(ES3TypeRewriter::RewriteTypes(json, map), R"({"A":{"__type":"C","list":["xCx",1]}})");
}

TEST_F(SaveTextToolsTest, ARecordIsBuiltUnderItsForcedNameWithItsChosenMembers) {
    // A blank text counts as an empty document. The value has the very type asked for, so its name
    // stands once, beside "value".
    EXPECT_EQ(ConvertRawOverridingType<Tile>(" ", "K", Tile()), R"({"K":{"__type":"Old.Tile","value":{"Side":2}}})");
    // Asked for as a Square but really a Tile: the outer name is the declared type, the inner one
    // the value's own. "K" is replaced in place and "L" stays.
    EXPECT_EQ(ConvertRawOverridingType<Square>(R"({"K": 1, "L": 2})", "K", Tile()),
              R"({"K":{"__type":"New.Square,Zentara","value":{"__type":"Old.Tile","Side":2}},"L":2})");
    EXPECT_EQ(ErrorOf([] { ES3HelperForceSerializeAsAttribute blank(" "); }), "typeName");
    EXPECT_EQ(ErrorOf([] { ES3HelperForceSerializeAsAttribute none(static_cast<std::type_info*>(nullptr)); }),
              "targetType");
}

TEST_F(SaveTextToolsTest, InterfaceElementsAndMapValuesNameTheirTypes) {
    auto build = [](const auto& data) {
        Json value;
        ES3Helper::BuildValueToken(Writer(value), data);
        return value.dump();
    };
    // Behind an interface pointer the reader can't know the class, so each element names it; a
    // null stays null.
    EXPECT_EQ(
        build(std::vector<std::shared_ptr<IShape>>{std::make_shared<Square>(), nullptr, std::make_shared<Tile>()}),
        R"([{"__type":"New.Square,Zentara","Side":2},null,{"__type":"Old.Tile","Side":2}])");
    EXPECT_EQ(build(std::vector<Square>(1)), R"([{"Side":2}])");
    // A map value names its type even where a vector of the same Square, above, doesn't; DateTime,
    // below, goes without.
    EXPECT_EQ(build(OrderedMap<int, Square>{{7, {}}}), R"({"7":{"__type":"New.Square,Zentara","Side":2}})");
    EXPECT_EQ(build(OrderedMap<std::string, DateTime>{{"a", {}}}), R"({"a":{"ticks":0}})");
    EXPECT_EQ(build(ES3UserType_GameFeaturesArray(1)), "[{}]");
}

TEST_F(SaveTextToolsTest, WorkersWithoutAnIdentifierGetOneWhereverTheyAre) {
    using Legacy::V05toV06Converter::ConvertRawString;
    Json tree =
        ParseJson(ConvertRawString(R"([{"WorkersSavedProperties": {"Workers": [{"UID": " "}, {}, {"UID": 5}]}}])"));
    // A blank and an absent UID are both filled, with different values of 36 characters, while one
    // that is present is kept, even as a number.
    Json& workers = tree[0]["WorkersSavedProperties"]["Workers"];
    EXPECT_EQ(workers[0]["UID"].get<std::string>().size(), 36u);
    EXPECT_NE(workers[0]["UID"], workers[1]["UID"]);
    EXPECT_EQ(workers[2]["UID"], 5);
    // Text that can't be parsed comes back as it was instead of throwing.
    EXPECT_EQ(ConvertRawString("{ torn"), "{ torn");
}

TEST_F(SaveTextToolsTest, TheFuelConverterReadsAnyFuelAsOldCrankJuiceAndCannotWrite) {
    StoredValue stored("list", ParseJson(R"([{"__type": "Gone", "CrankJuice": {"mantissa": 4}, "AutoBuyAmount": 2}])"));
    auto fuels = stored.As<std::vector<Legacy::V04::FuelSavedPropertiesConverter>>();
    // The type name "Gone" is not needed for reading: the record becomes crank juice all the same,
    // and its mantissa of 4 becomes 4 bottles.
    EXPECT_EQ(dynamic_cast<Legacy::V04::CrankJuiceSavedProperties&>(*fuels.at(0).Value).Bottles, 4);
    EXPECT_THROW(StoredValue::Of(fuels), Error);
}

} // namespace
} // namespace zt
