#pragma once

#include "engine/Prelude.h"

namespace zt {

class Invention;
class InventionPrototype;
class Location;
class UIMenu;

// One invention: its level, cost and effect, the power that a product still needs, and an upgrade's fortification.
// Only the claim button and the name, cost, level and reward labels are needed by every kind of row.
class ResearchListItem : public Component {
public:
    void Describe(Fields& fields) override;

    void SetResearchInvention(Location* location, Invention* invention);
    Ref<Invention> ResearchInvention() const { return _invention; }

    void UpdateState();
    void SetClaimButtonState();
    void UpdateFortificationVisibility();
    void ClaimResearch();
    void AttemptFortify();

private:
    void Start() override;
    void Update() override;
    Task<> BindPreset();
    void Subscribe();
    Task<> ApplyInteractableNextFrame(bool interactable);
    void ShowLevel();
    void ShowProduct();
    void ShowFortification();
    void Announce();
    bool IsFortifyingUnlocked() const;
    bool CanBeFortifiedHere() const;

    // With one, the row binds itself to that invention of the active location.
    Ref<InventionPrototype> _presetInventionPrototype;
    Ref<Button> m_claimButton;
    Ref<Button> _fortifyButton;
    Ref<Image> m_portraitImage;
    Ref<Label> m_nameLabel;
    Ref<Label> _descriptionLabel;
    Ref<Label> m_costLabel;
    Ref<Label> m_levelLabel;
    Ref<Label> m_rewardLabel;
    Ref<Label> _currentFortifiationLevelLabel;
    Ref<Label> _nextFortificationLevelLabel;
    Ref<Label> _nextFortificationCostLabel;
    bool _includeLvlPrefix = false;
    Ref<GameObject> _currentFortificationWrapper;
    Ref<GameObject> _fortificationHeader;
    Ref<GameObject> _fortificationButtonTransform;
    Ref<Image> _currentFortificationIconImage;
    Sprite _fortified;
    Sprite _unfortified;
    Ref<Slider> m_loadSlider;
    // The bar itself where there is no slider.
    Ref<FilledGraphic> m_sliderFill;
    Ref<Label> m_sliderField;
    Ref<Label> m_distributionLabel;
    Ref<Label> m_extraPowerNeededLabel;

    Ref<Invention> _invention;
    Ref<Location> _location;
    Ref<UIMenu> _parentMenu;
};

} // namespace zt
