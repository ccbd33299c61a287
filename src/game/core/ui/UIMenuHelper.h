#pragma once

#include "engine/Prelude.h"
#include "game/core/MenuType.h"

namespace zt {

class UIMenu;

// Lets a button or a tappable object of a scene open a menu by its type.
class UIMenuHelper : public Component {
public:
    void Describe(Fields& fields) override;

    // Does nothing while no such menu exists.
    void OpenMenu();

    Ref<GameObject> ScrollToTargetOnOpen;

private:
    void Start() override;
    Task<> FollowMenu();
    void OnMenuOpened();

    MenuType _menuToOpen = MenuType::Undefined;
    Ref<UIMenu> _uiMenu;
};

} // namespace zt
