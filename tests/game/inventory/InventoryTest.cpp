/*
 * Checks which items a character may wear, how worn items change skins, boosts and power, and what
 * survives saving and loading. Tests create items or dress a hired scientist through Wear, then
 * query the inventory manager, the scientist or the menus. Restart puts the state through a save
 * and a load, so checks after it cover stored data and not just live objects.
 */
#include "game/core/ui/UIMenu.h"
#include "game/inventory/ui/InventoryGridItem.h"
#include "game/inventory/ui/InventoryItemSlot.h"
#include "game/shop/PurchasedItemsManager.h"
#include "game/shop/config/PremiumUnlockableAsset.h"
#include "support/LabTest.h"

namespace zt {

namespace {

class InventoryTest : public LabTest {
protected:
    // One definition that names the same unlockable twice.
    void BeforeBoot() override {
        LabTest::BeforeBoot();
        // The two lines add up to 2 + 3 = 5 items for a single unlock.
        Assets::LoadText(R"({ "$type": "InventoryItemPrototype", "$id": "test-twice", "$labels": ["Inventory"],
          "UID": "twice", "Name": "Twice", "Icon": "icons/star", "SupportedCharacterTypes": "Muscle",
          "UnlockingAssetsAndAmounts": [{ "Asset": "unlockable-desert-skins", "Amount": 2 },
                                        { "Asset": "unlockable-desert-skins", "Amount": 3 }] })");
    }
};

TEST_F(InventoryTest, ASlotOffersWhatTheCharacterMayWearHere) {
    for (const char* id : {"test-coat", "test-coat", "test-apron", "test-gown", "test-shorts", "test-tray"}) {
        InventoryItem::CreateItem(Item(id));
    }
    // Joins each name with its count, as in "Coat2 ", so one string comparison covers the items,
    // their numbers and their order.
    auto offered = [](const std::string& scientist, const LocationAsset* location) {
        std::string names;
        const auto result = Inventory().GetItems(InventoryItemType::Outfit, &Staff(scientist), location);
        for (const auto& [prototype, items] : result.AvailableItems)
            names += Format("{0}{1} ", prototype->Name, items.size());
        return names;
    };
    EXPECT_EQ(offered("dudez", Town()), "Coat2 ");
    EXPECT_EQ(offered("pellin", Twin()), "Coat2 Apron1 Gown1 ");
    // Six items were created but five are counted: the four offered to pellin and the tray. The
    // shorts are left out.
    EXPECT_EQ(Inventory().GetAllItems().TotalItems(), 5);
}

TEST_F(InventoryTest, WithoutAnOutfitACharacterDressesForWhereItWorks) {
    Enter(Twin());
    std::vector<SkinSettings>& skins = Assets::Get<ScientistPrototype>("dudez")->SkinsSettings;
    // Pellin's look, worn where the twin town is.
    skins.push_back(Assets::Get<ScientistPrototype>("pellin")->DefaultSkin);
    skins.back().Location = Twin();
    // Taken after push_back, which may move the elements. The list must not grow again while this
    // pointer is in use.
    const SkinSettings* local = &skins.back();
    Scientist& dudez = Hire("dudez");
    EXPECT_EQ(&dudez.GetSkinSettings(), local);
    Wear("item-lab-coat", dudez);
    // An outfit with a skin of its own wins over the skin for the location.
    EXPECT_EQ(dudez.GetSkinSettings().InventoryItem->UID, "item-lab-coat");
    Wear("test-coat", dudez);
    EXPECT_EQ(&dudez.GetSkinSettings(), local) << "this outfit has no skin";
    // Takes the added skin off the shared prototype again.
    skins.pop_back();
}

TEST_F(InventoryTest, WornItemsCountWhileTheirWearerWorks) {
    Scientist& dudez = Hire("dudez");
    auto green = [](int locationID) {
        // Applying the boost to 0 leaves just the flat amount that worn items add.
        return Inventory().GetLocationBoostSummary(locationID, ZTResourceTypes::MachniopolisGreenProduct).ApplyBoost(0);
    };
    Wear("test-tray", dudez);
    const InventoryItem first = Wear("item-lab-coat", dudez);
    EXPECT_NE(&dudez.GetSkinSettings(), &dudez.Prototype()->DefaultSkin);
    const InventoryItem second = Wear("test-coat", dudez);
    // Putting on a second outfit frees the first, while the tray stays on because it sits in
    // another slot.
    EXPECT_FALSE(first.IsAssigned());
    EXPECT_EQ(&dudez.GetSkinSettings(), &dudez.Prototype()->DefaultSkin) << "this outfit has no skin";
    // The tray adds 1 where its wearer works and nothing in the twin town.
    EXPECT_EQ(green(0), 1);
    EXPECT_EQ(green(TWIN_ID), 0);

    Roster().PauseScientist(&dudez, 0);
    // A paused wearer keeps the tray on, but it no longer counts.
    EXPECT_EQ(green(0), 0);
    InventoryItem::DestroyItem(second);
    // Destroying the worn coat also takes its power boost away, back to 1000 from the 2000 it
    // gives.
    EXPECT_EQ(dudez.MaxPower(), 1000);
    EXPECT_EQ(Inventory().UnEquipAllItemsInLocation(TWIN_ID), 0);
    // Only the tray is still worn, and it belongs to location 0 even though its wearer is paused.
    EXPECT_EQ(Inventory().UnEquipAllItemsInLocation(0), 1);
}

TEST_F(InventoryTest, AScientistsBoostedPowerSurvivesARestart) {
    Wear("test-coat", Hire("dudez"));
    Restart();
    // The coat doubles the base power of 1000, and that must be worked out again from the loaded
    // assignment.
    EXPECT_EQ(Staff("dudez").MaxPower(), 2000);
}

TEST_F(InventoryTest, APremiumUnlockableGrantsItsItemsOnce) {
    Game().IncreaseNobels(1e6);
    ASSERT_TRUE(PurchasedItemsManager::Instance()->AttemptUnlock(
        Assets::Get<PremiumUnlockableAsset>("unlockable-desert-skins")));
    EXPECT_TRUE(Menu(MenuType::RewardGrantedMenu).IsOpen());
    EXPECT_EQ(Menu(MenuType::RewardGrantedMenu).GetObject().Find("RewardAmount")->GetComponent<Label>()->Text(), "x6")
        << "the first definition, with its own count";
    // The counts below are read after a restart, so loading must neither lose the granted items
    // nor grant them again.
    Restart();
    const ItemsByPrototype owned = Inventory().GetAllItems().AvailableItems;
    EXPECT_EQ(owned.at(Item("item-desert-garb")).size(), 6u);
    EXPECT_EQ(owned.at(Item("item-desert-coat")).size(), 1u);
    // Granting the full sum once for each of the two lines would give 10.
    EXPECT_EQ(owned.at(Item("test-twice")).size(), 5u) << "each of its lines once, not once for each line";
}

TEST_F(InventoryTest, ADamagedSaveLosesNothing) {
    // Three records: one whose prototype is unknown, one coat assigned to a character that does
    // not exist, and one sound tray.
    auto saved = std::make_shared<InventoryManagerSavedProperties>();
    for (InventoryItemSavedProperties record :
         {InventoryItemSavedProperties{"withdrawn", "a", {}}, {"coat", "b", "nobody"}, {"tray", "c", {}}}) {
        saved->InventoryItems[record.InstanceGUID] = std::make_shared<InventoryItemSavedProperties>(record);
    }
    Inventory().Load(saved);
    EXPECT_TRUE(WasLogged("Failed to create item of prototype type withdrawn"));
    EXPECT_TRUE(WasLogged("is assigned to a character that does not exist: nobody"));
    Restart();
    // The coat stays as a free item beside the tray.
    EXPECT_EQ(Inventory().GetAllItems().AvailableItems.size(), 2u);
    // The record that could not become an item is still stored after a save and a load, so its
    // data is not lost.
    EXPECT_TRUE(Inventory().GetSavedProperties()->InventoryItems.contains("a"));
}

TEST_F(InventoryTest, TwoSlotsThatWaitForTheMenuEachKeepTheirOwnItem) {
    Wear("test-coat", Hire("dudez"));
    InventoryItem::CreateItem(Item("test-tray"));
    Menu(MenuType::LabStaffMenu).OpenMenu();
    RunSeconds(0.5);
    const GameObject& row = *Menu(MenuType::LabStaffMenu).GetObject().Find("dudez");
    // Both slots are clicked with no frame in between, so the second request arrives before the
    // inventory menu has opened for the first.
    for (const char* slot : {"OutfitSlot", "AccessorySlot"})
        row.Find(slot)->GetComponent<InventoryItemSlot>()->OnClick();
    RunSeconds(0.5);

    const GameObject& menu = Menu(MenuType::InventoryMenu).GetObject();
    menu.Find("Tray")->GetComponent<InventoryGridItem>()->Highlight();
    menu.Find("Equip")->GetComponent<Button>()->Click();
    // The choice must go to the accessory slot alone; the outfit slot still shows the coat that is
    // worn.
    EXPECT_EQ(row.Find("OutfitSlot/Icon")->GetComponent<Image>()->GetSprite(), Item("test-coat")->Icon);
    EXPECT_EQ(row.Find("AccessorySlot/Icon")->GetComponent<Image>()->GetSprite(), Item("test-tray")->Icon);
}

} // namespace

} // namespace zt
