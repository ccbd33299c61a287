#pragma once

#include "game/core/ui/UIMenu.h"

namespace zt {

class Toggle;

// A menu that turns on its toggle in a tab bar when it opens.
class UITab : public UIMenu {
public:
    void Describe(Fields& fields) override;
    void OpenMenu(const std::any& param = {}) override;

private:
    Ref<Toggle> m_associatedTab;
};

} // namespace zt
