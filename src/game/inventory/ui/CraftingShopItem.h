#pragma once

#include "engine/Prelude.h"

namespace zt {

class AnimationSequencer;
class CraftingRecipe;
class PurchaseOfferSettings;
class UIMenu;
struct ShopItemsRoute;

// Marks a row whose height follows what it shows.
class IExpandableItem {
public:
    virtual ~IExpandableItem() = default;
};

// One recipe on sale. It stays blank until all before it on its route are bought.
class CraftingShopItem : public Component, public IExpandableItem {
public:
    void Describe(Fields& fields) override;

    void SetRecipe(const PurchaseOfferSettings* offer, const ShopItemsRoute* route, UIMenu* parentMenu);
    bool IsNextRecipeInRoute() const;
    void UpdateState();
    void UpdateHeight();

private:
    void OnEnable() override;
    void OnDisable() override;
    void Subscribe();
    bool IsUnlocked() const;
    void Reveal();
    void UpdateBuyButton();
    void Buy();

    Ref<GameObject> _itemRectTransform;
    Ref<GameObject> _expandableStatsList;
    float _baseItemHeight = 0;
    float _heightPerStat = 0;
    float _buttonHeight = 0;
    Ref<Label> _header;
    Ref<Image> _icon;
    Ref<Image> _requiredItemForExchangeIcon;
    Prefab _fieldWithIconPrefab;
    Ref<GameObject> _statsWrapper;
    Ref<Button> _buyButton;
    Ref<Label> _buyButtonLabel;
    Ref<AnimationSequencer> _showRecipeSequence;

    const PurchaseOfferSettings* _purchaseOfferSettings = nullptr;
    Ref<CraftingRecipe> _recipe;
    const ShopItemsRoute* _route = nullptr;
    Ref<UIMenu> _parentMenu;
};

} // namespace zt
