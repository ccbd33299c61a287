#pragma once

#include "engine/Prelude.h"

namespace zt {

// A text that rises, fades and destroys its object.
class FadingParticle : public Component {
public:
    void Describe(Fields& fields) override { FIELDS(m_textLabel, m_image, m_wrapper); }

    void StartAnimation(std::string_view text, float duration, float speedMultiplier);

private:
    Task<> Animate(float duration, float speedMultiplier);

    Ref<Label> m_textLabel;
    Ref<Image> m_image;
    Ref<GameObject> m_wrapper;
};

} // namespace zt
