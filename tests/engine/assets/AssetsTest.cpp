/*
 * Loads JSON through Assets into a small asset type and checks both the objects and the error
 * messages. The fixture registers Drink through the engine options, and Describe ties its fields
 * to the names used in the JSON. One test covers references, bases and label order, the other the
 * place that a failure reports.
 */
#include "engine/assets/TypeRegistry.h"
#include "support/EngineTest.h"

namespace zt {
namespace {

// Berry follows Lime and is therefore 5, which the first test relies on.
ZT_ENUM(Flavour, Plain = -1, Lime = 4, Berry);

struct Drink : Asset {
    void Describe(Fields& fields) override { FIELDS(Price, Taste, Next, Stock); }

    BigDouble Price;
    Flavour Taste = Flavour::Plain;
    Ref<Drink> Next;
    OrderedMap<Flavour, std::vector<int>> Stock;
};

class AssetsTest : public EngineTest {
protected:
    AssetsTest() {
        _options.registerTypes = [](TypeRegistry& types) { types.Add<Drink>(); };
    }
};

TEST_F(AssetsTest, ReadsDefaultsBasesAndForwardReferencesAndKeepsTheOrderOfALabel) {
    // The first item points to one that comes later. The second takes Taste and Stock from its
    // base, replaces Price, and defines its Next in place as an unnamed Drink.
    Assets::LoadText(R"({"$type": "Drink", "$labels": ["Drinks"], "$items": [
        {"$id": "b", "Price": "1e400", "Taste": "Berry", "Next": "a", "Stock": {"Lime": "1 2"}},
        {"$id": "a", "$base": "b", "Price": 5, "Next": {"Taste": 4}}]})");
    auto drinks = Assets::LoadByLabel<Drink>("Drinks");
    ASSERT_EQ(drinks.size(), 2u);
    // 1e400 is beyond the range of a double, so it must not pass through one.
    EXPECT_EQ(drinks[0]->Price.Exponent(), 400);
    EXPECT_EQ(drinks[0]->Next, drinks[1]);
    EXPECT_EQ(drinks[1]->Price, 5);
    EXPECT_EQ(static_cast<int>(drinks[1]->Taste), 5);
    EXPECT_EQ(drinks[1]->Stock.at(Flavour::Lime), (std::vector{1, 2}));
    EXPECT_EQ(drinks[1]->Next->Taste, Flavour::Lime);
}

TEST_F(AssetsTest, BrokenConfigurationNamesItsFilePlaceAndField) {
    // The order matters: the id "a" is still taken in the sixth case although the load that
    // introduced it failed. The last text must end in an error before its nesting exhausts the
    // stack.
    const std::pair<std::string, std::string> cases[] = {
        {R"({"$type": "Drink", "$id": "a", "Prize": 1})", "fixture: a.Prize: unknown field"},
        {R"({"$type": "Drink", "$id": "b", "Next": "z"})", "fixture: b.Next: there is no asset \"z\""},
        {R"({"$type": "Drink", "$id": "c", "Stock": {"Lime": [1, 2.5]}})", "fixture: c.Stock.Lime.1: expected a whole"},
        {R"({"$type": "Drink", "$id": "d", "Taste": "Mud"})", "fixture: d.Taste: unknown value"},
        {R"({"$type": "Drink", "$id": "e", "$base": "e"})", "fixture: e: \"$base\" is unknown or circular"},
        {R"({"$type": "Drink", "$id": "a"})", "fixture: a: the id is taken"},
        {R"({"$type": "Soup", "$id": "f"})", "fixture: f: unknown type"},
        {std::string(100'000, '['), "fixture: The JSON text is nested too deeply"},
    };
    for (const auto& [json, message] : cases) {
        std::string error = ErrorOf([&] { Assets::LoadText(json); });
        EXPECT_TRUE(error.starts_with(message)) << error;
    }
}

} // namespace

} // namespace zt
