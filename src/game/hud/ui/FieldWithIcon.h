#pragma once

#include "engine/Prelude.h"

namespace zt {

// An icon and a label; with a button and a tooltip text, a tap explains it.
class FieldWithIcon : public Component {
public:
    void Describe(Fields& fields) override { FIELDS(_icon, _label, _button, _tooltipText); }

    void Initialize(Sprite sprite, std::string_view text);
    void SetText(std::string_view text) { _label->SetText(text); }
    void SetIcon(Sprite sprite, bool setNativeSize = false);
    void SetTextColor(Color color) { _label->SetColor(color); }
    void SetTooltipText(std::string text) { _tooltipText = std::move(text); }
    void OnClick();

private:
    void Start() override;
    Task<> BindButton();

    Ref<Image> _icon;
    Ref<Label> _label;
    Ref<Button> _button;
    std::string _tooltipText;
};

} // namespace zt
