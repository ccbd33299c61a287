#pragma once

#include "engine/Prelude.h"

namespace zt {

// Shows a backing while any of the things that stand on it shows, such as the bar under the HUD's buttons, which the
// opening reveals one by one.
class ShownWithAny : public Component {
public:
    void Describe(Fields& fields) override { FIELDS(_backing, _any); }

private:
    void LateUpdate() override;

    Ref<GameObject> _backing;
    // Paths below this object, separated by spaces.
    std::string _any;
    std::vector<Ref<GameObject>> _found;
};

} // namespace zt
