#pragma once

#include "engine/Prelude.h"
#include "game/hud/IResourceCollector.h"

namespace zt {

class Location;

// The field that shows the active location's research points; research rewards fly to it.
class ResearchHUD : public Component, public IResourceCollector {
public:
    void Describe(Fields& fields) override { FIELDS(m_resarchPointsLabel); }

    GameObject* Destination() const override { return &m_resarchPointsLabel->GetObject(); }
    void OnResourceCollection() override {}

private:
    void Start() override;
    void Follow(Location* location);
    void ShowPoints();

    Ref<Label> m_resarchPointsLabel;
    Ref<Location> _location;
};

} // namespace zt
