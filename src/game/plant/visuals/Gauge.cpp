#include "game/plant/visuals/Gauge.h"

#include "engine/render/SpriteRenderer.h"
#include "game/plant/CrankTurbine.h"

namespace zt {

void Gauge::Describe(Fields& fields) { FIELDS(m_crankTurbine, m_gaugeStateSprites, m_spriteRenderer); }

void Gauge::Start() { m_optimalNeedle = static_cast<int>(m_gaugeStateSprites.size()) - 4; }

void Gauge::Update() {
    // The crank only nears full speed, so without some slack the needle would stop one mark short.
    constexpr float SLACK = 0.001f;
    float share = m_crankTurbine->GetPower() / m_crankTurbine->GetMaximumOutput(false);
    int needle = ToInt(share * static_cast<float>(m_optimalNeedle) + SLACK);
    m_spriteRenderer->sprite =
        At(m_gaugeStateSprites, Clamp(needle, 0, static_cast<int>(m_gaugeStateSprites.size()) - 1));
}

} // namespace zt
