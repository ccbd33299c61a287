/*
 * Opens, closes, taps and destroys menus and prompts, and checks which of them stay on the screen
 * and who is told. The fixture builds the UIManager, the dimming focus area and the message prompt
 * from templates, and MakeMenu adds popups to them. Menu changes and prompt answers are written to
 * one shared string, so a test can compare their exact order. Seconds are run where an animation
 * has to finish first.
 */
#include "game/GameTypes.h"
#include "game/core/ui/MessagePromptPopup.h"
#include "game/core/ui/UIManager.h"
#include "game/core/ui/UIMenu.h"
#include "support/EngineTest.h"

namespace zt {
namespace {

using enum MessagePromptType;
using enum MessagePromptResponse;

class MenuTest : public EngineTest {
protected:
    MenuTest() { _options.registerTypes = RegisterGameTypes; }

    void SetUp() override {
        EngineTest::SetUp();
        _top = InstantiateText(
            R"(<Object><UIManager/><use template="core/FocusArea"/><use template="core/MessagePrompt"/></Object>)");
        _prompt = MessagePromptPopup::Instance();
        RunFrames();
        UIManager::Instance()->RelatedMenuVisibilityChanged.Subscribe(this, [this](const auto& change) {
            // Menus without a context stay out of the record, so tests can open them without
            // changing the expected text.
            if (change.Context != ContextualMenuType::Undefined)
                _heard += Format("{0} {1}, ", change.Context, change.IsOpen);
        });
    }

    // Builds a popup from the shared template and adds a UIMenu with the given attributes. The
    // frames let the menu start up before a test opens it.
    Ref<UIMenu> MakeMenu(const std::string& attributes) {
        auto menu = InstantiateText("<use template='core/Popup'><add.UIMenu " + attributes + "/></use>")
                        ->GetComponent<UIMenu>();
        RunFrames();
        return menu;
    }
    bool IsDimmed() const { return _top->Find("FocusArea/Backdrop")->IsActiveSelf(); }
    void Click(std::string_view button) { _top->Find(button)->GetComponent<Button>()->Click(); }
    std::string Header() const { return _top->Find("PromptHeader")->GetComponent<Label>()->Text(); }
    // Makes a callback that records the answer under a name. The name is captured by value because
    // the prompt may call back long after this method has returned.
    MessagePromptPopup::Callback Note(std::string name) {
        return [this, name](MessagePromptResponse response) { _heard += Format("{0} {1}, ", name, response); };
    }

    Ref<GameObject> _top;
    Ref<MessagePromptPopup> _prompt;
    std::string _heard;
};

TEST_F(MenuTest, OneMenuClosesAnotherButAStackedOneDoesNot) {
    auto shop = MakeMenu("MenuType='ShopMenu' ContextType='Nobels'");
    auto lab = MakeMenu("MenuType='LabStaffMenu' ContextType='Vials'");
    auto stacked = MakeMenu("MenuType='InventoryMenu' ShouldNotCloseOtherMenusWhenOpened='true'");
    shop->OpenMenu();
    lab->OpenMenu();
    // Opening an open menu must report nothing, hence a single entry for Vials below.
    lab->OpenMenu();
    EXPECT_EQ(_heard, "Nobels True, Nobels False, Vials True, ");
    stacked->OpenMenu();
    stacked->CloseMenu();
    // The dimmer belongs to the open menus together: closing the stacked one must leave it on
    // while the lab is open.
    EXPECT_TRUE(lab->IsOpen() && IsDimmed());

    stacked->OpenMenu();
    // Gives the shop's closing animation time to end, after which its canvas is switched off.
    RunSeconds(1);
    EXPECT_FALSE(shop->GetComponent<Canvas>()->IsEnabled());
    Click("FocusArea/Backdrop");
    EXPECT_FALSE(lab->IsOpen() || stacked->IsOpen() || IsDimmed());
}

TEST_F(MenuTest, AMenuReopenedAsItClosesStaysOnTheScreen) {
    auto shop = MakeMenu("MenuType='ShopMenu'");
    shop->OpenMenu();
    RunSeconds(1);
    shop->CloseMenu();
    // Long enough for the closing to begin and too short for it to end. Reopening must cancel the
    // rest, or the canvas would be switched off under an open menu.
    RunSeconds(0.1);
    shop->OpenMenu();
    RunSeconds(1);
    EXPECT_TRUE(shop->GetComponent<Canvas>()->IsEnabled());
    EXPECT_EQ(shop->GetObject().Find("Sheet")->AnchoredPosition().y, 0);
}

TEST_F(MenuTest, AMenuDestroyedWhileOpenTakesItsDimmerAndItsEntryAlong) {
    auto shop = MakeMenu("MenuType='ShopMenu' ContextType='Nobels'");
    shop->OpenMenu();
    // The menu is destroyed without being closed, yet its listeners must still hear that it
    // closed, and the manager must drop it instead of handing out a dead menu.
    shop->GetObject().Destroy();
    RunFrames();
    EXPECT_EQ(_heard, "Nobels True, Nobels False, ");
    EXPECT_FALSE(IsDimmed() || UIManager::Instance()->IsAnyMenuOpen());
    EXPECT_EQ(ErrorOf([] { UIManager::Instance()->GetMenuByType(MenuType::ShopMenu); }),
              "The desired UIMenu: ShopMenu hasn't been registered with the UIManager");
}

TEST_F(MenuTest, AToggleFollowsItsMenuEvenWhenThatIsMadeAnew) {
    // The toggle is created before any menu of its type, so it has to find the menu later. The
    // second pass checks that it also lets go of the destroyed menu and takes up the new one.
    auto toggle = InstantiateText("<UIMenuToggle _associatedMenuType='ShopMenu'/>")->GetComponent<Toggle>();
    for (int location = 0; location < 2; ++location) {
        auto shop = MakeMenu("MenuType='ShopMenu'");
        RunFrames(2);
        EXPECT_FALSE(toggle->IsOn());
        toggle->Click();
        EXPECT_TRUE(shop->IsOpen() && toggle->IsOn());
        shop->GetObject().Destroy();
        RunFrames(2);
        EXPECT_FALSE(toggle->IsOn());
    }
}

TEST_F(MenuTest, ATabTurnsItsToggleOn) {
    auto top = InstantiateText(R"(<use template="core/Popup">
        <add.UITab MenuType="NotApplicable" m_associatedTab="Tab"/><Toggle name="Tab"/></use>)");
    top->GetComponent<UIMenu>()->OpenMenu();
    EXPECT_TRUE(top->Find("Tab")->GetComponent<Toggle>()->IsOn());
}

TEST_F(MenuTest, EveryPromptIsAnsweredExactlyOnce) {
    _prompt->Open("First", "", OK, Note("first"));
    _prompt->Open("Second", "", YesNo, [this](MessagePromptResponse response) {
        Note("second")(response);
        // Opened from within the answer to the second prompt. The click on No must therefore
        // finish closing the second before it calls back, or it would close the third as well.
        _prompt->Open("Third", "", YesNo, Note("third"));
    });
    Click("PromptNo");
    EXPECT_EQ(Header(), "Third");
    Click("PromptBackdrop");
    Click("PromptYes");
    // The first prompt is answered with Close when the second replaces it. The click on Yes comes
    // after the third has closed and adds nothing.
    EXPECT_EQ(_heard, "first Close, second No, third Close, ");
}

TEST_F(MenuTest, ProtectedPromptsOutlastTapsMenusAndOtherPrompts) {
    _prompt->Open("Delete?", "", YesNo, Note("delete"), PromptDismissal::ButtonsOnly);
    // The protected prompt cannot be replaced, so this one waits and appears after it has been
    // answered.
    _prompt->Open("News", "", OK, Note("news"));
    Click("PromptBackdrop");
    EXPECT_EQ(Header(), "Delete?");

    // A prompt without buttons takes the place of the protected one, which is kept unanswered and
    // returns once this one is closed by code.
    _prompt->Open("Crash", "", NoButtons);
    _prompt->Open("More news", "", OK);
    Click("PromptBackdrop");
    Click("PromptOk");
    UIManager::Instance()->OnFocusAreaClicked();
    MakeMenu("MenuType='ShopMenu'")->OpenMenu();
    EXPECT_TRUE(_prompt->IsOpen());
    EXPECT_EQ(Header(), "Crash");
    EXPECT_EQ(_heard, "");

    _prompt->Close();
    Click("PromptYes");
    Click("PromptOk");
    // An OK button answers with Yes.
    EXPECT_EQ(_heard, "delete Yes, news Yes, ");
}

} // namespace

} // namespace zt
