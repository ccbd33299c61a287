#pragma once

#include "engine/Prelude.h"

namespace zt {

class CrankEnergyManager;

// When the last bottle is drunk and every muscle is too tired to crank, the town goes dark: this says why, once for
// each time it happens, unless the auto-buyer already has bottles on order.
class JuiceRunOutLine : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void Start() override;
    Task<> Watch();
    bool HasRunOut() const;

    Ref<CrankEnergyManager> _juice;
};

} // namespace zt
