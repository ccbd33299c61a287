/*
 * Puts single HUD widgets through their states on the real canvas: dialogue box, side card,
 * tooltip, progress bars, currency fields, power meter and badge. Many expectations are about
 * time, so a test runs to just before and just after the moment when something should change.
 * Others compare rectangles on the screen, where y grows upwards. The box and the card compete for
 * the same place, and several tests follow how one waits for or yields to the other. Widgets that
 * the scene does not have are built from markup.
 */
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/Raycast.h"
#include "game/core/GameFeatures.h"
#include "game/core/config/UISettings.h"
#include "game/core/ui/MainCanvas.h"
#include "game/core/ui/UIManager.h"
#include "game/core/ui/UIMenu.h"
#include "game/economy/GameManager.h"
#include "game/economy/Invention.h"
#include "game/economy/InventionsManager.h"
#include "game/economy/Location.h"
#include "game/economy/LocationsManager.h"
#include "game/economy/config/ZTResource.h"
#include "game/hud/DialogueService.h"
#include "game/hud/TMPTags.h"
#include "game/hud/animation/UIFrameAnimator.h"
#include "game/hud/ui/CharacterDialogueBox.h"
#include "game/hud/ui/FieldWithIconAndSlider.h"
#include "game/hud/ui/SideNotification.h"
#include "game/hud/ui/ZTTooltip.h"
#include "game/lab/config/ScientistPrototype.h"
#include "game/progression/Ability.h"
#include "game/progression/OpeningHint.h"
#include "game/saves/SaveManager.h"
#include "support/GameTest.h"

namespace zt {

namespace {

class HudWidgetsTest : public GameTest {
protected:
    static GameObject& Root() { return MainCanvas::Instance()->GetObject(); }
    static Location& Active() { return *LocationsManager::Instance()->ActiveLocation; }
    // Looks for a part of a label, and only among the labels that can be seen, so it is false for
    // a text that exists but is hidden.
    static bool Shows(std::string_view text) {
        return AnyOf(VisibleLabels(), [&](const VisibleLabel& label) { return Contains(label.text, text); });
    }
    // The two frames let the new object start and find its place before a test reads it.
    Ref<GameObject> Add(std::string_view xml) {
        Ref<GameObject> object = InstantiateText(xml, &Root());
        RunFrames(2);
        return object;
    }
};

TEST_F(HudWidgetsTest, ALineWithoutASpeakerIsTheDefaultCharactersAndLastsByItsCharacters) {
    // The opening's hints would speak as soon as the box is free.
    for (const Ref<OpeningHint>& hint : Scenes::FindComponents<OpeningHint>()) hint->GetObject().Destroy();
    auto dialogue = DialogueService::Instance();
    auto portrait = [] { return Root().Find("DialogueBox/Portrait")->GetComponent<Image>()->GetSprite().Name(); };
    auto box = Root().Find("DialogueBox")->GetComponent<CharacterDialogueBox>();
    // Puts another character's portrait in the box first. Otherwise the default portrait below
    // could simply be the one that was there from the start.
    dialogue->ShowDialogue(0, Assets::Get<ScientistPrototype>("pellin"), "Hi", 5);
    RunFrames(2);
    EXPECT_EQ(portrait(), "pellin");
    // No speaker and no duration. Sixteen characters last about two seconds: the line still shows
    // after 1.9. Counted in bytes there would be 32, and it would stay far longer.
    box->Show(0, nullptr, "éééééééééééééééé", {});
    RunSeconds(1.9);
    EXPECT_TRUE(dialogue->IsShowing());
    EXPECT_EQ(portrait(), "dudez");
    RunSeconds(0.25);

    // This one arrives while the box is closing.
    Completion<bool> answer = dialogue->TryShowBasicMessage("Hello");
    EXPECT_TRUE(answer.Result());
    // The short text still shows after 0.9 seconds and is gone after 1.4.
    RunSeconds(0.9);
    EXPECT_TRUE(Shows("Hello"));
    RunSeconds(0.5);
    EXPECT_FALSE(dialogue->IsShowing());
}

TEST_F(HudWidgetsTest, TheBoxNeverSharesTheScreenWithTheSideCard) {
    for (const Ref<OpeningHint>& hint : Scenes::FindComponents<OpeningHint>()) hint->GetObject().Destroy();
    auto dialogue = DialogueService::Instance();
    auto cards = SideNotification::Instance();
    Ref<IUpgrade> bulb = InventionsManager::Instance()->GetUpgradeByUUID("light-bulb");
    // True only if the box opens within six seconds and no card has a place on the screen at that
    // moment. It is false both when the box never comes and when the two overlap.
    auto opens = [&] { return RunUntil([&] { return dialogue->IsShowing(); }, 6) && !cards->Place(); };

    // A line waits for the card to be gone, also while it slides out, and then has all its time.
    cards->Show(bulb);
    dialogue->ShowDialogue(0, nullptr, "Waits for the card", 4);
    ASSERT_TRUE(opens());
    // Counted from the opening, 3.5 seconds are within the line's four and 4.5 are past them. Had
    // the waiting used up some of that time, the line would be gone at the first check.
    RunSeconds(3.5);
    EXPECT_TRUE(Shows("Waits for the card"));
    RunSeconds(1);
    EXPECT_FALSE(dialogue->IsShowing());

    // A line that shows when a card comes leaves at once, and comes back after it for the time it had left.
    dialogue->ShowDialogue(0, nullptr, "Gives way to the card", 8);
    RunSeconds(2);
    cards->Show(bulb);
    RunFrames(2);
    EXPECT_FALSE(dialogue->IsShowing());
    ASSERT_TRUE(opens());
    RunSeconds(5.5);
    EXPECT_TRUE(Shows("Gives way to the card"));
    RunSeconds(1);
    EXPECT_FALSE(dialogue->IsShowing());

    // A line taken back while it waits never shows.
    cards->Show(bulb);
    dialogue->ShowDialogue(0, nullptr, "No longer true", 4);
    RunFrames(2);
    // The line is named by its text, and it is withdrawn before it has ever been on the screen.
    dialogue->HideDialogue("No longer true");
    // Waits the full six seconds. That is longer than the card stays, as the first case shows, so
    // the box would have had its chance.
    EXPECT_FALSE(opens());

    // A card at the bottom of the screen leaves the box its place.
    cards->Show(bulb, SideNotificationPosition::BottomLeft);
    dialogue->ShowDialogue(0, nullptr, "Beside a card below", 4);
    RunFrames(2);
    // Box and card are both there: only a card in the box's own place makes it wait.
    EXPECT_TRUE(dialogue->IsShowing());
    EXPECT_TRUE(cards->Place());
}

TEST_F(HudWidgetsTest, TheBoxHangsBelowWhatShowsOfTheHudAndBesideItsButtons) {
    for (const Ref<OpeningHint>& hint : Scenes::FindComponents<OpeningHint>()) hint->GetObject().Destroy();
    auto dialogue = DialogueService::Instance();
    GameObject& speech = *Root().Find("DialogueBox/Speech");
    GameObject& tasks = *Root().Find("Hud/OpeningTasks");
    // Empties the task list, so that the power panel is the lowest thing the box has to hang
    // under. The copy of the children is not held, only each child is destroyed, and the next
    // frames clear them away.
    for (const auto& child : tasks.RawChildren()) child->Destroy();
    RunFrames(2);
    // Twenty seconds outlast all the steps below, so the box moves during one and the same line.
    dialogue->ShowDialogue(0, nullptr, "Crank up 15 coins, then tap the spot by the crank to hire a muscle.", 20);
    RunSeconds(1);
    // The y of a rectangle is its lower edge and Max().y its upper one. The top of the box thus
    // lies 18 below the panel.
    float meter = ScreenRectOf(*Root().Find("Hud/PowerPanel")).y;
    EXPECT_NEAR(ScreenRectOf(speech).Max().y, meter - 18, 1);

    // A task comes, and a button in the column at the right beside the box.
    Ref<GameObject> task = InstantiateText(R"(<Panel name="Task" size="600 180"/>)", &tasks);
    Ref<GameObject> button =
        InstantiateText(R"(<Panel name="Button" size="132"/>)", &*Root().Find("Hud/RightNavigation"));
    RunSeconds(1);
    // Measured again, as the box has moved: its top now follows the task instead of the panel.
    Rect box = ScreenRectOf(speech);
    EXPECT_NEAR(box.Max().y, ScreenRectOf(*task).y - 18, 1);
    Rect column = ScreenRectOf(*button);
    // At least 12 stay free between the box and the column of buttons. The added 1 is the
    // tolerance.
    EXPECT_LE(box.Max().x, column.x - 12 + 1);
    EXPECT_TRUE(dialogue->IsShowing());

    // A menu dims all of it but the currencies lit beside it: the box goes up below them, and leaves the menu's title
    // in sight.
    Ref<GameObject> sheet = Add(R"(<use template="core/Menu" title="Sheet" height="1500" Frame.fit="None">
                                     <add.UIMenu MenuType="NotApplicable"/>
                                   </use>)");
    auto menu = sheet->GetComponent<UIMenu>();
    menu->OpenMenu();
    RunSeconds(1);
    box = ScreenRectOf(speech);
    EXPECT_NEAR(box.Max().y, ScreenRectOf(*Root().Find("Hud/TopPanelSlim")).y - 18, 1);
    // The dimmed buttons no longer narrow the box, so it reaches over their column again.
    EXPECT_GT(box.Max().x, column.x);
    EXPECT_TRUE(box.Intersection(ScreenRectOf(*sheet->Find("Ribbon"))).IsEmpty());
    menu->CloseMenu();
    RunSeconds(1);
    // With the menu closed, the task is once more what the box hangs under.
    EXPECT_NEAR(ScreenRectOf(speech).Max().y, ScreenRectOf(*task).y - 18, 1);
    sheet->Destroy();

    // Without task and button the box has to find its way back to the height it had at first.
    task->Destroy();
    button->Destroy();
    RunSeconds(1);
    EXPECT_NEAR(ScreenRectOf(speech).Max().y, meter - 18, 1);
    EXPECT_TRUE(dialogue->IsShowing());
}

TEST_F(HudWidgetsTest, ATooltipFollowsAWorldObjectAndStaysOnTheScreen) {
    auto tooltip = ZTTooltip::Instance();
    Ref<GameObject> thing = GameObject::Create("Thing");
    // Works backwards from the screen, so that the expected position of the tooltip is known: 500
    // and 700.
    thing->SetPosition(Camera::Main()->ScreenToWorldPoint({500, 700}));
    tooltip->ShowTooltip("A thing", thing);
    RunSeconds(0.5);
    EXPECT_NEAR(tooltip->GetObject().Position().x, 500, 1);
    EXPECT_NEAR(tooltip->GetObject().Position().y, 700, 1);

    // Far outside the camera's view. The tooltip does not follow it all the way: its box stops
    // with the right edge at 1030 and the upper edge at 1870.
    thing->SetPosition({100, 100});
    RunFrames(2);
    Rect box = ScreenRectOf(*tooltip->GetObject().Find("Box"));
    EXPECT_NEAR(box.x + box.width, 1030, 1);
    EXPECT_NEAR(box.y + box.height, 1870, 1);

    // A tap on the tooltip itself does not close it. It goes only when the object it belongs to is
    // destroyed.
    Input::Inject(InputEvent::Down(box.Center()));
    Input::Inject(InputEvent::Up(box.Center()));
    RunSeconds(0.5);
    EXPECT_TRUE(Shows("A thing"));
    thing->Destroy();
    RunSeconds(0.3);
    EXPECT_FALSE(Shows("A thing"));
}

TEST_F(HudWidgetsTest, ProgressIsCutNotRounded) {
    auto field = Add(R"(<use template="hud/FieldWithIconAndSlider"/>)")->GetComponent<FieldWithIconAndSlider>();
    auto textOf = [&](double amount, double goal) {
        field->SetProgress(amount, goal);
        return field->GetObject().Find("Bar/Label")->GetComponent<Label>()->Text();
    };
    auto fill = field->GetObject().Find("Fill")->GetComponent<Panel>();
    // Rounding would give 12.35. Cutting never shows more than the player really has.
    EXPECT_EQ(textOf(12.349, 50), "12.34/50");
    EXPECT_EQ(fill->GetColor(), GameManager::Instance()->UISettings->SliderInProgressColor);
    // Reaching the goal exactly is enough for the colour of a finished bar.
    EXPECT_EQ(textOf(2000, 2000), "2K/2K");
    EXPECT_EQ(fill->GetColor(), GameManager::Instance()->UISettings->SliderCompleteColor);
}

TEST_F(HudWidgetsTest, AResourceWidgetPicksTheNearestPicture) {
    auto image = Add(R"(<Image><add.ZTResourceWidget _resourceType="ManhattanScienceRep" _resourceStateImage="."
        _visualLowEnd="10" _visualHighEnd="90"
        _resourceStateSprites="icons/coin icons/star icons/leaf icons/lock icons/tree"/></Image>)")
                     ->GetComponent<Image>();
    // Five pictures fit steps of 25: 12 / 25 = 0.48 goes down to the first, 13 / 25 = 0.52 up to
    // the second. Halves go to the even index, so 62.5 gives 2.5 and index 2, while 87.5 gives 3.5
    // and index 4. An amount of 500 stays at the last picture.
    const std::pair<double, const char*> cases[] = {
        {12, "coin"}, {13, "star"}, {62.5, "leaf"}, {87.5, "tree"}, {500, "tree"}};
    for (auto [amount, picture] : cases) {
        auto type = ZTResourceTypes::ManhattanScienceRep;
        // The call takes a change and not a new value, so the present amount is subtracted first.
        Active().ChangeResource(type, amount - Active().GetZTResource(type));
        RunFrames();
        EXPECT_EQ(image->GetSprite().Name(), picture) << amount;
    }

    auto cash = Assets::Get<ZTResource>("resource-cash");
    cash->HasNegativeProperties = true;
    cash->NegativeTextSpriteAsset = Sprite::FromText("text/clock");
    // The sprite for negative amounts stands in for the minus sign: -5 is written as 5 below the
    // clock.
    EXPECT_EQ(TMPTags::GetResourceText(cash, -5, true, true, 20), "<size=20>" + TMPTags::CLOCK + "</size>\n5");
}

TEST_F(HudWidgetsTest, FramesLoopUntilOneWithoutADuration) {
    // Durations are in milliseconds. The last frame of "rest" has none, which makes it the place
    // where that animation stops.
    Assets::LoadText(R"({"$type": "FrameAnimation", "$items": [
        {"$id": "blink", "SpriteFrames": [{"Sprite": "icons/coin", "Duration": 100}, {"Sprite": "icons/star", "Duration": 200}]},
        {"$id": "rest", "SpriteFrames": [{"Sprite": "icons/leaf", "Duration": 100}, {"Sprite": "icons/lock", "Duration": 0}]}]})");
    auto image =
        Add(R"(<Image><add.UIFrameAnimator Animations="blink rest" _target="."/></Image>)")->GetComponent<Image>();
    std::vector<std::string> seen;
    auto play = [&](int index, double seconds) {
        image->GetComponent<UIFrameAnimator>()->StartAnimation(index, true);
        for (int frame = 0; frame < seconds * 60; ++frame) {
            RunFrames();
            // Notes a sprite only when it differs from the one before, so the list shows the order
            // and not the number of frames.
            if (seen.empty() || seen.back() != image->GetSprite().Name()) seen.push_back(image->GetSprite().Name());
        }
    };
    play(0, 0.2);
    play(0, 0.3);
    // A full second is ten times as long as the leaf lasts. If the animation looped, leaf and lock
    // would turn up again in the list.
    play(1, 1);
    EXPECT_EQ(Join(seen, " "), "coin star coin star leaf lock");
}

TEST_F(HudWidgetsTest, CurrencyFieldsFollowTheirAmountOnlyInTheirContext) {
    // Raises the event that a menu would raise, so that no menu has to be opened, and then leaves
    // time for the fields to fade.
    auto announce = [&](ContextualMenuType context, bool isOpen) {
        UIManager::Instance()->RelatedMenuVisibilityChanged.Raise({context, isOpen});
        RunSeconds(0.5);
    };
    GameManager::Instance()->LoadNobels(777);
    GameManager::Instance()->LoadPrestigePoints(888);
    announce(ContextualMenuType::Money, true);
    EXPECT_FALSE(Shows("777"));
    announce(ContextualMenuType::NobelsAndPrestige, true);
    // Changes the amount while the field shows, so 778 proves that the label keeps up.
    GameManager::Instance()->IncreaseNobels(1);
    EXPECT_TRUE(Shows("778") && Shows("888"));
    // Closing the narrower context takes away the prestige points and leaves the Nobels.
    announce(ContextualMenuType::Prestige, false);
    EXPECT_TRUE(Shows("778") && !Shows("888"));
}

TEST_F(HudWidgetsTest, AFeatureShowsItsObjectAfterTheDelayButNotOnALoadWhereItIsBarred) {
    // Has a delay of one second and a location where the object must not show after a load.
    Ref<GameObject> gate = Add(R"(<VisibilityByGameFeature GameFeature="HasUpgradedZone" m_affectedObject="Prize"
        _secondsDelay="1" _dontShowInLocations="crank-town"><Object name="Prize"/></VisibilityByGameFeature>)");
    // Acts on itself and its own button without a delay: it can be seen from the start but not
    // pressed.
    Ref<GameObject> lock = Add(R"(<Button size="0"><add.VisibilityByGameFeature GameFeature="HasUpgradedZone"
        m_affectedObject="." m_buttons="."/></Button>)");
    EXPECT_TRUE(lock->IsActiveSelf());
    EXPECT_FALSE(lock->GetComponent<Button>()->IsInteractable());

    GameManager::Instance()->GameFeatures->UnlockHasUpgradedZone();
    // At 0.9 seconds the button without a delay already works, while the prize is still held back.
    // At 1.1 seconds the prize is there.
    RunSeconds(0.9);
    EXPECT_TRUE(lock->GetComponent<Button>()->IsInteractable());
    EXPECT_FALSE(gate->Find("Prize")->IsActiveSelf());
    RunSeconds(0.2);
    EXPECT_TRUE(gate->Find("Prize")->IsActiveSelf());
    // Announces a finished load by hand. The prize, just shown, is hidden again in the barred
    // location.
    SaveManager::Instance()->LoadingCompleted.Raise();
    EXPECT_FALSE(gate->Find("Prize")->IsActiveSelf());
}

TEST_F(HudWidgetsTest, TheCardKeepsOffAMenuThatSlidesAway) {
    auto cards = SideNotification::Instance();
    Ref<IUpgrade> bulb = InventionsManager::Instance()->GetUpgradeByUUID("light-bulb");
    Ref<UIMenu> tree = UIManager::Instance()->GetMenuByType(MenuType::TreeMenu);

    // Shown over the menu, it stays above the menu's title while the menu slides away, and then comes down.
    tree->OpenMenu();
    cards->Show(bulb);
    RunSeconds(0.8);
    ASSERT_TRUE(cards->Place());
    // Remembers the height over the open menu, to compare it during and after the closing.
    float overMenu = cards->Place()->y;
    tree->CloseMenu();
    RunFrames(2);
    // Makes sure that the comparison falls into the closing itself. Once the menu had gone, it
    // would say nothing.
    ASSERT_TRUE(tree->IsClosing());
    EXPECT_FLOAT_EQ(cards->Place()->y, overMenu);
    RunSeconds(0.5);
    ASSERT_FALSE(tree->IsClosing());
    EXPECT_LT(cards->Place()->y, overMenu);

    // One that a claim brings as it closes the menu comes once the menu is gone.
    RunSeconds(3);
    ASSERT_FALSE(cards->Place());
    tree->OpenMenu();
    RunSeconds(0.8);
    // Here the closing comes before the card, and so the card has to wait.
    tree->CloseMenu();
    cards->Show(bulb);
    RunFrames(2);
    EXPECT_FALSE(cards->Place());
    ASSERT_TRUE(RunUntil([&] { return cards->Place().has_value(); }, 1));
    EXPECT_FALSE(tree->IsClosing());
}

TEST_F(HudWidgetsTest, ASecondCardRestartsTheTimerAndAnUnclaimedAbilityStaysLonger) {
    auto cards = SideNotification::Instance();
    Ref<IUpgrade> bulb = InventionsManager::Instance()->GetUpgradeByUUID("light-bulb");
    Ref<Ability> ability = InventionsManager::Instance()->Abilities.back();
    cards->Show(bulb);
    RunSeconds(2.5);
    EXPECT_TRUE(Shows("Invented in: "));
    EXPECT_TRUE(cards->HasShownThisSession(bulb));
    EXPECT_FALSE(cards->HasShownThisSession(ability));

    cards->Show(ability, SideNotificationPosition::BottomRight);
    // The card for the light bulb is gone after some 4.3 seconds in the test above. This one is
    // still there after 4.8, counted from its own start, and has left after 5.4.
    RunSeconds(4.8);
    EXPECT_TRUE(Shows(ability->Name()));
    RunSeconds(0.6);
    EXPECT_FALSE(Shows(ability->Name()));
}

TEST_F(HudWidgetsTest, AnAbilitysCardShowsItsOwnPictureWhereItsNodeShowsTheReward) {
    auto* found = FindIf(InventionsManager::Instance()->Abilities,
                         [](const Ability* ability) { return ability->UID() == "flywheels"; });
    ASSERT_NE(found, nullptr);
    Ref<Ability> flywheels = *found;
    // In the tree, a boost without an override shows the boost's picture.
    flywheels->Prototype()->OverrideSpriteSelection = false;
    std::string own = flywheels->Prototype()->Sprite.Name();
    // If the two pictures were the same, the check at the end could not tell which one the card
    // shows.
    ASSERT_NE(flywheels->GetIcon().Name(), own);
    auto cards = SideNotification::Instance();
    cards->Show(flywheels);
    RunFrames();
    EXPECT_EQ(cards->GetObject().Find("Icon")->GetComponent<Image>()->GetSprite().Name(), own);
    flywheels->Prototype()->OverrideSpriteSelection = true;
}

TEST_F(HudWidgetsTest, TheMetersBarsStandEndToEnd) {
    // The bars are shares of the load, so there has to be one.
    ASSERT_TRUE(RunUntil([] { return Active().RuntimeLoad().Total() > 0; }));
    BigDouble load = Active().RuntimeLoad().Total();
    using enum PowerConsumerType;
    // Lab, factory and city get a quarter, an eighth and a half of the load. These fractions are
    // exact, which keeps the expected positions simple.
    Active().CurrentPower = {{Lab, load * 0.25}, {Factory, load * 0.125}, {City, load * 0.5}};
    // The factory's bar joins the city's row, wherever the scene had it.
    Ref<GameObject> factory = Root().Find("FactoryBar");
    // Moves the bar out of its row on purpose, so that the meter has to put it back.
    factory->SetAnchoredPosition({0, 7});
    RunFrames();
    auto city = Root().Find("CityBar")->GetComponent<Panel>();
    float width = Root().Find("PowerMeter/Bars")->Size().x;
    // The lab fills the first quarter, so the factory starts at 0.25 of the width. The city starts
    // after both, at 0.25 + 0.125 = 0.375, and is half the width long.
    EXPECT_NEAR(factory->AnchoredPosition().x, 0.25f * width, 0.1f);
    EXPECT_EQ(factory->AnchoredPosition().y, city->GetObject().AnchoredPosition().y);
    EXPECT_NEAR(city->GetObject().AnchoredPosition().x, 0.375f * width, 0.1f);
    EXPECT_NEAR(city->FillAmount(), 0.5f, 1e-4f);
    EXPECT_NEAR(city->GetMaterial().GetFloat("_FlickerPercent"), 0.125f, 1e-4f);
}

TEST_F(HudWidgetsTest, TheBadgeCountsAbilitiesUntilTheTreeCloses) {
    // The tree's button belongs to this feature, and the badge sits on the button. The wait gives
    // it time to appear.
    GameManager::Instance()->GameFeatures->UnlockHasUnlockedAbilitiesTree();
    RunSeconds(0.6);
    Ref<GameObject> badge = Root().Find("TreeButton/Badge");
    // Reports three abilities by hand, so the test does not depend on what the player could
    // afford.
    InventionsManager::Instance()->UpgradeableAbilitiesChanged.Raise(3);
    EXPECT_TRUE(badge->IsActiveSelf());
    EXPECT_EQ(badge->GetComponentInChildren<Label>()->Text(), "3");
    Ref<UIMenu> tree = UIManager::Instance()->GetMenuByType(MenuType::TreeMenu);
    tree->OpenMenu();
    tree->CloseMenu();
    // No frame runs after the closing, so the badge has to go with the event and not with a later
    // update.
    EXPECT_FALSE(badge->IsActiveSelf());
}

} // namespace

} // namespace zt
