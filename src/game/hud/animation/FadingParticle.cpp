/*
 * Moves and fades a label frame by frame in a routine, then destroys the object, so an instance
 * plays once.
 */
#include "game/hud/animation/FadingParticle.h"

namespace zt {

void FadingParticle::StartAnimation(std::string_view text, float duration, float speedMultiplier) {
    m_textLabel->SetText(text);
    StartRoutine(Animate(duration, speedMultiplier));
}

Task<> FadingParticle::Animate(float duration, float speedMultiplier) {
    constexpr float RISE_PER_FRAME = 0.005f;
    for (float elapsed = 0; elapsed < duration;) {
        m_wrapper->SetPosition(m_wrapper->Position() + Vec2{0, speedMultiplier * RISE_PER_FRAME});
        float alpha = 1 - elapsed / duration;
        m_textLabel->SetAlpha(alpha);
        // The image is optional. Its colour becomes white with the text's alpha, which is 0.75
        // after 0.5 of 2 seconds.
        if (m_image) m_image->SetColor(Color::White.WithAlpha(alpha));
        elapsed += Time::Delta();
        co_await NextFrame();
    }
    GetObject().Destroy();
}

} // namespace zt
