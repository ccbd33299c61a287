/*
 * Registers itself with UIManager on Awake, passes its button's clicks on as FocusAreaClicked, and
 * stays hidden until Show colors and activates the image.
 */
#include "game/core/ui/FocusArea.h"

#include "game/core/ui/UIManager.h"

namespace zt {

void FocusArea::Describe(Fields& fields) { FIELDS(m_image, _button, m_regular, m_transparent); }

void FocusArea::Awake() {
    UIManager::Instance()->SetFocusArea(this);
    _button->Clicked.Subscribe(this, [this] { FocusAreaClicked.Raise(); });
    Hide();
}

void FocusArea::Show(Color color) {
    m_image->SetColor(color);
    m_image->SetActive(true);
}

void FocusArea::Hide() { m_image->SetActive(false); }

} // namespace zt
