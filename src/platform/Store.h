#pragma once

#include "platform/Service.h"

namespace zt {

ZT_ENUM(ProductType, Consumable = 0, NonConsumable = 1, Subscription = 2);

struct ProductDefinition {
    std::string Id;
    ProductType Type = ProductType::Consumable;
};

struct StoreProduct {
    std::string Id;
    ProductType Type = ProductType::Consumable;
    std::string Title;
    double LocalizedPrice = 0;
    std::string LocalizedPriceString;
    std::string IsoCurrencyCode;
    bool HasReceipt = false;
};

ZT_ENUM(StoreFailureReason, PurchasingUnavailable, NoProductsAvailable);
ZT_ENUM(PurchaseFailureReason, PurchasingUnavailable, ExistingPurchasePending, ProductUnavailable, UserCancelled,
        PaymentDeclined, DuplicateTransaction);

// A purchase that is left pending, or whose processing throws, is delivered again at the next start.
enum class PurchaseProcessingResult { Complete, Pending };

// To be implemented by an Object, which the store holds weakly.
class IStoreListener {
public:
    virtual ~IStoreListener() = default;

    virtual void OnInitialized() = 0;
    virtual void OnInitializeFailed(StoreFailureReason reason, const std::string& message) = 0;
    virtual PurchaseProcessingResult ProcessPurchase(const StoreProduct& product) = 0;
    // The purchases that earlier runs left pending, all at once after initializing, so that the listener can put them
    // on record with one write. By default each goes to ProcessPurchase; the answers are in the same order.
    virtual std::vector<PurchaseProcessingResult> ProcessPendingPurchases(const std::vector<StoreProduct>& purchases) {
        std::vector<PurchaseProcessingResult> results;
        for (const StoreProduct& purchase : purchases) results.push_back(ProcessPurchase(purchase));
        return results;
    }
    virtual void OnPurchaseFailed(const StoreProduct& product, PurchaseFailureReason reason) = 0;
};

class IStore {
public:
    virtual ~IStore() = default;

    virtual void InitializeServices(const Object* owner, const std::string& environment, Reply<> done,
                                    ErrorReply failed) = 0;
    virtual void Initialize(IStoreListener* listener, const std::vector<ProductDefinition>& catalogue) = 0;
    // None before the store has initialized, and for a product that is not in the catalogue.
    virtual const StoreProduct* FindProduct(const std::string& id) const = 0;
    virtual void InitiatePurchase(const std::string& id) = 0;
    // Every product with a receipt goes to ProcessPurchase again, before the reply.
    virtual void RestoreTransactions(const Object* owner, Reply<> done, ErrorReply failed) = 0;
};

} // namespace zt
