/*
 * Holds a store whose requests pass through the service line to private steps, and whose purchase
 * results reach the game through one listener. Until Initialize has opened a catalogue, lookups
 * give null and purchases fail.
 */
#pragma once

#include <map>

#include "platform/Store.h"
#include "platform/local/LocalService.h"

namespace zt {

// Sells at the prices in the settings, takes no money, and keeps its receipts in the preference store.
class LocalStore : public IStore, LocalService {
public:
    explicit LocalStore(LocalContext& context) : LocalService(context, "store") {}

    void InitializeServices(const Object* owner, const std::string& environment, Reply<> done,
                            ErrorReply failed) override;
    void Initialize(IStoreListener* listener, const std::vector<ProductDefinition>& catalogue) override;
    // Points into the product map, whose entries keep their place when others are added; null for
    // an unknown id.
    const StoreProduct* FindProduct(const std::string& id) const override;
    void InitiatePurchase(const std::string& id) override;
    void RestoreTransactions(const Object* owner, Reply<> done, ErrorReply failed) override;

private:
    StoreProduct Describe(const ProductDefinition& definition) const;
    void Open(const std::vector<ProductDefinition>& catalogue);
    void DeliverPending();
    void Offer(const std::string& id);
    void Sell(const std::string& id);
    void Deliver(const StoreProduct& product);
    void Fail(const std::string& id, PurchaseFailureReason reason);

    Ref<IStoreListener> _listener;
    std::map<std::string, StoreProduct> _products;
    // Allows one purchase sheet at a time: another purchase fails until the first is answered.
    bool _sheetIsOpen = false;
};

} // namespace zt
