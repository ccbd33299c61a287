#pragma once

#include "engine/Prelude.h"

namespace zt {

class Location;

// Must start before the first location becomes active.
class LoadField : public Component {
public:
    void Describe(Fields& fields) override { FIELDS(m_loadPerConsumerLabel); }

private:
    void Start() override;
    void OnActiveLocationChanged(Location* location);
    void ShowLoad();

    Ref<Label> m_loadPerConsumerLabel;
    Ref<Location> _activeArea;
};

} // namespace zt
