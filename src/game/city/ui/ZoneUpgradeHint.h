#pragma once

#include "engine/Prelude.h"

namespace zt {

class BuildingZone;

// Shows a zone's own upgrade control, with the price, while the upgrade is possible.
class ZoneUpgradeHint : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void LateUpdate() override;

    Ref<BuildingZone> _zone;
    Ref<GameObject> _control;
    Ref<Image> _icon;
    Ref<Label> _costLabel;
};

} // namespace zt
