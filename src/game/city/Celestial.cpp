/*
 * Sets a light's strength and colour from the game's time of day, once at the start and then on
 * each game tick.
 */
#include "game/city/Celestial.h"

#include "engine/render/Light2D.h"
#include "game/core/GameClock.h"
#include "game/economy/GameManager.h"

namespace zt {

void Celestial::Describe(Fields& fields) {
    FIELDS(m_light, m_maxIntensity, m_minIntensity, m_morningColor, m_noonColor, m_eveningColor, m_isSun, m_maxHour,
           m_minHour, m_nightColor);
}

void Celestial::Start() {
    GameClock& clock = *GameManager::Instance()->GameClock;
    clock.GameTickPassed.Subscribe(this, &Celestial::OnGameTickPassed);
    // Without this call the light would keep its scene values until the first tick.
    OnGameTickPassed(clock.GetGameTime());
}

void Celestial::OnGameTickPassed(DateTime gameTime) {
    int hour = gameTime.Hour();
    float time = static_cast<float>(hour) + static_cast<float>(gameTime.Minute()) / 60;
    // The two curves are roughly opposed: the sun gives about 0.99 at noon and -0.54 at midnight,
    // the moon about -0.96 and 0.91. The next line brings these within the limits.
    float height = m_isSun ? std::sin(time / 6 + 12) : -std::sin(time * 0.25f + 24);
    m_light->intensity = height > m_maxIntensity ? m_maxIntensity : std::max(height, m_minIntensity);
    // Hours 8 to 16 take the noon colour and 17 to 19 the evening one.
    m_light->color = hour < 8 || hour > 19 ? m_morningColor : hour < 17 ? m_noonColor : m_eveningColor;
}

} // namespace zt
