#pragma once

#include "engine/Prelude.h"
#include "game/core/MenuType.h"

namespace zt {

class UIMenu;

ZT_ENUM(SubscriberType, Unset = 0, Abilities);

// A badge with the number of newly affordable abilities, gone once the player has looked at them.
class SubscriberIndicator : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void Start() override;
    Task<> FollowMenu();
    void ShowCount(int count);

    Ref<UIMenu> _associatedMenu;
    // For a menu that is made later, such as a global one.
    MenuType _associatedMenuType = MenuType::Undefined;
    Ref<GameObject> _badge;
    Ref<Label> _text;
    SubscriberType _subscriberType = SubscriberType::Unset;
};

} // namespace zt
