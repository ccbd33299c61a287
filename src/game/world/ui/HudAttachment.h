#pragma once

#include "engine/Prelude.h"

namespace zt {

// Lends a piece of a location's scene to the HUD, and takes it away when the location unloads.
class HudAttachment : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void Start() override;
    void OnDestroy() override;

    Ref<GameObject> _piece;
    // The name of an object of the HUD.
    std::string _place = "LocationWidgetsPlace";
};

} // namespace zt
