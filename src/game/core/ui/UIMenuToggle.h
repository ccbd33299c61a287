#pragma once

#include "engine/Prelude.h"
#include "engine/ui/Toggle.h"
#include "game/core/MenuType.h"

namespace zt {

class UIMenu;

// A toggle that opens and closes a menu, and is on while that is open.
class UIMenuToggle : public Toggle {
public:
    void Describe(Fields& fields) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnClicked() override;

private:
    Task<> AssignMenu();
    void ForgetMenu();

    MenuType _associatedMenuType = MenuType::Undefined;
    Ref<UIMenu> _associatedUIMenu;
};

} // namespace zt
