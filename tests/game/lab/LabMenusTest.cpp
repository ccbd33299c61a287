/*
 * Checks the research, upgrade and staff menus of the lab through the rows they list and the
 * buttons they show. Tests claim inventions, skills or hires, open a menu and compare the names of
 * its rows in order. Several keep references to a menu, button or room across claims and
 * prestiges, so those objects have to live on through them.
 */
#include "engine/render/SpriteRenderer.h"
#include "game/core/ZTTag.h"
#include "game/inventory/ui/InventoryMenu.h"
#include "game/lab/ui/LabManagementMenu.h"
#include "game/lab/ui/ResearchMenu.h"
#include "game/progression/TreeClaimeable.h"
#include "support/LabTest.h"

namespace zt {

namespace {

using Names = std::vector<std::string>;

class LabMenusTest : public LabTest {
protected:
    void BeforeBoot() override {
        LabTest::BeforeBoot();
        // Both inventions take what they do not set from test-kettle. The samovar also needs a
        // skill, which keeps it out of the list at first.
        Assets::LoadText(R"({ "$type": "ApplianceInventionPrototype", "$labels": ["Inventions"], "$base": "test-kettle",
          "InventionSettingsByLocations": [{ "LocationAsset": "test-twin", "LocationSettingsAsset": "test-capped" }],
          "$items": [
          { "$id": "test-urn", "UID": "urn", "Tags": ["test-tag"], "Load": 3000 },
          { "$id": "test-samovar", "UID": "samovar", "Tags": ["test-tag"], "Load": 5000, "UnlockingAbility": "test-skill" }
        ] })");
    }

    // The cast to a reference throws if the staff menu is of another type, so a wrong setup fails
    // at once.
    static LabManagementMenu& StaffMenu() { return dynamic_cast<LabManagementMenu&>(Menu(MenuType::LabStaffMenu)); }
    static Names RowsOf(const UIMenu& menu) { return ChildNames(*menu.GetObject().Find("Content")); }
};

TEST_F(LabMenusTest, TaggedInventionsAppearAfterAnEarlyClaimAndALateUnlock) {
    Enter(Twin());
    Claim("gadget");
    UIMenu& menu = Menu(MenuType::LabProductsMenu);
    const ResearchMenu::Tags tags{Assets::Get<ZTTag>("test-tag")};
    menu.OpenMenu(tags);
    EXPECT_EQ(RowsOf(menu), (Names{"urn", "kettle"})) << "of equal costs, the larger load is first";

    Registry().ClaimUpgrade(Upgrade<TreeClaimeable>("skill"));
    // The samovar has the largest load yet comes last: a row unlocked while the menu is open is
    // added at the end, and sorting waits until it opens again.
    EXPECT_EQ(RowsOf(menu), (Names{"urn", "kettle", "samovar"}));

    Claim("samovar");
    // Eight levels finish the urn, which moves it behind the others and hides its claim button.
    Claim("urn", 8);
    menu.CloseMenu();
    menu.OpenMenu();
    EXPECT_EQ(RowsOf(menu), (Names{"kettle", "samovar", "urn"})) << "by cost, with the finished one last";
    EXPECT_FALSE(menu.GetObject().Find("urn/Claim")->IsActiveSelf());
}

TEST_F(LabMenusTest, AFortifiedProductsResearchKeepsItsRoomThroughAPrestige) {
    Registry().ClaimUpgrade(Upgrade<TreeClaimeable>("fortify-research-upgrades"));
    Game().IncreaseClaimedPrestigePoints(1e6);
    UIMenu& menu = Menu(MenuType::LabUpgradesMenu);
    menu.OpenMenu();
    Button& fortify = *menu.GetObject().Find("products-research/Fortify")->GetComponent<Button>();
    const GameObject& room = *Here().Lab->GetObject().Find("ProductsRoom");
    // Reads the material afresh on each call; a greyscale blend of 0 means full colour.
    auto isLit = [&room] { return room.GetComponent<SpriteRenderer>()->material.GetFloat("_GreyscaleBlend") == 0; };
    EXPECT_FALSE(fortify.IsInteractable()) << "the level has not been bought";

    Claim("products-research");
    EXPECT_TRUE(isLit());
    Here().Prestige(false);
    // Without fortification a prestige takes the research away and the room turns grey again.
    EXPECT_FALSE(isLit());

    // The level has to be bought again, because only a bought level can be fortified.
    Claim("products-research");
    menu.OpenMenu();
    RunSeconds(0.6);
    fortify.Click();
    EXPECT_EQ(fortify.GetObject().Find("Label")->GetComponent<Label>()->Text(), "MAX");
    Here().Prestige(false);
    // The same prestige now leaves the room lit, since the level was fortified.
    EXPECT_TRUE(isLit());
}

TEST_F(LabMenusTest, TheEquipFlowSkipsScientistsWhoAreNotHiredHere) {
    Hire("dudez");
    Enter(Twin());
    StaffMenu().OpenScientistToEquipMenu(Item("test-coat"));
    RunSeconds(1);
    // Nobody is hired in the twin town, so the flow finds no one to equip and stays on the staff
    // list.
    EXPECT_TRUE(StaffMenu().IsOpen());
    EXPECT_FALSE(Menu(MenuType::InventoryMenu).IsOpen());
    EXPECT_EQ(RowsOf(StaffMenu()), (Names{"dudez", "pellin"}));

    // As a reset leaves one: not hired, yet placed here, and so listed first.
    Roster().PauseScientist(&Staff("dudez"), 0);
    *Staff("dudez").GetSavedProperties() = {Staff("dudez").ID(), false, false, 1, TWIN_ID};
    // Pellin is paused but hired here, which is enough for the flow to choose this scientist.
    Roster().PauseScientist(&Hire("pellin"), TWIN_ID);
    InventoryItem::CreateItem(Item("test-gown"));
    StaffMenu().OpenScientistToEquipMenu(Item("test-gown"));
    RunSeconds(1);
    // The flow has to pass over dudez, listed first, and open the inventory for pellin, who may
    // wear the gown.
    EXPECT_EQ(ChildNames(*Menu(MenuType::InventoryMenu).GetObject().Find("Items")), Names{"Gown"});
}

} // namespace

} // namespace zt
