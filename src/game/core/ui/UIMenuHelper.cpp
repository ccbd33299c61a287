#include "game/core/ui/UIMenuHelper.h"

#include "game/core/ui/UIManager.h"
#include "game/core/ui/UIMenu.h"
#include "game/world/InteractionController.h"

namespace zt {

void UIMenuHelper::Describe(Fields& fields) { FIELDS(_menuToOpen, ScrollToTargetOnOpen); }

void UIMenuHelper::Start() { StartRoutine(FollowMenu()); }

// A location's menu is made anew with each location, so this follows whichever holds the type.
Task<> UIMenuHelper::FollowMenu() {
    while (true) {
        _uiMenu = co_await UIManager::Instance()->GetMenuByTypeAsync(_menuToOpen);
        _uiMenu->Opened.Subscribe(this, &UIMenuHelper::OnMenuOpened);
        co_await Until([this] { return !_uiMenu; });
    }
}

void UIMenuHelper::OnMenuOpened() {
    if (ScrollToTargetOnOpen) InteractionController::Instance()->ScrollToPosition(ScrollToTargetOnOpen->Position());
}

void UIMenuHelper::OpenMenu() {
    if (_uiMenu) _uiMenu->OpenMenu();
}

} // namespace zt
