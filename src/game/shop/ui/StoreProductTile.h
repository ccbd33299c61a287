#pragma once

#include "engine/Prelude.h"

namespace zt {

class IAPProduct;

// What the tiles of store products share: a button that shows the price, or why the product cannot be bought.
class StoreProductTile : public Component {
public:
    void Describe(Fields& fields) override;

protected:
    void ShowNotInitialized();
    // Sets the look when the items file is applied, and again when the store is ready, which may be never.
    Task<> FollowInitialization();
    void SetState();

    Ref<IAPProduct> _product;
    Ref<Button> _buyButton;

private:
    void SetLook(std::string_view text, bool interactable);

    Ref<Label> _buyButtonCostLabel;
};

} // namespace zt
