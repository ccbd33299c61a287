/*
 * Keeps a toggle in step with the menu of its type. Enabling starts a routine that waits for the
 * menu, subscribes to its events and begins again once that menu is gone; disabling stops the
 * routine and unsubscribes. A click only toggles the menu, whose events then set the toggle.
 */
#include "game/core/ui/UIMenuToggle.h"

#include "game/core/ui/UIManager.h"
#include "game/core/ui/UIMenu.h"

namespace zt {

void UIMenuToggle::Describe(Fields& fields) {
    Toggle::Describe(fields);
    FIELDS(_associatedMenuType);
}

void UIMenuToggle::OnEnable() {
    StartRoutine(AssignMenu());
    Toggle::OnEnable();
}

void UIMenuToggle::OnDisable() {
    StopAllRoutines();
    ForgetMenu();
    Toggle::OnDisable();
}

// A location's menu is made anew with each location, so this follows whichever holds the type.
Task<> UIMenuToggle::AssignMenu() {
    while (true) {
        _associatedUIMenu = co_await UIManager::Instance()->GetMenuByTypeAsync(_associatedMenuType);
        _associatedUIMenu->Opened.Subscribe(this, [this] { SetIsOn(true); });
        _associatedUIMenu->Closed.Subscribe(this, [this] { SetIsOn(false); });
        // The menu may already be open when it is found, with its Opened long past.
        SetIsOn(_associatedUIMenu->IsOpen());
        co_await Until([this] { return !_associatedUIMenu; });
        // A menu destroyed while open raises no Closed, so the toggle is turned off here.
        SetIsOn(false);
    }
}

void UIMenuToggle::ForgetMenu() {
    if (!_associatedUIMenu) return;
    _associatedUIMenu->Opened.Unsubscribe(this);
    _associatedUIMenu->Closed.Unsubscribe(this);
}

void UIMenuToggle::OnClicked() {
    if (_associatedUIMenu) _associatedUIMenu->ToggleMenu();
}

} // namespace zt
