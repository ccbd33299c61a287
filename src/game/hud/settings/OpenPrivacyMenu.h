#pragma once

#include "engine/Prelude.h"

namespace zt {

// Lets the player change their consent.
class OpenPrivacyMenu : public Component {
public:
    void OnClick();
};

} // namespace zt
