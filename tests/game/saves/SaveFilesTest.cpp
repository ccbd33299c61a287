/*
 * Tests the save manager on its own, without booting the game: it judges hand-written files, makes
 * backups, switches to them and deletes side files. Validate comes first in the backup tests,
 * because the backups are made from what it found at that moment. A side file can still be ruled
 * out later, when a load of one of its values fails.
 */
#include <gmock/gmock.h>

#include "engine/storage/Files.h"
#include "game/saves/ES3Helper.h"
#include "game/saves/SaveManager.h"
#include "support/EngineTest.h"

namespace zt {
namespace {

using enum SaveManager::SaveFileType;

class SaveFilesTest : public EngineTest {
protected:
    // The type has to be registered before SetUp starts the engine, or the markup there could not
    // name it.
    SaveFilesTest() {
        _options.registerTypes = [](TypeRegistry& types) { types.Add<SaveManager>(); };
    }

    void SetUp() override {
        StartEngine();
        _saves = InstantiateText("<SaveManager/>")->GetComponent<SaveManager>();
    }

    // Writes the text as it is, so a test can store torn or badly typed files.
    static void Put(const std::string& name, std::string_view text) { SaveFile::OnDisk(name).SaveRaw(text); }
    static std::string TextOf(const std::string& name) { return SaveFile::OnDisk(name).LoadRaw(); }

    // Holds the keys of 0.5.10, but for one.
    static void PutMainFile(const std::string& version, const std::string& missingKey) {
        // Save adds a key to the file that is there, so keys of the case before would stay without
        // this.
        SaveManager::MainFile().Delete();
        for (const char* key :
             {"SaveTime", "HistoricalStats", "Trivia", "Scientists", "Inventions", "Nobels", "ClaimedPrestigePoints",
              "Locations", "GameFeatures", "AdsManager", "MilestonesManager"}) {
            // An empty missingKey matches none of the names, which leaves all eleven in. The 0
            // stands for a present key, not for a usable record.
            if (key != missingKey) SaveManager::MainFile().Save(key, 0);
        }
        SaveManager::MainFile().Save("GameVersion", version);
    }

    Ref<SaveManager> _saves;
};

TEST_F(SaveFilesTest, AFileIsJudgedByItsOwnVersionsKeys) {
    EXPECT_FALSE(_saves->Validate().IsExist);

    struct Case {
        const char *version, *missingKey;
        bool isValid, isUpToDate;
    };
    // The keys asked for grow with the version: 0.4 is valid without AdsManager and 0.5.12 is not,
    // though 0.5.12 can still do without MilestonesManager. 0.3.2 is refused even with every key,
    // and 1.0 counts as up to date.
    for (Case test : {Case{"0.3.2", "", false, false},
                      {"0.4", "AdsManager", true, false},
                      {"0.5.12", "AdsManager", false, false},
                      {"0.5.12", "MilestonesManager", true, false},
                      {"0.6.40", "Nobels", true, false},
                      {"0.7", "", true, false},
                      {"0.7.10", "", true, false},
                      // Its records are numbers, so it is not whole, which only the current version must be.
                      {"0.7.15", "", false, true},
                      {"1.0", "", true, true}}) {
        PutMainFile(test.version, test.missingKey);
        ValidationResult result = _saves->Validate();
        EXPECT_EQ(result.IsRootStructureValid, test.isValid) << test.version << " " << test.missingKey;
        EXPECT_EQ(result.IsVersionUpToDate, test.isUpToDate) << test.version;
        EXPECT_EQ(result.Version, Version::Parse(test.version));
    }
}

// Text that is empty, torn, without a version, or with one that is no version must be reported in
// the result and not thrown.
TEST_F(SaveFilesTest, ADamagedFileExistsButHasNoVersion) {
    for (const char* text :
         {"", "{\"GameVersion\":", "{}", "{\"GameVersion\":{\"__type\":\"string\",\"value\":\"seven\"}}",
          "{\"GameVersion\":{\"__type\":\"string\",\"value\":null}}"}) {
        Put("SaveFile.es3", text);
        ValidationResult result = _saves->Validate();
        EXPECT_TRUE(result.IsExist && !result.IsRootStructureValid && !result.Version) << text;
    }
}

TEST_F(SaveFilesTest, BackupsHoldTheSoundFilesOfTheStartUp) {
    PutMainFile("0.7.15", "");
    std::string atStartUp = TextOf("SaveFile.es3");
    Put("items.es3", "{\"torn");
    Put("items.bak", "{}");
    Put("preferences.es3", "{\"a\":1}");
    _saves->Validate();
    // Changes the file after Validate, so the backup shows which text was kept: the one from the
    // start, without this 5.
    SaveManager::MainFile().Save("Nobels", 5);
    _saves->CreateBackups();

    EXPECT_EQ(TextOf("SaveFile.bak"), atStartUp);
    // The torn file must not replace the backup that is there, whereas the preferences, which had
    // none, get their first.
    EXPECT_EQ(TextOf("items.bak"), "{}");
    EXPECT_EQ(TextOf("preferences.bak"), "{\"a\":1}");
}

TEST_F(SaveFilesTest, ASideFileThatItsOwnerRejectedIsNotBackedUp) {
    Put("preferences.es3", R"({"Volume":{"__type":"integer","value":"loud"}})");
    Put("preferences.bak", R"({"Volume":{"__type":"integer","value":3}})");
    _saves->Validate();
    // The file parses, so Validate alone finds no fault with it. Only this failed load of a word
    // as an integer shows that it is bad.
    EXPECT_TRUE(ES3Helper::TryLoadSafe<int>("Volume", ES3Helper::GamePreferencesSettings()).Exception);

    EXPECT_TRUE(_saves->TrySwitchToBackup(Preferences));
    // Had the rejected text been kept for the backup, this call would write it over the sound one.
    _saves->CreateBackups();
    EXPECT_EQ(ES3Helper::LoadGamePreferences<int>("Volume"), 3);
    EXPECT_EQ(TextOf("preferences.bak"), TextOf("preferences.es3"));
}

TEST_F(SaveFilesTest, AFailedBackupDoesNotStopTheNext) {
    PutMainFile("0.7.15", "");
    Put("preferences.es3", "{}");
    _saves->Validate();
    // Fails only the writing of the main backup. The error is caught and logged for that file, so
    // the preferences still get theirs.
    Files::FaultInjection fault([](Files::Operation, const std::string& path) {
        if (path.ends_with("SaveFile.bak")) throw Error(ErrorKind::IO, "disk full");
    });
    _saves->CreateBackups();
    EXPECT_TRUE(WasLogged("Failed to Create Backup: disk full"));
    EXPECT_EQ(TextOf("preferences.bak"), "{}");
}

TEST_F(SaveFilesTest, OnlySideFilesCanBeDeleted) {
    PutMainFile("0.7.15", "");
    Put("items.es3", "{\"torn");
    EXPECT_TRUE(ES3Helper::TryPurchasedItemsKeyExists("PurchasedItems").Exception);
    // There is no items.bak to switch to, which leaves deletion as the way out.
    EXPECT_FALSE(_saves->TrySwitchToBackup(Items));

    // The main save is refused and stays, and the list below shows that nothing else is left
    // beside it.
    EXPECT_FALSE(_saves->TryDeleteSaveFileType(MainSave, false));
    EXPECT_TRUE(_saves->TryDeleteSaveFileType(Items, false));
    EXPECT_THAT(Files::List(Application::DataFolder()), testing::ElementsAre("SaveFile.es3"));
}

} // namespace
} // namespace zt
