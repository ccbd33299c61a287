#pragma once

#include "platform/PlatformScreens.h"

namespace zt {

// Opens the templates of assets/templates/platform, above the game and outside its scenes.
class OverlayScreens : public IPlatformScreens {
public:
    void AskConsent(const std::vector<ConsentChoice>& choices, Reply<ConsentResponse> answered) override;
    void Ask(const Sheet& sheet, Reply<bool> confirmed) override;
    void PlayAdvert(float seconds, Reply<bool> watchedThrough) override;
};

} // namespace zt
