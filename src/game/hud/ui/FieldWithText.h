/*
 * Puts a header and a text into two labels; Initialize only forwards to SetText, so either may be
 * called again to replace both texts.
 */
#pragma once

#include "engine/Prelude.h"

namespace zt {

class FieldWithText : public Component {
public:
    void Describe(Fields& fields) override { FIELDS(_header, _label); }

    void Initialize(std::string_view header, std::string_view text) { SetText(header, text); }
    void SetText(std::string_view header, std::string_view text) {
        _header->SetText(header);
        _label->SetText(text);
    }

private:
    Ref<Label> _header;
    Ref<Label> _label;
};

} // namespace zt
