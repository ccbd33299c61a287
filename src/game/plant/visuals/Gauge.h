#pragma once

#include "engine/Prelude.h"
#include "engine/render/Sprite.h"

namespace zt {

class CrankTurbine;
class SpriteRenderer;

// A turbine's dial. Its last pictures show a crank that is boosted past full speed.
class Gauge : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void Start() override;
    void Update() override;

    Ref<CrankTurbine> m_crankTurbine;
    std::vector<Sprite> m_gaugeStateSprites;
    Ref<SpriteRenderer> m_spriteRenderer;
    int m_optimalNeedle = 0;
};

} // namespace zt
