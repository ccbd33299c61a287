/*
 * Damages the files of a complete saved game and boots from them, to check that the game either
 * plays or reports the trouble, and does not lose what was on disk. The set-up makes one sound set
 * of files and remembers their texts; the damage tests put that set back before every round, spoil
 * one or two texts, boot, stop the engine and compare. The first test damages nothing and checks
 * that loading and saving give back the same document.
 */
#include "game/core/ServicesBootstrapper.h"
#include "game/saves/SavesFixture.h"
#include "game/saves/cloud/CloudManager.h"

namespace zt {
namespace {

// A game with something in every record, saved, backed up and shut down.
class LoadingTest : public SavesFixture {
protected:
    void SetUp() override {
        UseStoredSave("0.6");
        ASSERT_TRUE(BootThroughPrompts());
        RunSeconds(2);
        // The second start meets the files that the first one wrote, so the remembered set is one
        // that has already been loaded again.
        Restart();
        StopEngine();
        for (const std::string& name : Files::List(_options.dataFolder)) _soundFiles[name] = TextOf(name);
    }

    // Deletes before it writes, so that files added by a round go too. A SaveFile-damaged.es3 left
    // from an earlier round would otherwise be taken for the work of the current one.
    void RestoreSoundFiles() {
        for (const std::string& name : Files::List(_options.dataFolder)) Files::Delete(PathOf(name));
        for (const auto& [name, text] : _soundFiles) Files::Replace(PathOf(name), text);
    }

    // Cuts the text short, changes one of its characters, or gives one of its values a hostile one.
    std::string Damage(std::string text, int round) {
        // The round picks the kind of damage. Of 18 rounds, 3 cut the text, 3 change a character
        // and 12 replace a value; 6 rounds are enough to meet each kind.
        int place = _chance.Range(0, static_cast<int>(text.size()));
        if (round % 6 == 0) return text.substr(0, place);
        if (round % 6 == 1) return text.replace(place, 1, 1, static_cast<char>(_chance.Range(0, 256)));

        Json root = ParseJson(text);
        // Lists every value of the tree, the root included, so the whole document can be the
        // victim. The loop goes by index because push_back may move the vector's storage, and the
        // pointers hold because the tree is not changed until the list is done.
        std::vector<Json*> values{&root};
        for (size_t i = 0; i < values.size(); ++i) {
            if (!values[i]->is_structured()) continue;
            for (Json& child : *values[i]) values.push_back(&child);
        }
        Json& victim = *_chance.Pick(values);
        // Numbers get extremes, such as both ends of a 32-bit int, or a string in their place.
        // Other values get an empty or wrong shape, with null listed twice to come up more often.
        victim = ParseJson(_chance.Pick<const char*>(
            victim.is_number()
                ? std::vector{"-1", "-2147483648", "2147483647", "999", "9223372036854775807", "1e308", "\"NaN\""}
                : std::vector{"null", "null", "{}", "[]", "[null]", "\"?\"", "false"}));
        return root.dump();
    }

    // ZENTARA_DAMAGE_ROUNDS asks for a longer search than CI has time for.
    static int Rounds(int usual) {
        const char* wanted = std::getenv("ZENTARA_DAMAGE_ROUNDS");
        return wanted ? std::atoi(wanted) : usual;
    }

    OrderedMap<std::string, std::string> _soundFiles;
    // Starts from the same number in each test, so a failure can be repeated. Another draw added
    // to Damage would change all the damage after it.
    Random _chance{11};
};

TEST_F(LoadingTest, WithTheClockHeldALoadedGameSavesTheSameDocument) {
    Json before = ParseJson(TextOf());
    Launch();
    ASSERT_TRUE(RunUntil([] { return SaveManager::Instance() != nullptr; }));
    // The clock is set back to the moment of the save before the boot is done, and the frames
    // below last 0 seconds, so no time passes that could change the game.
    Time::SetWallClock(SaveManager::MainFile().Load<DateTime>("SaveTime"));
    for (int frame = 0; frame < 500 && !ServicesBootstrapper::Instance()->IsBootCompleted.IsDone(); ++frame) {
        _engine->RunFrame(0);
    }
    ASSERT_TRUE(Saves().IsSavingPeriodically());

    // With the file gone, the text compared below can only be the one written while stopping.
    SaveManager::MainFile().Delete();
    StopEngine();
    EXPECT_EQ(Json::diff(before, ParseJson(TextOf())).dump(), "[]");
}

TEST_F(LoadingTest, WithoutASoundBackupAMainFileThatFailsToLoadIsReportedAndLeftAlone) {
    std::string sound = TextOf(), unsoundBackup = sound.substr(0, 100);
    // In turn: a cut text, an empty one, very deep nesting, a missing root key, an unreadable
    // version and an unknown type name. The version spelled out here must be the one in the saved
    // file, or nothing is replaced and the game boots.
    for (std::string text :
         {sound.substr(0, 500), std::string(), std::string(50'000, '['),
          ReplaceAll(sound, "\"Inventions\"", "\"Lost\""), ReplaceAll(sound, "\"0.7.15\"", "\"new\""),
          ReplaceAll(sound, "\"CrankJuiceSavedProperties", "\"Unheard")}) {
        RestoreSoundFiles();
        Files::Replace(PathOf("SaveFile.es3"), text);
        Files::Replace(PathOf("SaveFile.bak"), unsoundBackup);
        EXPECT_FALSE(BootThroughPrompts());
        EXPECT_TRUE(Shows("Restore cloud save")) << text.substr(0, 80);
        // Neither the time away nor the shutdown may write over the file that failed to load.
        Away(600);
        StopEngine();
        EXPECT_EQ(TextOf(), text);
        EXPECT_EQ(TextOf("SaveFile.bak"), unsoundBackup);
        TakeUncaughtErrors();
    }
}

TEST_F(LoadingTest, ARandomlyDamagedMainFileLoadsOrIsReported) {
    for (int round = 0; round < Rounds(18); ++round) {
        RestoreSoundFiles();
        std::string text = Damage(TextOf(), round);
        Files::Replace(PathOf("SaveFile.es3"), text);
        bool hasLoaded = BootThroughPrompts();
        RunSeconds(1);
        bool hasCrashed = ServicesBootstrapper::HasCrashed();
        // A crash must show the screen that offers the cloud save. Without a crash the game must
        // have booted, so hanging in between fails too.
        EXPECT_TRUE(hasCrashed ? Shows("Restore cloud save") : hasLoaded) << text;
        StopEngine();
        // The damaged file is as it was, here or kept aside while the backup plays; or it was whole enough to play.
        bool isRestored = Files::Exists(PathOf("SaveFile-damaged.es3"));
        if (isRestored) {
            EXPECT_EQ(TextOf("SaveFile-damaged.es3"), text);
        } else if (!hasLoaded) {
            EXPECT_EQ(TextOf(), text);
        }
        // When the main file itself was played, a new backup is allowed, so the old one is
        // compared only in the other cases.
        if (isRestored || !hasLoaded) EXPECT_EQ(TextOf("SaveFile.bak"), _soundFiles["SaveFile.bak"]) << text;
        // Errors nobody caught are accepted from a failed load, but not from a game that did load.
        for (const Error& error : TakeUncaughtErrors()) EXPECT_FALSE(hasLoaded) << error.ToString() << "\n" << text;
    }
}

TEST_F(LoadingTest, ATornSideFileComesBackFromItsBackup) {
    for (const std::string name : {"items", "preferences"}) {
        RestoreSoundFiles();
        Files::Replace(PathOf(name + ".es3"), TextOf(name + ".es3").substr(0, 40));
        EXPECT_TRUE(BootThroughPrompts()) << name;
        StopEngine();
        // The torn text must not reach the backup, and the side file must end up whole again.
        EXPECT_EQ(TextOf(name + ".bak"), _soundFiles[name + ".bak"]);
        EXPECT_EQ(TextOf(name + ".es3"), _soundFiles[name + ".es3"]);
    }
}

// Both side files are spoiled in the same round and in the same way, while their backups stay
// sound. Losing their content is allowed here, failing to boot is not.
TEST_F(LoadingTest, RandomlyDamagedSideFilesNeverStopTheGame) {
    for (int round = 0; round < Rounds(6); ++round) {
        RestoreSoundFiles();
        std::string items = Damage(TextOf("items.es3"), round), preferences = Damage(TextOf("preferences.es3"), round);
        Files::Replace(PathOf("items.es3"), items);
        Files::Replace(PathOf("preferences.es3"), preferences);
        EXPECT_TRUE(BootThroughPrompts()) << items << "\n" << preferences;
        RunSeconds(1);
        StopEngine();
    }
}

TEST_F(LoadingTest, ARandomlyDamagedCloudTextLoadsOrIsRefused) {
    for (int round = 0; round < Rounds(8); ++round) {
        RestoreSoundFiles();
        ASSERT_TRUE(BootThroughPrompts());
        std::string text = Damage(TextOf(), round);
        Routine::Start(this, CloudManager::Instance()->CloudSave(SaveDataType::GameProgress, 0, text));
        RunFrames(5);

        Routine load = Routine::Start(this, Saves().LoadAsync(SaveLocation::Cloud));
        RunFrames(10);
        // A load still running is waiting for the player's answer. One that has already ended
        // needs none.
        if (load.IsRunning()) Press("PromptYes");
        EXPECT_TRUE(RunUntil([&] { return !load.IsRunning(); })) << text;
        RunSeconds(1);
        TakeUncaughtErrors();
        StopEngine();
        // Whatever the cloud text did to the running game, the files it left behind must boot.
        EXPECT_TRUE(BootThroughPrompts()) << "the local file must stay loadable\n" << text;
        StopEngine();
    }
}

} // namespace
} // namespace zt
