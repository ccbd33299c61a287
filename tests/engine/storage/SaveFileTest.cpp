/*
 * Saves values under keys in a JSON file and checks the exact text, the way back, and what happens
 * when the file is damaged or the disk fails. House, Spider and Mood are registered under fixed
 * names, and those names, not the C++ ones, are written beside each value. Saving one key reads
 * the file first and carries the other entries over, which is why a file that cannot be read must
 * not be saved to.
 */
#include <gmock/gmock.h>

#include "engine/storage/Files.h"
#include "engine/storage/SaveFile.h"
#include "support/EngineTest.h"

namespace zt {
namespace {

using testing::HasSubstr;

// Cross is 7 and not its position 1, so the saved text shows that an enum is written by its value.
enum class Mood { Calm, Cross = 7 };

struct IPet : Record {
    virtual int Legs() const = 0;
};

struct Spider : IPet {
    void Describe(Fields& fields) override { FIELDS(Lost); }
    int Legs() const override { return 8 - Lost; }
    int Lost = 0;
};

// Pets are held through their base, so each is saved with its type's name. Favourite's type is
// known from the member and needs none.
struct House {
    void Describe(Fields& fields) { FIELDS(Rent, Built, Owner, Pets, Favourite); }
    BigDouble Rent;
    DateTime Built;
    Mood Owner = Mood::Cross;
    OrderedMap<int, std::shared_ptr<IPet>> Pets;
    std::shared_ptr<Spider> Favourite;
};

class SaveFileTest : public EngineTest {
protected:
    SaveFileTest() {
        _options.registerTypes = [](TypeRegistry& types) {
            types.AddSaved<House>("Town.House");
            types.AddSaved<Spider>("Town.House+Spider");
            types.AddSaved<Mood>("Town.Mood");
        };
    }
    // A new SaveFile for each call, so no test leans on what an earlier one holds.
    static SaveFile File() { return SaveFile::OnDisk("test.sav"); }
};

TEST_F(SaveFileTest, WritesTheLayoutAndReadsItBack) {
    // The same spider sits in Pets and in Favourite and is written out in full at both places.
    auto spider = std::make_shared<Spider>();
    spider->Lost = 1;
    House house{BigDouble::FromParts(1.5, 400),
                DateTime(639'087'408'000'000'001),
                Mood::Cross,
                {{3, spider}, {1, std::make_shared<Spider>()}},
                spider};
    File().Save("Home", house);
    File().Save("Mood", Mood::Cross);

    // Pets keep the order they were put in, 3 before 1, and are not sorted by key.
    EXPECT_EQ(File().LoadRaw(),
              R"({"Home":{"__type":"Town.House,Zentara","value":{"Rent":{"mantissa":1.5,"exponent":400},)"
              R"("Built":{"ticks":639087408000000001},"Owner":7,)"
              R"("Pets":{"3":{"__type":"Town.House+Spider,Zentara","Lost":1},)"
              R"("1":{"__type":"Town.House+Spider,Zentara","Lost":0}},"Favourite":{"Lost":1}}},)"
              R"("Mood":{"__type":"Town.Mood,Zentara","value":7}})");
    auto loaded = File().Load<House>("Home");
    EXPECT_EQ(loaded.Rent, house.Rent);
    EXPECT_EQ(loaded.Built, house.Built);
    EXPECT_EQ(loaded.Pets.at(3)->Legs(), 7);
    EXPECT_EQ(loaded.Pets.at(1)->Legs(), 8);
    EXPECT_EQ(File().Load<Mood>("Mood"), Mood::Cross);
}

TEST_F(SaveFileTest, ARootPointerKeepsItsRunTimeTypeOrIsNull) {
    SaveFile file = SaveFile::InMemory("cache");
    file.Save("Pet", std::shared_ptr<IPet>(std::make_shared<Spider>()));
    file.Save("None", std::shared_ptr<House>());

    EXPECT_EQ(file.Load<std::shared_ptr<IPet>>("Pet")->Legs(), 8);
    EXPECT_EQ(file.Load<std::shared_ptr<House>>("None"), nullptr);
    // A pointer's stored type is checked against the one asked for: a Spider is no House.
    EXPECT_THAT(ErrorOf([&] { file.Load<std::shared_ptr<House>>("Pet"); }), HasSubstr("does not belong"));
    // A file in memory leaves nothing on the disk.
    EXPECT_TRUE(Files::List(Application::DataFolder()).empty());
}

TEST_F(SaveFileTest, UnknownKeysAndOrderSurviveAndAbsentMembersKeepDefaults) {
    File().SaveRaw(R"({"Z":[1],"Home":{"__type":"Town.House,Zentara","value":{"Pets":null,"Gone":1}},"A":2})");
    // Owner is absent from the text and keeps its default, the null Pets and the unknown Gone do
    // no harm.
    EXPECT_EQ(File().Load<House>("Home").Owner, Mood::Cross);
    EXPECT_EQ(File().Load("Missing", 5), 5);
    EXPECT_THAT(ErrorOf([] { File().Load<int>("Missing"); }), HasSubstr("not found"));

    // A key may change its type. The new value takes the old one's place between Z and A.
    File().Save("Home", "sold");
    EXPECT_EQ(File().LoadRaw(), R"({"Z":[1],"Home":{"__type":"string","value":"sold"},"A":2})");
}

TEST_F(SaveFileTest, ADamagedFileThrowsAndIsNotWrittenOver) {
    // Empty, cut short, not an object, and nested so deep that a parser calling itself for each
    // level could run out of stack.
    for (std::string text : {std::string(), std::string("{\"a\":"), std::string("[]"), std::string(100'000, '[')}) {
        File().SaveRaw(text);
        EXPECT_THROW(File().KeyExists("a"), Error);
        EXPECT_THROW(File().Save("a", 1), Error);
        EXPECT_EQ(File().LoadRaw(), text);
    }
    // Here the file itself parses and only the entry is wrong, so the error must name the file and
    // the key.
    for (const char* entry : {"3", R"({"value":{}})", R"({"__type":"Town.Hut","value":{}})",
                              R"({"__type":"Town.House","value":{"Pets":{"x":null}}})"}) {
        File().SaveRaw(std::string("{\"Home\":") + entry + "}");
        EXPECT_THAT(ErrorOf([] { File().Load<House>("Home"); }), HasSubstr("test.sav, key \"Home\"")) << entry;
    }
}

TEST_F(SaveFileTest, AFaultAtAnyStepLeavesTheOldFileAndNothingElse) {
    using enum Files::Operation;
    File().Save("Count", 1);
    for (Files::Operation failing : {Read, Create, Write, Sync, Rename}) {
        {
            Files::FaultInjection fault([&](Files::Operation step, const std::string&) {
                if (step == failing) throw Error(ErrorKind::IO, "disk full");
            });
            EXPECT_EQ(ErrorOf([] { File().Save("Count", 2); }), "disk full");
            // Saving the value already there stops before Create, so faults in later steps cannot
            // reach it. It still has to read, hence the exception for Read.
            if (failing != Read) EXPECT_NO_THROW(File().Save("Count", 1)) << "an unchanged file is not written";
        }
        // The fault ended with the block above, so this reads undisturbed. The listing shows that
        // no half-written file stays beside the old one.
        EXPECT_EQ(File().Load<int>("Count"), 1);
        EXPECT_THAT(Files::List(Application::DataFolder()), testing::ElementsAre("test.sav"));
    }
}

} // namespace
} // namespace zt
