/*
 * Opens the platform's consent form and, once the player has answered it, tells them to restart
 * the game. The message also says how the new choice affects rewarded ads.
 */
#include "game/hud/settings/OpenPrivacyMenu.h"

#include "game/core/PrivacyHelper.h"
#include "game/core/ui/MessagePromptPopup.h"
#include "game/shop/PurchasedItemsManager.h"
#include "platform/Consent.h"
#include "platform/Platform.h"

namespace zt {

void OpenPrivacyMenu::OnClick() {
    Platform::Get().Consent().ShowFirstLayer(this, [](const ConsentResponse& response) {
        // A form closed without a choice changed nothing, so no restart is asked for.
        if (response.Interaction == ConsentInteraction::NoInteraction) return;
        std::string text = "Your settings have been updated. Please restart the game for the changes to apply";
        // An owner of SkipAllAds gets no remark on ads. For others the text goes by the consents
        // in this response.
        if (!PurchasedItemsManager::Instance()->IsRewardOwned(PermanentRewardType::SkipAllAds)) {
            text += PrivacyHelper::WillLikelyGetRewardedAds(response.Consents)
                        ? "<br><br>Advertisers are more likely to offer you optional rewarded ads."
                        : "<br><br>Due to the selected privacy settings advertisers are less likely to offer you "
                          "optional rewarded ads.";
        }
        MessagePromptPopup::Instance()->Open("Privacy Settings", text, MessagePromptType::OK);
    });
}

} // namespace zt
