#pragma once

#include "game/world/Interactable.h"

namespace zt {

class CrankTurbine;

// The touch target of a crank. The key "w" works it too.
class Crank : public Interactable {
public:
    void Describe(Fields& fields) override;

private:
    void Update() override;

    Ref<CrankTurbine> m_crankTurbine;
};

} // namespace zt
