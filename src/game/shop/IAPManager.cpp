/*
 * Links the game to the store, from registering the catalogue to reporting completed purchases.
 * The store answers through the listener callbacks: OnInitialized keeps the pointer that
 * Controller() hands out, so price, receipt and purchase requests throw before it has run. A
 * completed purchase goes through ProcessPurchase, which raises ProductPurchased for known
 * products and then informs analytics and the cloud.
 */
#include "game/shop/IAPManager.h"

#include "game/core/Analytics.h"
#include "game/core/FacebookService.h"
#include "game/core/ZTLogger.h"
#include "game/saves/cloud/CloudManager.h"
#include "game/shop/PurchasedItemsManager.h"
#include "game/shop/config/IAPProduct.h"
#include "platform/Platform.h"

namespace zt {

void IAPManager::Describe(Fields& fields) { FIELDS(_environment); }

void IAPManager::Start() {
    Platform::Get().Store().InitializeServices(this, _environment, {}, [](const ServiceError& error) {
        Log::Warning("The store's services failed to initialize: " + error.ToString());
    });
}

void IAPManager::Initialize(const Products& productsToInitialize) {
    std::vector<ProductDefinition> catalogue;
    for (const auto& product : productsToInitialize) catalogue.push_back({product->StoreKey, product->ProductType});
    Platform::Get().Store().Initialize(this, catalogue);
}

void IAPManager::OnInitialized() {
    Log::Info("IAPManager Initialized");
    _controller = &Platform::Get().Store();
    // HasReceipt throws unless both the pointer and this result are in place, so they must be set
    // before the receipts are read below.
    StoreInitializedTask.SetResult(true);

    Products owned = PurchasedItemsManager::Instance()->GetIAPProducts();
    // Consumables go first, without a receipt lookup. A product that the store does not list
    // counts as having no receipt and is dropped too.
    std::erase_if(owned, [this](const auto& product) { return product->IsConsumable() || !HasReceipt(*product); });
    // Set ahead of the event, so that a listener which asks GetIsIAPInitialized gets true.
    _isIAPInitialized = true;
    IAPInitialized.Raise(owned);
    FullyInitializedTask.SetResult(true);
}

void IAPManager::OnInitializeFailed(StoreFailureReason reason, const std::string& /*message*/) {
    Log::Info(Format("IAPManager Initialization Failed {0}", reason));
    StoreInitializedTask.SetResult(false);
}

// A failed initialization throws just as a pending one does, so false means only that the store
// does not list the product or holds no receipt for it.
bool IAPManager::HasReceipt(const IAPProduct& product) const {
    if (!StoreInitializedTask.IsDone() || !StoreInitializedTask.Result())
        throw Error("IAPManager has not been initialized yet");
    const StoreProduct* listed = Controller().FindProduct(product.StoreKey);
    return listed && listed->HasReceipt;
}

IStore& IAPManager::Controller() const {
    if (!_controller) throw Error("_controller is null!");
    return *_controller;
}

void IAPManager::InitiatePurchaseProduct(const IAPProduct* product) {
    Controller().InitiatePurchase(Ref(product)->StoreKey);
    // Controller() throws when there is no store, so no attempt is logged in that case.
    Analytics::LogEvent("purchase_attempt", "key", product->StoreKey);
}

PurchaseProcessingResult IAPManager::ProcessPurchase(const StoreProduct& purchase) {
    // An id that matches no known product is not announced to listeners, but it is still reported
    // and answered with Complete.
    if (Ref<IAPProduct> product = PurchasedItemsManager::Instance()->TryGetProductByID(purchase.Id)) {
        _shopPurchasedProducts.push_back(product);
        ProductPurchased.Raise({product, purchase});
    }
    Analytics::LogEvent("purchase_processed", "product", purchase.Id);
    FacebookService::Instance()->LogPurchase(purchase.LocalizedPrice, purchase.IsoCurrencyCode);
    StartRoutine(SendPurchaseToCloud(purchase));
    return PurchaseProcessingResult::Complete;
}

std::vector<PurchaseProcessingResult> IAPManager::ProcessPendingPurchases(const std::vector<StoreProduct>& purchases) {
    std::vector<PurchaseProcessingResult> results;
    // The results are a local captured by reference, so the lambda has to run before WithOneWrite
    // returns.
    PurchasedItemsManager::Instance()->WithOneWrite(
        [&] { results = IStoreListener::ProcessPendingPurchases(purchases); });
    return results;
}

// Takes the purchase by value, because the routine can be suspended at co_await after the caller's
// reference has gone.
Task<> IAPManager::SendPurchaseToCloud(StoreProduct purchase) {
    try {
        PlayFabEventParameters parameters{{{"product_id", purchase.Id},
                                           {"value", static_cast<float>(purchase.LocalizedPrice)},
                                           {"currency", purchase.IsoCurrencyCode}}};
        co_await CloudManager::Instance()->SendEvent("purchase", parameters);
    } catch (...) {
        // The error ends here in the log, so a failed report does not affect the purchase.
        ZTLogger::LogExceptionWithoutCallbacks(
            Error("Could not track the purchase to the cloud service: " + Error::Current().ToString()));
    }
}

void IAPManager::OnPurchaseFailed(const StoreProduct& product, PurchaseFailureReason reason) {
    Analytics::LogEvent("purchase_failed", {{"product", product.Id}, {"reason", ToText(reason)}});
}

std::string IAPManager::GetProductPriceString(const IAPProduct* product) const {
    if (!product) throw Error("Product is null!");
    if (const StoreProduct* listed = Controller().FindProduct(product->StoreKey)) return listed->LocalizedPriceString;
    Log::Info("Error loading product price. " + product->StoreKey);
    // An unlisted product gives this text instead of throwing, so a caller that displays the
    // result shows the word itself.
    return "Error";
}

void IAPManager::RestorePurchases() {
    auto failed = [](const std::string& error) { Log::Info("Restoration Failed: " + error); };
    // The button is there even when the store is not.
    if (!_controller) return failed("the store is not initialized");
    _controller->RestoreTransactions(
        this, [] { Log::Info("Restoration Succeeded"); },
        [failed](const ServiceError& error) { failed(error.ToString()); });
}

} // namespace zt
