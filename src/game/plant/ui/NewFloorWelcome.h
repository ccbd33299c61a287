#pragma once

#include "engine/Prelude.h"

namespace zt {

class LockedTurbine;
class PowerPlant;

// A floor just bought makes no watts until a muscle cranks it, while its board already sells levels: a line says what
// it needs.
class NewFloorWelcome : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void Start() override;
    Task<> Welcome();

    Ref<PowerPlant> _plant;
};

} // namespace zt
