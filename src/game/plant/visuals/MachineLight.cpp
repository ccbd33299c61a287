/*
 * Changes the light and the sprite's colour in one call, so that TurnOn and TurnOff keep the two
 * in step.
 */
#include "game/plant/visuals/MachineLight.h"

#include "engine/render/Light2D.h"
#include "engine/render/SpriteRenderer.h"

namespace zt {

void MachineLight::Describe(Fields& fields) { FIELDS(m_spriteRenderer, m_light, m_neutralColor, m_onColor); }

void MachineLight::Switch(bool isOn) {
    m_light->SetEnabled(isOn);
    m_spriteRenderer->color = isOn ? m_onColor : m_neutralColor;
}

} // namespace zt
