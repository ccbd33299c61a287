/*
 * Opens the terms menu pinned; accepting unpins and closes it, then runs the stored callback once.
 */
#include "game/core/ui/TermsAndPrivacyPopup.h"

namespace zt {

void TermsAndPrivacyPopup::OpenMenuThen(std::function<void()> callback) {
    _callback = std::move(callback);
    SetPinned(true);
    OpenMenu();
}

void TermsAndPrivacyPopup::OnAccept() {
    SetPinned(false);
    CloseMenu();
    if (auto callback = std::exchange(_callback, nullptr)) callback();
}

} // namespace zt
