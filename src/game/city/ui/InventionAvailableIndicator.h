#pragma once

#include "engine/Prelude.h"

namespace zt {

class InventionPrototype;

// An invention that a zone's upgrade needs, with the level it needs. A tap names it.
class InventionAvailableIndicator : public Component {
public:
    void Describe(Fields& fields) override;

    void SetInvention(InventionPrototype* invention, std::string_view requiredLevelText, bool isEnabled);
    // The border only, unlike Component's.
    void SetEnabled(bool isAvailable);

private:
    void Awake() override;
    void OnClick();

    Ref<Image> m_inventionImage;
    Ref<Image> m_availableBorder;
    Sprite _availableBorderSprite;
    Sprite _unavailableBorderSprite;
    Ref<Label> _requiredLevelLabel;
    Ref<Button> _button;
    Ref<InventionPrototype> _invention;
};

} // namespace zt
