#pragma once

#include "engine/Prelude.h"

namespace zt {

class Button;
class Graphic;

// Dims the game behind a menu, and catches the taps that close it.
class FocusArea : public Component {
public:
    void Describe(Fields& fields) override;

    void Show(bool showTransparent) { Show(showTransparent ? m_transparent : m_regular); }
    void Show(Color color);
    void Hide();

    Event<> FocusAreaClicked;

private:
    void Awake() override;

    Ref<Graphic> m_image;
    Ref<Button> _button;
    Color m_regular;
    Color m_transparent = Color::Clear;
};

} // namespace zt
