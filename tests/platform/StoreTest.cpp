/*
 * Drives the simulated store through purchases, refusals and restarts, with a listener that writes
 * down what it is told. The helpers make a request, let it settle and hand back what was heard
 * since the last time, so each expectation covers one exchange in order. The player's scripted
 * answers and the service's behavior are set before the request they should affect.
 */
#include "platform/PlatformFixture.h"

namespace zt {
namespace {

using Texts = std::vector<std::string>;

// Product ids and failure reasons share one list, so a test sees deliveries and failures in the
// order they came. `Result` is what the store gets back for each delivery.
struct Till : Object, IStoreListener {
    Texts Heard;
    PurchaseProcessingResult Result = PurchaseProcessingResult::Complete;

    void OnInitialized() override {}
    void OnInitializeFailed(StoreFailureReason reason, const std::string&) override {
        Heard.push_back(EnumName(reason));
    }
    void OnPurchaseFailed(const StoreProduct&, PurchaseFailureReason reason) override {
        Heard.push_back(EnumName(reason));
    }
    PurchaseProcessingResult ProcessPurchase(const StoreProduct& product) override {
        Heard.push_back(product.Id);
        return Result;
    }
};

class StoreTest : public PlatformFixture {
protected:
    void Configure(PlatformSettings& settings) override { settings.StoreListings = {{"pass", "Gold pass", 4.5}}; }

    Texts Hear() {
        Settle();
        // Emptying the list here keeps one exchange's entries out of the next.
        return std::exchange(_till.Heard, {});
    }

    Texts Open() {
        Services().Store().Initialize(&_till, {{"coins"}, {"pass", ProductType::NonConsumable}});
        return Hear();
    }

    Texts Buy(const std::string& id) {
        Services().Store().InitiatePurchase(id);
        return Hear();
    }

    Till _till;
};

TEST_F(StoreTest, OnlyLastingProductsLeaveAReceiptAndAreRestored) {
    Open();
    for (const char* id : {"coins", "coins", "pass"}) EXPECT_EQ(Buy(id), Texts{id});
    EXPECT_EQ(_player->Sheets.back().Item, "Gold pass");
    EXPECT_EQ(_player->Sheets.back().Price, "$4.50");

    StartAgain();
    // The receipt survives the restart without the pass being delivered again; only the explicit
    // restore below does that, and it leaves out the coins.
    EXPECT_EQ(Open(), Texts{});
    EXPECT_TRUE(Services().Store().FindProduct("pass")->HasReceipt);
    EXPECT_EQ(Buy("pass"), Texts{"DuplicateTransaction"});
    Services().Store().RestoreTransactions(nullptr, {}, {});
    EXPECT_EQ(Hear(), Texts{"pass"});
}

TEST_F(StoreTest, AFailedPurchaseSaysWhy) {
    Services().SetBehavior("store", ServiceBehavior::Refuse);
    EXPECT_EQ(Open(), Texts{"PurchasingUnavailable"});
    Services().SetBehavior("store", ServiceBehavior::Succeed);
    // A service that works again is not enough: the store failed to initialize, so purchases fail
    // until `Open` is called again.
    EXPECT_EQ(Buy("pass"), Texts{"PurchasingUnavailable"});
    Open();
    EXPECT_EQ(Buy("moon"), Texts{"ProductUnavailable"});
    _player->Confirms = false;
    Services().Store().InitiatePurchase("pass");
    // Two purchases are open here. The second is turned away at once, and its failure is heard
    // before the player cancels the first.
    EXPECT_EQ(Buy("pass"), (Texts{"ExistingPurchasePending", "UserCancelled"}));
    Services().SetBehavior("store", ServiceBehavior::Refuse);
    EXPECT_EQ(Buy("pass"), Texts{"PaymentDeclined"});
    EXPECT_FALSE(Services().Store().FindProduct("pass")->HasReceipt);
}

TEST_F(StoreTest, AnUnconfirmedPurchaseComesBackUntilItIsConfirmed) {
    Open();
    _till.Result = PurchaseProcessingResult::Pending;
    Buy("coins");
    // The delivery inside `Buy` has already been answered with Pending. The one repeated after the
    // restart gets Complete, which is why the next restart brings nothing.
    _till.Result = PurchaseProcessingResult::Complete;
    StartAgain();
    EXPECT_EQ(Open(), Texts{"coins"});
    StartAgain();
    EXPECT_EQ(Open(), Texts{});
}

TEST_F(StoreTest, TheReviewPromptStopsAskingOnceItIsAnswered) {
    int finished = 0;
    for (bool confirms : {false, true, true}) {
        _player->Confirms = confirms;
        Services().Review().RequestReviewFlow(nullptr, [&](ReviewErrorCode, const auto& info) {
            Services().Review().LaunchReviewFlow(nullptr, info.value(), [&](ReviewErrorCode) { ++finished; });
        });
        Settle();
    }
    EXPECT_EQ(finished, 3);
    // The first round shows a sheet that is declined, the second one that is confirmed, and the
    // third finishes without a sheet: three flows, two sheets.
    EXPECT_EQ(_player->Sheets.size(), 2u);
}

} // namespace
} // namespace zt
