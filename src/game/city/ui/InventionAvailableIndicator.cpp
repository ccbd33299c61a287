/*
 * Shows one required invention: its picture, the level needed, and a border that tells whether the
 * requirement is met. SetInvention fills it, and a tap then opens a tooltip with the invention's
 * name.
 */
#include "game/city/ui/InventionAvailableIndicator.h"

#include "game/economy/config/InventionPrototype.h"
#include "game/hud/ui/ZTTooltip.h"

namespace zt {

void InventionAvailableIndicator::Describe(Fields& fields) {
    FIELDS(m_inventionImage, m_availableBorder, _availableBorderSprite, _unavailableBorderSprite, _requiredLevelLabel,
           _button);
}

void InventionAvailableIndicator::Awake() { _button->Clicked.Subscribe(this, &InventionAvailableIndicator::OnClick); }

void InventionAvailableIndicator::SetInvention(InventionPrototype* invention, std::string_view requiredLevelText,
                                               bool isEnabled) {
    // Kept for OnClick, which reads it without a test, so an indicator must be given its invention
    // before it can be tapped.
    _invention = invention;
    m_inventionImage->SetSprite(invention->MenuSprite);
    _requiredLevelLabel->SetText(requiredLevelText);
    SetEnabled(isEnabled);
}

void InventionAvailableIndicator::SetEnabled(bool isAvailable) {
    m_availableBorder->SetSprite(isAvailable ? _availableBorderSprite : _unavailableBorderSprite);
}

void InventionAvailableIndicator::OnClick() { ZTTooltip::Instance()->ShowTooltip(_invention->Name, &GetObject()); }

} // namespace zt
