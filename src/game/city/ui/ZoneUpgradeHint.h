#pragma once

#include "engine/Prelude.h"

namespace zt {

class BuildingZone;

// Shows a zone's own upgrade control, with the price, while the upgrade is possible.
class ZoneUpgradeHint : public Component {
public:
    void Describe(Fields& fields) override;
    // The control while it shows, for what must keep clear of it.
    const GameObject* ShownControl() const {
        return _control && _control->IsActiveInHierarchy() ? _control.Get() : nullptr;
    }

private:
    void LateUpdate() override;

    Ref<BuildingZone> _zone;
    Ref<GameObject> _control;
    Ref<Image> _icon;
    Ref<Label> _costLabel;
};

} // namespace zt
