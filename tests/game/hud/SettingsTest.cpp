/*
 * Presses the buttons of the settings and rating menus and lets a simulated platform succeed,
 * refuse or stay silent. The label of the login button shows how far linking has come, and each
 * test begins with it at "Link". Linking pauses the periodic saving, so the tests follow closely
 * when that comes back. What the player holds in memory is set apart from what was saved, so that
 * the number of Nobels tells which state won.
 */
#include "engine/storage/Desktop.h"
#include "engine/ui/Raycast.h"
#include "game/core/ui/MainCanvas.h"
#include "game/core/ui/MessagePromptPopup.h"
#include "game/core/ui/UIManager.h"
#include "game/core/ui/UIMenu.h"
#include "game/economy/GameManager.h"
#include "game/economy/Location.h"
#include "game/economy/LocationsManager.h"
#include "game/hud/DialogueService.h"
#include "game/hud/StoreRatingService.h"
#include "game/hud/settings/SettingsPopup.h"
#include "game/hud/settings/ZTRatingSlider.h"
#include "game/progression/OpeningHint.h"
#include "game/saves/ES3Helper.h"
#include "game/saves/SaveManager.h"
#include "game/saves/cloud/CloudManager.h"
#include "platform/Platform.h"
#include "support/GameTest.h"

namespace zt {

namespace {

class SettingsTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        // The login state arrives some time after the start. A click before that would meet a
        // button that is not ready.
        ASSERT_TRUE(WaitForLogin("Link"));
    }

    template <class T>
    static Ref<T> Find(const char* path) {
        return MainCanvas::Instance()->GetObject().Find(path)->GetComponent<T>();
    }
    // Opens the menu that the button is in.
    void Click(const char* path) {
        Ref<Button> button = Find<Button>(path);
        button->GetObject().GetComponentInParent<UIMenu>()->OpenMenu();
        // Gives the menu time to finish opening before the button is clicked.
        RunSeconds(0.6);
        button->Click();
    }
    bool WaitForLogin(const char* label) {
        // Gives false if the label has not come by the time RunUntil gives up, so the callers can
        // assert on it.
        return RunUntil([&] { return Find<Label>("StoreLogin/Label")->Text() == label; });
    }
    static bool IsSaving() { return SaveManager::Instance()->IsSavingPeriodically(); }
};

TEST_F(SettingsTest, LinkingKeepsThePlaySinceTheLastSaveAndResumesSaving) {
    GameManager::Instance()->LoadNobels(1);
    SaveManager::Instance()->Save(false);
    // The save holds 1 and the memory 42. If linking went back to the last save, the check below
    // would find 1.
    GameManager::Instance()->LoadNobels(42);
    Click("StoreLogin");
    // Checked right after the click, while the link is still under way: nothing may be saved in
    // between.
    EXPECT_FALSE(IsSaving());
    ASSERT_TRUE(WaitForLogin("Unlink"));
    EXPECT_EQ(GameManager::Instance()->Nobels.Value(), 42);
    EXPECT_TRUE(IsSaving());

    Click("StoreLogin");
    ASSERT_TRUE(WaitForLogin("Link"));
    EXPECT_TRUE(IsSaving());
}

TEST_F(SettingsTest, AFailedLinkResumesSaving) {
    // Set after SetUp has seen "Link", so it is the linking that fails and not the first login.
    Platform::Get().SetBehavior("cloud", ServiceBehavior::Refuse);
    Click("StoreLogin");
    ASSERT_TRUE(WaitForLogin("Failure"));
    EXPECT_TRUE(MessagePromptPopup::Instance()->IsOpen());
    EXPECT_TRUE(IsSaving());
}

TEST_F(SettingsTest, AFailedUnlinkLeavesSavingOff) {
    Click("StoreLogin");
    ASSERT_TRUE(WaitForLogin("Unlink"));
    // The link has to succeed first. The refusal then meets only the unlinking, and unlike after a
    // failed link, saving stays off.
    Platform::Get().SetBehavior("cloud", ServiceBehavior::Refuse);
    Click("StoreLogin");
    ASSERT_TRUE(WaitForLogin("Failure"));
    EXPECT_FALSE(IsSaving());
}

TEST_F(SettingsTest, AnAccountThatCannotBeReadLeavesTheButtonOffAndReportsALineThatCannotBeSpoken) {
    Platform::Get().SetBehavior("cloud", ServiceBehavior::Refuse);
    // Without the dialogue service there is no box to say it in.
    for (const Ref<OpeningHint>& hint : Scenes::FindComponents<OpeningHint>()) hint->GetObject().Destroy();
    DialogueService::Instance()->GetObject().Destroy();
    // Lets the destroyed objects really disappear before the login state is asked for.
    RunFrames(1);
    Routine::Start(this, SettingsPopup::Instance()->UpdatePlatformLoginState(true));
    RunSeconds(1);
    EXPECT_FALSE(Find<Button>("StoreLogin")->IsInteractable());
    EXPECT_NE(Find<Label>("StoreLogin/Label")->Text(), "Link");
    EXPECT_TRUE(WasLogged("Could not show login error to player"));
}

TEST_F(SettingsTest, ACloudSaveUploadsThePresentStateEvenBeforeTheFirstSave) {
    SaveManager::Instance()->StopPeriodicSaving();
    // A save that is still running would write the file again after it is deleted, so it is waited
    // for first.
    RunUntil([] { return !SaveManager::Instance()->IsPreviousSaveRunning(); });
    SaveManager::MainFile().Delete();
    // Exists only in memory, so the upload can carry 42 only if it takes the present state.
    GameManager::Instance()->LoadNobels(42);
    Click("CloudSave");
    // Loading is locked while the upload runs and comes back at its end, which is what the next
    // line waits for.
    EXPECT_FALSE(Find<Button>("CloudLoad")->IsInteractable());
    ASSERT_TRUE(RunUntil([] { return Find<Button>("CloudLoad")->IsInteractable(); }));

    // Changes the amount after the upload, so that 42 can come back only from the cloud.
    GameManager::Instance()->LoadNobels(0);
    Click("CloudLoad");
    // The result of this wait is not checked, because the question may or may not appear. If it
    // does, it is answered with yes after it has had time to open.
    RunUntil([] { return MessagePromptPopup::Instance()->IsOpen(); }, 2);
    if (MessagePromptPopup::Instance()->IsOpen()) {
        RunSeconds(0.6);
        MessagePromptPopup::Instance()->GetObject().Find("PromptYes")->GetComponent<Button>()->Click();
    }
    EXPECT_TRUE(RunUntil([] { return GameManager::Instance()->Nobels.Value() == 42; }));
}

TEST_F(SettingsTest, ACloudSaveThatCannotWriteGivesTheButtonsBack) {
    // The upload begins with a local save, which fails here. The buttons must not stay locked
    // after that.
    SaveManager::Instance()->ForbidSaving();
    Click("CloudSave");
    RunSeconds(1);
    EXPECT_TRUE(WasLogged("could not be saved for the upload"));
    EXPECT_TRUE(Find<Button>("CloudSave")->IsInteractable());
}

TEST_F(SettingsTest, TheBetaToolsAppearForFlaggedAccountsAndIgnoreWhatIsNoAmount) {
    auto section = &Find<Column>("BetaTesters")->GetObject();
    EXPECT_FALSE(section->IsActiveSelf());
    // Writes the flag into the cloud's data first. The section appears only after the status has
    // been read again.
    Routine::Start(this, CloudManager::Instance()->UpdateData("IS_BETA_TESTER", "true"));
    RunSeconds(1);
    Routine::Start(this, SettingsPopup::Instance()->UpdateBetaTestingStatus());
    ASSERT_TRUE(RunUntil([&] { return section->IsActiveSelf(); }));

    // Only "12" is an amount. "1e" is no complete number, and "-5" would bring the total down to 7
    // if it were accepted.
    for (const char* typed : {"12", "1e", "-5"}) {
        Find<TextInput>("BetaTesters/Amount")->SetText(typed);
        Click("GrantNobels");
    }
    EXPECT_EQ(GameManager::Instance()->Nobels.Value(), 12);
}

// A cloud that refuses the rating, and one that never answers until the time-out.
class UnsentRatingTest : public SettingsTest, public testing::WithParamInterface<ServiceBehavior> {};

TEST_P(UnsentRatingTest, ThanksThePlayerAndClosesAsIfItHadBeenSent) {
    Ref<UIMenu> form = UIManager::Instance()->GetMenuByType(MenuType::GameRatingMenu);
    // The opening hints could otherwise speak in the place of the thanks.
    for (const Ref<OpeningHint>& hint : Scenes::FindComponents<OpeningHint>()) hint->GetObject().Destroy();
    Find<ZTRatingSlider>("GameRatingMenu/Stars")->Set(3.2f, true);
    Find<TextInput>("GameRatingMenu/Email")->SetText("a@example.org");
    Platform::Get().SetBehavior("cloud", GetParam());
    Click("GameRatingMenu/Submit");
    // 3.2 is four stars, which is not low: the form closes in spite of the address.
    ASSERT_TRUE(RunUntil([&] { return !form->IsOpen(); }, 15));
    // The thanks may come a little after the form has closed, so there are two more seconds to
    // find them.
    EXPECT_TRUE(RunUntil(
        [] {
            return AnyOf(VisibleLabels(), [](const VisibleLabel& label) {
                return Contains(label.text, "Thank you for your feedback.");
            });
        },
        2));
    EXPECT_FALSE(Find<Button>("GameRatingMenu/Submit")->IsInteractable());
    // The rating was sent exactly once: neither the refusal nor the time-out leads to another try.
    EXPECT_EQ(Platform::Get().Line("cloud").Count("WritePlayerEvent", "game_rating"), 1);
}

// Runs the test once with a prompt refusal and once with no answer, where the form closes only
// after the time-out.
INSTANTIATE_TEST_SUITE_P(Settings, UnsentRatingTest, testing::Values(ServiceBehavior::Refuse, ServiceBehavior::Silent));

TEST_F(SettingsTest, OneStoreReviewRunsAtATime) {
    auto requests = [] { return Platform::Get().Line("review").Count("RequestReviewFlow"); };
    StoreRatingService::Instance()->TryPromptStoreRating();
    // Comes while the first request is still running and is ignored, so the count below stays at
    // one.
    StoreRatingService::Instance()->TryPromptStoreRating();
    RunSeconds(2);
    EXPECT_EQ(requests(), 1);
    EXPECT_EQ(Platform::Get().Line("review").Count("LaunchReviewFlow"), 1);
    // The first review has ended by now, so this call makes a new request at once.
    StoreRatingService::Instance()->TryPromptStoreRating();
    EXPECT_EQ(requests(), 2);
}

} // namespace

} // namespace zt
