/*
 * Tests replacing the running game with a cloud save, both from the normal prompt and from the
 * crash prompt. The two games differ in their Nobels, 100 in the cloud and 7 running, so one
 * number tells which game is live. Load sends the request, the test answers the prompt, and
 * Outcome waits for the callback. The failure tests damage the text or the service and expect the
 * running game to stay.
 */
#include "game/core/ui/MessagePromptPopup.h"
#include "game/economy/InventionsManager.h"
#include "game/progression/TreeClaimeable.h"
#include "game/saves/HistoricalStatsSavedProperties.h"
#include "game/saves/SavesFixture.h"
#include "game/saves/cloud/CloudManager.h"
#include "game/saves/conversion/LegacyContent.h"

namespace zt {
namespace {

class CloudLoadTest : public SavesFixture {
protected:
    // The cloud gets 100 Nobels, and the running game goes on to 7.
    void SetUp() override {
        SavesFixture::SetUp();
        Game().LoadNobels(100);
        SaveNow();
        _cloudText = TextOf();
        Upload(_cloudText);
        // Only memory changes here: the local file still holds 100 until something saves again.
        Game().LoadNobels(7);
    }

    void Upload(const std::string& text) {
        Routine upload = Routine::Start(this, CloudManager::Instance()->CloudSave(SaveDataType::GameProgress, 0, text));
        RunUntil([&] { return !upload.IsRunning(); });
    }

    void Load(int slot = 0) {
        // Clears the previous result, so that Outcome cannot return it for a new request.
        _result.reset();
        Saves().CloudLoad(slot, [this](const SaveManager::LoadResult& result) { _result = result; });
    }

    std::string Outcome() {
        return RunUntil([this] { return _result.has_value(); }) ? _result->ToString() : "none";
    }

    void Crash() {
        // Saving first puts the running game's 7 Nobels in the file; otherwise it would hold the
        // same 100 as the cloud.
        SaveNow();
        Log::Exception(Error("a fuse"));
        TakeUncaughtErrors();
    }

    std::string _cloudText;
    std::optional<SaveManager::LoadResult> _result;
};

TEST_F(CloudLoadTest, YesBringsTheEarlierGameBack) {
    Ref<InventionsManager> upgrades = InventionsManager::Instance();
    // The claim, the prestige and the money all come after the cloud save, so each must be gone
    // once it is loaded.
    upgrades->ClaimUpgrade(upgrades->GetUpgradeByUUID(LegacyContent::PRESTIGE_ABILITY).As<TreeClaimeable>());
    Game().HistoricalStats->LogPrestige(Here(), 42);
    Here().IncreaseMoney(5000);
    SaveNow();
    int completions = 0;
    Saves().LoadingCompleted.Subscribe(this, [&] { ++completions; });

    Load();
    EXPECT_TRUE(Shows(":42\nAre you sure"));
    Press("PromptYes");
    EXPECT_EQ(Outcome(), "Success");
    EXPECT_EQ(completions, 1);
    // Restart sits in the loop header and runs after each pass: the first pass checks the loaded
    // game, the second what was stored of it.
    for (int run = 0; run < 2; ++run, Restart()) {
        EXPECT_EQ(Game().Nobels.Value(), 100);
        EXPECT_LT(Here().GetCurrentMoney(), 5000);
        EXPECT_FALSE(InventionsManager::Instance()->IsTreeClaimeableClaimed(LegacyContent::PRESTIGE_ABILITY));
        EXPECT_EQ(Game().HistoricalStats->GetPrestigeHistoryForLocation(0), 0);
    }
}

TEST_F(CloudLoadTest, NoAndClosingChangeNothing) {
    SaveManager::MainFile().Delete();
    // Closing the prompt by its backdrop counts as a No, and a refusal is reported as a failure
    // without an exception.
    for (const char* button : {"PromptNo", "PromptBackdrop"}) {
        Load();
        ASSERT_TRUE(Shows("Cloud Load Warning!"));
        MessagePromptPopup::Instance()->GetObject().Find(button)->GetComponent<Button>()->Click();
        EXPECT_EQ(Outcome(), "Failed: No Exception");
        EXPECT_EQ(Game().Nobels.Value(), 7);
        RunSeconds(1);
    }
}

TEST_F(CloudLoadTest, NoSaveStartsWhileTheManagersHoldTwoGames) {
    SaveNow();
    std::string before = TextOf();
    Load();
    Press("PromptYes");
    // Stops at the point where the Nobels are already those of the cloud but the load has not
    // finished. A save made now would mix two games, so each attempt in the loop must leave the
    // file alone.
    RunUntil([] { return Game().Nobels.Value() == 100; });
    while (!_result) {
        Saves().Save(false);
        EXPECT_FALSE(Saves().IsPreviousSaveRunning());
        EXPECT_EQ(TextOf(), before);
        RunFrames();
    }
    RunFrames();
    // Once the load is over, the new game reaches the file without a call from the test.
    EXPECT_EQ(SaveManager::MainFile().Load<BigDouble>("Nobels"), 100);
}

TEST_F(CloudLoadTest, AnEmptySlotOrAFailingServiceIsExplainedAndPlayGoesOn) {
    Load(3);
    EXPECT_TRUE(Shows("No cloud loads found for your player ID " + CloudManager::Instance()->TryGetUserID()));
    for (ServiceBehavior behavior : {ServiceBehavior::Refuse, ServiceBehavior::Late, ServiceBehavior::Silent}) {
        Press("PromptOk");
        Platform::Get().SetBehavior("cloud", behavior);
        Load();
        // A refusal comes back quickly, while a late or silent service has to run into the timeout
        // of 10 s first.
        RunSeconds(behavior == ServiceBehavior::Refuse ? 1 : 13);
        EXPECT_TRUE(Shows("Cloud load failed"));
    }
    // No text ever arrived, so the callback was not called, unlike for a text that arrives
    // damaged.
    EXPECT_FALSE(_result);
    Restart();
    // The file held 100 since SetUp, so the 7 shows that the running game was still saved.
    EXPECT_EQ(Game().Nobels.Value(), 7);
}

TEST_F(CloudLoadTest, ADamagedOrOutdatedTextChangesNothing) {
    Json withoutLocations = ParseJson(_cloudText);
    withoutLocations.erase("Locations");
    // In turn: text cut in half, a missing root key, an unknown type name, and a save from an
    // older version.
    for (const std::string& text : {_cloudText.substr(0, _cloudText.size() / 2), withoutLocations.dump(),
                                    ReplaceAll(_cloudText, "CrankJuiceSavedProperties", "Unheard"),
                                    Files::Read(StoredSavePath("0.6/SaveFile.es3"))}) {
        Upload(text);
        Load();
        EXPECT_THAT(Outcome(), testing::StartsWith("Failed: "));
        EXPECT_TRUE(Shows("Cloud load failed"));
        Press("PromptOk");
        EXPECT_EQ(Game().Nobels.Value(), 7);
    }
}

TEST_F(CloudLoadTest, TheRunningGameComesBackWhenAManagerRefusesItsRecord) {
    Json root = ParseJson(_cloudText);
    // The record is well formed, but its type does not fit the upgrade with this UID. The fault
    // therefore shows only when the manager takes the record, after the player has agreed, and the
    // running game must be put back.
    root["Inventions"]["value"].push_back({{"__type", "Assets.Scripts.Tree.Invention,Zentara"},
                                           {"UID", LegacyContent::PRESTIGE_ABILITY},
                                           {"_claimedLocationsLevels", Json::object()},
                                           {"_fortifiedLocationsLevels", Json::object()}});
    Upload(root.dump());
    Load();
    Press("PromptYes");
    EXPECT_THAT(Outcome(), testing::HasSubstr("must be of type TreeClaimeable"));
    EXPECT_TRUE(Shows("Cloud load failed"));
    EXPECT_EQ(Game().Nobels.Value(), 7);

    // Changing and restarting once more proves that saving works again after the failed load.
    Game().LoadNobels(8);
    Restart();
    EXPECT_EQ(Game().Nobels.Value(), 8);
}

TEST_F(CloudLoadTest, ACloudSaveThatIsNotWholeOrIsNewerIsRefused) {
    // The first pair renames a key, so the save lacks its money; the second makes the save newer
    // than the game.
    for (const auto& [from, to] : {std::pair{"\"Money\"", "\"Mone\""}, {"\"0.7.15\"", "\"9.0\""}}) {
        Upload(ReplaceAll(_cloudText, from, to));
        Load();
        EXPECT_TRUE(Shows("Cloud load failed")) << to;
        EXPECT_EQ(Game().Nobels.Value(), 7);
        MessagePromptPopup::Instance()->Close();
    }
}

TEST_F(CloudLoadTest, TheCrashPromptRestoresTheCloudSaveForTheNextStart) {
    Crash();
    Press("CrashCloudLoad");
    EXPECT_TRUE(Shows("Please restart the game"));
    // Leaving the app must not save the crashed game over the restored file.
    Away(600);
    EXPECT_EQ(TextOf(), _cloudText);
    Restart();
    EXPECT_EQ(Game().Nobels.Value(), 100);
}

TEST_F(CloudLoadTest, TheCrashPromptKeepsTheLocalFileWhenTheCloudIsLateOrDamaged) {
    Crash();
    std::string before = TextOf();
    Platform::Get().SetBehavior("cloud", ServiceBehavior::Late);
    Press("CrashCloudLoad");
    RunSeconds(13);
    EXPECT_TRUE(Shows("Time Out"));

    Platform::Get().SetBehavior("cloud", ServiceBehavior::Succeed);
    Upload("{\"torn");
    Press("CrashCloudLoad");
    EXPECT_TRUE(Shows("Load Failed"));
    // The file is replaced only by a text that has arrived and can be read.
    EXPECT_EQ(TextOf(), before);
}

TEST_F(CloudLoadTest, ASlotRowSavesToAndLoadsFromItsOwnSlot) {
    InstantiateText(R"(<Canvas order="700"><use template="saves/CloudSlot" index="3" height="200"/></Canvas>)");
    RunFrames();
    Press("SlotSave");
    EXPECT_TRUE(Shows("Save Result: True"));
    // The key is made of the number of the data type and the slot: 0 for game progress, 3 for this
    // row.
    EXPECT_EQ(Platform::Get().Line("cloud").Count("UpdateUserData", "CLOUD_SAVE_0_3"), 1);

    // Set to 0 so that the 7 at the end can come only from the slot.
    Game().LoadNobels(0);
    Press("SlotLoad");
    Press("PromptYes");
    EXPECT_TRUE(Shows("Load Result: True"));
    EXPECT_EQ(Game().Nobels.Value(), 7);
}

} // namespace
} // namespace zt
