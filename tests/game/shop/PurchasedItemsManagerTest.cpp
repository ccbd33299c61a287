/*
 * Follows purchases from the store through the grant of their rewards into the items file, and
 * checks that restarts, repeated reports and failed writes neither lose nor double them. Three
 * products cover the kinds that differ: a consumable is granted at each purchase, while a lasting
 * product and a subscription are granted once. Nobels live in the game's save and grant records in
 * a file of their own, so many tests restart and then compare the two.
 */
#include "engine/storage/Files.h"
#include "engine/storage/Preferences.h"
#include "game/core/ServicesBootstrapper.h"
#include "game/core/ui/MessagePromptPopup.h"
#include "game/economy/GameManager.h"
#include "game/saves/ES3Helper.h"
#include "game/saves/SaveManager.h"
#include "game/shop/IAPManager.h"
#include "game/shop/PurchasedItemsManager.h"
#include "game/shop/config/IAPProduct.h"
#include "game/shop/config/PremiumUnlockableAsset.h"
#include "support/GameTest.h"

namespace zt {

namespace {

using Record = PurchasedItemsSavedProperties;

class PurchasedItemsManagerTest : public GameTest {
protected:
    // Runs again at a restart, which is why the store's behaviour is read from a field: a test
    // changes the field first and then restarts.
    void BeforeBoot() override {
        Assets::LoadText(R"([
          {"$type": "PremiumUnlockableAsset", "$labels": ["PremiumUnlockables"], "$id": "perk", "UID": "perk", "Cost": 3},
          {"$type": "IAPProduct", "$labels": ["IAPs"], "$id": "coins", "StoreKey": "coins",
           "OneTimeRewards": [{"RewardType": "Nobels", "Amount": 10}]},
          {"$type": "IAPProduct", "$labels": ["IAPs"], "$id": "pack", "StoreKey": "pack", "ProductType": "NonConsumable",
           "OneTimeRewards": [{"RewardType": "Nobels", "Amount": 100}], "UnlockableAssets": ["perk"],
           "PermanentBoosts": [{"BoostAttribute": "SpinBoost", "BoostOperation": "Multiply", "BaseFloatAmount": 2}]},
          {"$type": "IAPProduct", "$labels": ["IAPs"], "$id": "club", "StoreKey": "club", "ProductType": "Subscription",
           "OneTimeRewards": [{"RewardType": "Nobels", "Amount": 1}], "PermanentRewardTypes": ["SkipAllAds"]}])");
        Platform::Get().SetBehavior("store", _store);
    }

    static PurchasedItemsManager& Items() { return *PurchasedItemsManager::Instance(); }
    static Ref<IAPProduct> Product(const char* id) { return Assets::Get<IAPProduct>(id); }
    static Ref<PremiumUnlockableAsset> Perk() { return Assets::Get<PremiumUnlockableAsset>("perk"); }
    static BigDouble Nobels() { return GameManager::Instance()->Nobels.Value(); }
    // Reads the file afresh, so a test can tell what was written from what the manager merely
    // holds in memory.
    static Record OnDisk() { return ES3Helper::LoadPurchasedItems(Record::Key, Record()); }

    void Buy(const char* id) {
        IAPManager::Instance()->InitiatePurchaseProduct(Product(id));
        RunFrames(5);
    }

    // Leaves the game waiting at the prompt about the broken file. The file is replaced only after
    // the engine has stopped, so that a last save cannot mend it. The caller must answer the
    // prompt before it waits for the boot to finish.
    void LaunchWithDamagedFile() {
        std::string path = Application::DataFolder() + "/items.es3";
        StopEngine();
        Files::Replace(path, "{\"PurchasedItems\": {\"__ty");
        Launch();
        ASSERT_TRUE(
            RunUntil([] { return MessagePromptPopup::Instance() && MessagePromptPopup::Instance()->IsOpen(); }));
    }

    void Press(const char* button) {
        RunSeconds(0.6);
        MessagePromptPopup::Instance()->GetObject().Find(button)->GetComponent<Button>()->Click();
    }

    ServiceBehavior _store = ServiceBehavior::Succeed;
};

TEST_F(PurchasedItemsManagerTest, AConsumableIsGrantedAtEveryPurchaseAndNotWhenCancelled) {
    Buy("coins");
    Buy("coins");
    _screens->Confirms = false;
    Buy("coins");
    // The purchase that was declined is reported as failed and never as a purchase, so the two
    // lines add up to the three attempts.
    EXPECT_EQ(Platform::Get().Line("analytics").Count("LogEvent", "purchase_failed"), 1);
    EXPECT_EQ(Platform::Get().Line("social").Count("LogPurchase"), 2);

    Restart();
    EXPECT_EQ(Nobels(), 20);
    EXPECT_EQ(OnDisk().ItemGrantByItemID.at("coins").size(), 2u);
    EXPECT_FALSE(Items().IsProductOwned(Product("coins")));
}

TEST_F(PurchasedItemsManagerTest, OtherProductsGrantAndBoostOnceHoweverOftenTheyAreReported) {
    Buy("pack");
    Buy("club");
    Restart();
    IAPManager::Instance()->RestorePurchases();
    RunFrames(5);

    // The sum is 100 for the pack and 1 for the club, although both were reported again by the
    // restart and the restore. A boost counted twice would give 4 instead of 2.
    EXPECT_EQ(Nobels(), 101);
    EXPECT_EQ(Items().GetOwnedBoostSummaries(BoostAttribute::SpinBoost).ApplyBoost(1), 2);
    EXPECT_TRUE(Items().IsPermiumUnlockableUnlocked(Perk()));
    EXPECT_TRUE(Items().IsRewardOwned(PermanentRewardType::SkipAllAds));
    // The subscription leaves no key among the owned items, even though the reward it brings is in
    // force.
    EXPECT_EQ(OnDisk().Items, OrderedSet<std::string>{"pack"});
}

TEST_F(PurchasedItemsManagerTest, APendingPurchaseIsNotOverwrittenByTheSave) {
    GameManager::Instance()->IncreaseNobels(5);
    Preferences::SetInt("platform.store.pending.coins", 1);
    Restart();
    // The save holds 5 and the delivery adds 10. Were the purchase granted before the save is
    // loaded, loading would put the balance back to 5.
    EXPECT_EQ(Nobels(), 15);
}

TEST_F(PurchasedItemsManagerTest, PendingPurchasesAreBoundedAndDeliveredWithOneWriteOfEachFile) {
    std::atomic<int> itemWrites = 0, settingsWrites = 0;
    Files::FaultInjection counting([&](Files::Operation step, const std::string& path) {
        // The rename is taken as the sign of one finished write, so the other steps are not
        // counted. The counters are atomic because file work may be done on another thread.
        if (step != Files::Operation::Rename) return;
        itemWrites += path.ends_with("items.es3");
        settingsWrites += path.ends_with("settings.json");
    });
    std::vector<int> writes;
    // The first restart also writes what the first run left.
    for (int pending : {1, 1, 3}) {
        Preferences::SetInt("platform.store.pending.coins", pending);
        Preferences::SetInt("platform.store.pending.pack", 1'000'000);
        // Cleared before the restart, so that the writes made while shutting down are counted with
        // those of the boot.
        itemWrites = settingsWrites = 0;
        Restart();
        RunFrames(10);
        writes.insert(writes.end(), {itemWrites, settingsWrites});
        EXPECT_FALSE(Preferences::HasKey("platform.store.pending.coins"));
        EXPECT_FALSE(Preferences::HasKey("platform.store.pending.pack")) << "a count beyond reason is dropped";
    }
    EXPECT_EQ(Nobels(), 50);
    EXPECT_EQ(OnDisk().ItemGrantByItemID.at("coins").size(), 5u);
    EXPECT_FALSE(Items().IsProductOwned(Product("pack")));
    // Each round adds two numbers, items first and settings second. Indices 2 and 3 thus belong to
    // the second round with one delivery, 4 and 5 to the third with three. The first round is left
    // out of the comparison.
    EXPECT_EQ(writes[2], writes[4]) << "items written as often for three deliveries as for one";
    EXPECT_EQ(writes[3], writes[5]) << "and the settings too";
}

TEST_F(PurchasedItemsManagerTest, ARecordThatTheDiskRefusedIsKeptAndWrittenWithTheNextSave) {
    {
        Files::FaultInjection full([](Files::Operation step, const std::string& path) {
            if (step == Files::Operation::Write && path.ends_with("items.es3"))
                throw Files::Failure("write", path, std::make_error_code(std::errc::no_space_on_device));
        });
        // The advert counts in memory at once, but its write fails while the fault is in place.
        // The file therefore still shows 0, and only the save after this block brings it to 1.
        Items().ReducePremiumUnlockableCost(Perk());
        RunFrames(3);
        EXPECT_EQ(OnDisk().PremiumUnlockablesByID.GetOr("perk").AdsWatched, 0);
    }
    EXPECT_EQ(Items().GetPremiumUnlockableCurrentCost(Perk()), 2);
    SaveManager::Instance()->Save(false);
    EXPECT_EQ(OnDisk().PremiumUnlockablesByID.GetOr("perk").AdsWatched, 1);
    EXPECT_FALSE(ServicesBootstrapper::HasCrashed());
}

TEST_F(PurchasedItemsManagerTest, AnOwedGrantFollowsTheSaveAndIsRecordedWithoutTheStore) {
    GameManager::Instance()->IncreaseNobels(5);
    // The file names the pack as owned but has no record of its grant, so its 100 Nobels are still
    // owed. They come on top of the 5 from the save. The second restart must find the grant
    // recorded, or the balance would rise to 205.
    ES3Helper::SavePurchasedItems(Record::Key, Record{.Items = {"pack"}});
    _store = ServiceBehavior::Refuse;
    Restart();
    EXPECT_EQ(Nobels(), 105);
    EXPECT_FALSE(IAPManager::Instance()->GetIsIAPInitialized());
    EXPECT_FALSE(IAPManager::Instance()->FullyInitializedTask.IsDone());

    Restart();
    EXPECT_EQ(Nobels(), 105);
}

TEST_F(PurchasedItemsManagerTest, AKeyThatTheCatalogueLacksStaysInTheFile) {
    ES3Helper::SavePurchasedItems(Record::Key, Record{.Items = {"retired"}});
    Restart();
    EXPECT_TRUE(WasLogged("Could not find IAPProduct by the id of: retired"));
    Buy("pack");
    // Buying the pack rewrites the file, which would drop the unknown key if only products found
    // in the catalogue were kept.
    EXPECT_EQ(OnDisk().Items, (OrderedSet<std::string>{"retired", "pack"}));
}

TEST_F(PurchasedItemsManagerTest, AdvertsLowerAnUnlockablesPriceToNothing) {
    std::string heard;
    Items().SubscribeToPremiumUnlockable("perk", this, [&] { heard += "A"; });
    Items().SubscribeToPremiumUnlockable("perk", this, [&] { heard += "B"; });
    EXPECT_FALSE(Items().AttemptUnlock(Perk()));

    // Four adverts against a price of 3 show that the price stops at nothing and does not go
    // below.
    for (int advert = 0; advert < 4; ++advert) Items().ReducePremiumUnlockableCost(Perk());
    EXPECT_EQ(Items().GetPremiumUnlockableCurrentCost(Perk()), 0);
    EXPECT_TRUE(Items().AttemptUnlock(Perk()));
    Buy("pack");
    // One unlock calls both handlers, the later one first. The refused attempt, the adverts, and
    // the pack that brings the same unlockable again add nothing to the string.
    EXPECT_EQ(heard, "BA");
    EXPECT_TRUE(OnDisk().PremiumUnlockablesByID.at("perk").IsUnlocked);
}

TEST_F(PurchasedItemsManagerTest, DecliningTheBackupStartsAFreshFile) {
    Items().ReducePremiumUnlockableCost(Perk());
    Restart();
    LaunchWithDamagedFile();
    Press("PromptNo");
    ASSERT_TRUE(WaitForBoot());
    // The full price is back. A recovered record would still hold the advert and give 2.
    EXPECT_EQ(Items().GetPremiumUnlockableCurrentCost(Perk()), 3);
}

TEST_F(PurchasedItemsManagerTest, WithoutABackupTheStoreStillBringsProductsBack) {
    Buy("pack");
    LaunchWithDamagedFile();
    // The first answer asks for the backup and the second closes the message that follows. Only
    // then can the boot go on and the store report the pack again.
    Press("PromptYes");
    Press("PromptOk");
    ASSERT_TRUE(WaitForBoot());
    EXPECT_TRUE(Items().IsProductOwned(Product("pack")));
}

} // namespace

} // namespace zt
