#pragma once

#include "platform/Store.h"

namespace zt {

class IAPProduct;

struct IAPPurchaseResult {
    bool IsSuccessful() const { return PurchaseEventArgs.has_value(); }

    Ref<zt::IAPProduct> IAPProduct;
    // The store's record of a completed purchase.
    std::optional<StoreProduct> PurchaseEventArgs{};
    std::optional<PurchaseFailureReason> FailureReason{};
};

} // namespace zt
