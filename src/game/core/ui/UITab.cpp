/*
 * Turns on the tab's toggle after the base class has handled the opening, even if the menu was
 * open already.
 */
#include "game/core/ui/UITab.h"

namespace zt {

void UITab::Describe(Fields& fields) {
    UIMenu::Describe(fields);
    FIELDS(m_associatedTab);
}

void UITab::OpenMenu(const std::any& param) {
    UIMenu::OpenMenu(param);
    m_associatedTab->SetIsOn(true);
}

} // namespace zt
