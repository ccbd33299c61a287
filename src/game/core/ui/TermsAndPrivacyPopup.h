#pragma once

#include "game/core/ui/UIMenu.h"

namespace zt {

// Asks a first-time player to accept the terms. Only its button closes it.
class TermsAndPrivacyPopup : public UIMenu {
public:
    void OpenMenuThen(std::function<void()> callback);
    void OnAccept();

private:
    std::function<void()> _callback;
};

} // namespace zt
