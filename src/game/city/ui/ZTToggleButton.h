#pragma once

#include "engine/Prelude.h"

namespace zt {

class ConsumerPrototype;
enum class PlantUpgrades;
struct ConsumerUISettings;

// Chooses a kind of consumer. Shops and industry stay disabled until their upgrades are claimed.
class ZTToggleButton : public Component {
public:
    using Callback = std::function<void(ConsumerPrototype*)>;

    void Describe(Fields& fields) override;

    // The callback runs whenever the toggle shows as on. Whether it is enabled depends on the upgrades alone.
    void Initialize(ConsumerPrototype* prototype, const ConsumerUISettings& settings, Callback onOn, bool isEnabled,
                    bool startsOn);
    void TurnOn() { _toggle->SetIsOn(true); }

private:
    bool CheckAvailability();
    bool IsActiveOrAwaited(PlantUpgrades upgrade);
    void OnUpgradeClaimed();
    void Refresh();

    Ref<Toggle> _toggle;
    Ref<Button> _button;
    Ref<Image> _iconImage;
    Ref<Image> _buttonImage;
    Ref<Label> _nameLabel;
    Sprite _offButtonSprite;
    Sprite _disabledIconSprite;

    Sprite _onIconSprite;
    Sprite _offIconSprite;
    Sprite _onButtonSprite;
    Ref<ConsumerPrototype> _consumerPrototype;
    Callback _externalOnOn;
};

} // namespace zt
