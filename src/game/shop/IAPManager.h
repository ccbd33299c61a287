#pragma once

#include "game/core/Singleton.h"
#include "game/shop/IAPPurchaseResult.h"

namespace zt {

// The only contact with the store. What a purchase grants is up to PurchasedItemsManager, which listens here.
class IAPManager : public Singleton<IAPManager>, public IStoreListener {
public:
    using Products = std::vector<Ref<IAPProduct>>;

    void Describe(Fields& fields) override;

    void Initialize(const Products& productsToInitialize);
    bool GetIsIAPInitialized() const { return _isIAPInitialized; }
    // Every purchase of this run, in order.
    const Products& ShopPurchasedProducts() const { return _shopPurchasedProducts; }
    void InitiatePurchaseProduct(const IAPProduct* product);
    // Throws before the store has initialized.
    std::string GetProductPriceString(const IAPProduct* product) const;
    // They arrive as new purchases do.
    void RestorePurchases();

    void OnInitialized() override;
    void OnInitializeFailed(StoreFailureReason reason, const std::string& message) override;
    PurchaseProcessingResult ProcessPurchase(const StoreProduct& purchase) override;
    std::vector<PurchaseProcessingResult> ProcessPendingPurchases(const std::vector<StoreProduct>& purchases) override;
    void OnPurchaseFailed(const StoreProduct& product, PurchaseFailureReason reason) override;

    // False if the store failed to initialize.
    Completion<bool> StoreInitializedTask;
    // Follows IAPInitialized, so it never completes after a failure.
    Completion<bool> FullyInitializedTask;
    Event<IAPPurchaseResult> ProductPurchased;
    // With the products that the store holds a receipt for.
    Event<Products> IAPInitialized;

private:
    void Start() override;
    IStore& Controller() const;
    bool HasReceipt(const IAPProduct& product) const;
    Task<> SendPurchaseToCloud(StoreProduct purchase);

    // None until the store has initialized.
    IStore* _controller = nullptr;
    bool _isIAPInitialized = false;
    Products _shopPurchasedProducts;
    std::string _environment = "production";
};

} // namespace zt
