/*
 * Fills an icon and its label, and opens the tooltip when the button is tapped.
 */
#include "game/hud/ui/FieldWithIcon.h"

#include "game/economy/LocationsManager.h"
#include "game/hud/ui/ZTTooltip.h"

namespace zt {

void FieldWithIcon::Start() {
    if (_button) StartRoutine(BindButton());
}

Task<> FieldWithIcon::BindButton() {
    // Until there is an active location the click has no handler, so an early tap shows no
    // tooltip.
    co_await LocationsManager::Instance()->GetActiveLocationAsync();
    _button->Clicked.Subscribe(this, &FieldWithIcon::OnClick);
}

void FieldWithIcon::Initialize(Sprite sprite, std::string_view text) {
    SetText(text);
    SetIcon(sprite);
}

void FieldWithIcon::SetIcon(Sprite sprite, bool setNativeSize) {
    _icon->SetSprite(sprite);
    // Comes after the sprite is set, as the native size is that of the new sprite.
    if (setNativeSize) _icon->SetNativeSize();
}

void FieldWithIcon::OnClick() {
    if (!_tooltipText.empty()) ZTTooltip::Instance()->ShowTooltip(_tooltipText, &GetObject());
}

} // namespace zt
