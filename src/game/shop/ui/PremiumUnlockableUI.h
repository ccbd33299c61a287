#pragma once

#include "engine/Prelude.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"

namespace zt {

class PremiumUnlockableAsset;
class WatchAdButton;
enum class Ease;

// One tile of a location's unlock route: unavailable, unlockable or unlocked.
class PremiumUnlockableUI : public Component {
public:
    void Describe(Fields& fields) override;

    // A tile of the premium route only shows a perk of a store product.
    void Initialize(PremiumUnlockableAsset* asset, PremiumUnlockableAsset* requiredUnlockable, bool isPremiumRoute);
    void EditorSetAsUnlockable() { ShowUnlockSection(); }
    void EditorSetLocked() { HideUnlockSection(); }

private:
    void UpdateState();
    void UpdateCostButton();
    void OnPurchaseButtonClick();
    void ShowUnlockSection();
    void HideUnlockSection();
    void SetSectionInteractable(bool interactable);
    void Resize(float tileHeight, float sectionHeight, float seconds, Ease ease);

    Ref<Image> _icon;
    Ref<Image> _box;
    Ref<Label> _nameLabel;
    Ref<CanvasGroup> _unlockedSectionCanvasGroup;
    Material _normalMaterial;
    Material _activeMaterial;
    Sprite _lockedBox;
    Sprite _activeBox;
    Sprite _unlockedBox;
    Ref<Button> _purchaseButton;
    Ref<Label> _purchaseButtonText;
    Ref<WatchAdButton> _watchAdButton;
    Ref<GameObject> _unavailableWrapper;
    Ref<PremiumUnlockableAsset> _unlockableAsset;
    Ref<PremiumUnlockableAsset> _requiredUnlockable;
    // Without and with the unlock section, in layout units.
    std::vector<float> _menuHeights;
    // Pixels to a layout unit.
    float _layoutScale = 1;
    bool _isPremiumRoute = false;
};

} // namespace zt
