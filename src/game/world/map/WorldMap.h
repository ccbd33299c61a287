#pragma once

#include "engine/Prelude.h"

namespace zt {

// The sea. It puts each location's island in its place, and exists only while the player looks at it.
class WorldMap : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void Start() override;
    void Show();

    Prefab _seaPrefab;
    Ref<GameObject> _sea;
};

} // namespace zt
