#pragma once

#include "engine/Prelude.h"

namespace zt {

class Light2D;

// Makes a light the sun or the moon, following the game clock.
class Celestial : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void Start() override;
    void OnGameTickPassed(DateTime gameTime);

    Ref<Light2D> m_light;
    float m_maxIntensity = 1;
    float m_minIntensity = 0;
    // The morning's colour lasts through the night.
    Color m_morningColor;
    Color m_noonColor;
    Color m_eveningColor;
    bool m_isSun = true;
    // Accepted in scenes, though the light doesn't depend on them.
    float m_maxHour = 0;
    float m_minHour = 0;
    Color m_nightColor;
};

} // namespace zt
