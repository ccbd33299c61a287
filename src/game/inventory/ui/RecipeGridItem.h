#pragma once

#include "engine/Prelude.h"
#include "game/inventory/RecipeState.h"

namespace zt {

// One unlocked recipe of the crafting menu, with how often it can be crafted.
class RecipeGridItem : public Component {
public:
    void Describe(Fields& fields) override;

    void SetItemAndInitialize(const RecipeState& state);
    const RecipeState& GetRecipeState() const { return _recipeState; }
    void Highlight();
    void Deselect() { GetComponent<Toggle>()->SetIsOn(false); }

    static inline Event<RecipeGridItem*, RecipeState> ItemClicked;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Subscribe();

    // Shown while the recipe cannot be crafted.
    Ref<Graphic> _slotStateBackgroundImage;
    Ref<Image> _icon;
    Ref<Image> _requiredItemForExchangeIcon;
    Ref<Button> _button;
    Ref<Label> _quantityLabel;
    RecipeState _recipeState;
};

} // namespace zt
