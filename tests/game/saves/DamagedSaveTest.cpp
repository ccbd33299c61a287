/*
 * Starts the game on a stored save whose main file still parses as JSON but holds something the
 * game will not play, and checks what the player is offered and which files change. The
 * parameterised test looks up one kind of damage by name, applies it to one root value at a time
 * and answers the prompt with the backup. Two plain tests take the cloud save instead, and meet a
 * save of a newer version. File texts are read before the start and compared once the engine has
 * stopped, so that a late write shows too.
 */
#include "game/core/ServicesBootstrapper.h"
#include "game/saves/SavesFixture.h"
#include "game/saves/cloud/CloudManager.h"

namespace zt {
namespace {

// Each changes one root value of a file that still parses, or answers false where it has nothing to change.
using Damage = std::function<bool(Json& value)>;

// The first member of the record that the value is, or that its first element is.
Json* FirstMember(Json& value) {
    // An empty list stays the record itself and is turned away by the object check, so front() is
    // not called on it.
    Json* record = value.is_array() && !value.empty() ? &value.front() : &value;
    if (!record->is_object()) return nullptr;
    for (auto& [name, member] : record->items()) {
        if (!name.starts_with("__")) return &(*record)[name];
    }
    return nullptr;
}

// Searches depth first and returns the first object with both a mantissa and an exponent, however
// deep in lists or records it lies. Null means that the value holds none.
Json* FirstBalance(Json& value) {
    if (value.is_object() && value.contains("mantissa") && value.contains("exponent")) return &value;
    if (!value.is_structured()) return nullptr;
    for (Json& child : value) {
        if (Json* balance = FirstBalance(child)) return balance;
    }
    return nullptr;
}

bool RenameFirstMember(Json& value) {
    Json* record = value.is_array() && !value.empty() ? &value.front() : &value;
    // Turns away a value that is no object as well as one without a plain member, so the loop
    // below is sure to find a name to change.
    if (!FirstMember(value)) return false;
    for (auto& [name, member] : record->items()) {
        if (name.starts_with("__")) continue;
        // One bit of its first letter, as a failing disk would.
        std::string renamed = name;
        // M is 0x4D and becomes 0x4C, so Money would turn into Loney.
        renamed[0] ^= 1;
        // Copied before the erase, because member refers into the record. The return must follow
        // at once, as the erase upsets the iteration.
        Json moved = member;
        record->erase(name);
        (*record)[renamed] = moved;
        return true;
    }
    return false;
}

// The lambdas use the comma operator to assign first and then answer true. A false answer makes
// the test skip that root key without counting it.
const std::map<std::string, Damage> DAMAGES = {
    {"Null", [](Json& value) { return value = nullptr, true; }},
    {"EmptyObject", [](Json& value) { return value = Json::object(), true; }},
    // An empty list is a sound list.
    {"EmptyList", [](Json& value) { return !value.is_array() && (value = Json::array(), true); }},
    {"WrongType", [](Json& value) { return value = 7, true; }},
    {"RenamedMember", RenameFirstMember},
    {"NaNBalance",
     [](Json& value) {
         Json* balance = FirstBalance(value);
         // The whole object gives way to a string, not just its mantissa. Where no balance was
         // found, the && stops before the pointer is used.
         return balance && (*balance = "NaN", true);
     }},
};

// Serves TEST_P and TEST_F alike. A TEST_F here must not call GetParam, as it has no parameter.
class DamagedSaveTest : public SavesFixture, public testing::WithParamInterface<std::string> {
protected:
    // Each case boots from its own files.
    void SetUp() override {}
};

// Every root key of a stored save, damaged in one way: the start offers the backup in words, and plays it.
TEST_P(DamagedSaveTest, ARootValueDamagedSoOffersTheBackupWhichThenPlays) {
    UseStoredSave("late-game");
    const Json sound = ParseJson(TextOf());
    const std::string backup = TextOf("SaveFile.bak");
    const int backupLocation = ParseJson(backup).at("Locations").at("value").at("ActiveLocation");
    // If both files stood at the same location, the check after the boot could not tell the backup
    // from the main file.
    ASSERT_NE(backupLocation, sound.at("Locations").at("value").at("ActiveLocation"));
    // Counted so that the test cannot pass by skipping the keys: a balance must be found under at
    // least 4 of them, and the other kinds of damage must fit at least 15.
    int cases = 0;
    for (const auto& [key, entry] : sound.items()) {
        // A fresh copy for each key keeps the damage to a single root value.
        Json damaged = sound;
        if (!DAMAGES.at(GetParam())(damaged[key]["value"])) continue;
        SCOPED_TRACE(key);
        ++cases;
        UseStoredSave("late-game");
        Files::Replace(PathOf(SaveManager::MAIN_SAVE_FILENAME), damaged.dump());
        const std::string damagedText = TextOf();

        Launch();
        ASSERT_TRUE(RunUntil([this] { return Shows("Save file damaged"); }));
        EXPECT_TRUE(TextOf("SaveFile.bak") == backup);
        Press("PromptYes");
        ASSERT_TRUE(WaitForBoot());
        // The backup's progress: another location, and fewer Nobels.
        EXPECT_EQ(Game().Nobels.Value(), SaveFile::OnDisk("SaveFile.bak").Load<BigDouble>("Nobels"));
        EXPECT_EQ(Here().ID(), backupLocation);
        StopEngine();
        EXPECT_TRUE(TextOf("SaveFile-damaged.es3") == damagedText);
        EXPECT_TRUE(TextOf("SaveFile.bak") == backup);
    }
    // Only the balances are fewer.
    EXPECT_GE(cases, GetParam() == "NaNBalance" ? 4 : 15);
}

TEST_F(DamagedSaveTest, TheOfferTakesTheCloudSaveInstead) {
    UseStoredSave("late-game");
    const std::string sound = TextOf();
    ASSERT_TRUE(BootThroughPrompts());
    Routine::Start(this, CloudManager::Instance()->CloudSave(SaveDataType::GameProgress, 0, sound));
    RunFrames(5);
    StopEngine();
    const std::string backup = TextOf("SaveFile.bak");
    const std::string damaged = ReplaceAll(sound, "\"Money\"", "\"Mon\"");
    Files::Replace(PathOf(SaveManager::MAIN_SAVE_FILENAME), damaged);

    Launch();
    ASSERT_TRUE(RunUntil([this] { return Shows("No: play your cloud save instead."); }));
    Press("PromptNo");
    ASSERT_TRUE(WaitForBoot());
    // The cloud holds the sound text, which differs from the damaged file only in the name of
    // Money, so the damaged file can still say how many Nobels to expect.
    EXPECT_EQ(Game().Nobels.Value(), SaveFile::OnDisk("SaveFile-damaged.es3").Load<BigDouble>("Nobels"));
    StopEngine();
    EXPECT_TRUE(TextOf("SaveFile-damaged.es3") == damaged);
    EXPECT_TRUE(TextOf("SaveFile.bak") == backup);
}

TEST_F(DamagedSaveTest, ASaveOfANewerVersionIsNeitherPlayedNorSavedOver) {
    UseStoredSave("late-game");
    ChangeMainFile([](Json& root) {
        root["GameVersion"]["value"] = "9.0";
        root["Nobels"]["value"]["NewMember"] = 1;
    });
    const std::string newer = TextOf(), backup = TextOf("SaveFile.bak");
    Launch();
    ASSERT_TRUE(RunUntil([this] { return Shows("Saved by a newer version"); }));
    EXPECT_TRUE(Shows("version 9.0 of the game"));
    // The wait and the time away leave room for a save to happen, so unchanged files afterwards
    // mean that none did.
    RunSeconds(20);
    Away(600);
    StopEngine();
    EXPECT_TRUE(TextOf() == newer);
    EXPECT_TRUE(TextOf("SaveFile.bak") == backup);
}

// These names must be keys of DAMAGES, since at() throws on an unknown one, and must suit a test
// name, since they become its suffix. A damage added to the map alone is not run.
INSTANTIATE_TEST_SUITE_P(Damages, DamagedSaveTest,
                         testing::Values("Null", "EmptyObject", "EmptyList", "WrongType", "RenamedMember",
                                         "NaNBalance"),
                         [](const auto& info) { return info.param; });

} // namespace
} // namespace zt
