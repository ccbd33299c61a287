/*
 * Presents an idle-earnings offer with two buttons and reports the choice through a callback.
 * OpenMenu stores the callback and fills the labels before the base menu opens. Both buttons end
 * in Answer, which reports first and closes afterwards. The portrait's animator is switched on by
 * opening and off by closing.
 */
#include "game/shop/ui/MayorOfferPopup.h"

#include "engine/tween/Animator.h"
#include "game/core/Analytics.h"
#include "game/economy/GameManager.h"
#include "game/hud/TMPTags.h"

namespace zt {

void MayorOfferPopup::Describe(Fields& fields) {
    UIMenu::Describe(fields);
    FIELDS(m_idleTimeLabel, m_earningsLabel, m_watchAdButton, m_declineButton, m_portraitAnimator, _mayorPortraitImage);
}

void MayorOfferPopup::Start() {
    UIMenu::Start();
    m_watchAdButton->Clicked.Subscribe(this, &MayorOfferPopup::OnAccept);
    m_declineButton->Clicked.Subscribe(this, &MayorOfferPopup::OnReject);
    GetObject().SetName("--MayorOfferPopup");
}

void MayorOfferPopup::OpenMenu(TimeSpan idleWorldTime, BigDouble potentialRevenue, std::function<void(bool)> callback,
                               Sprite portraitSprite) {
    m_portraitAnimator->SetEnabled(true);
    _callback = std::move(callback);
    // For 30 minutes this reads "30 mins of idle progression", with only "30 mins" in colour.
    m_idleTimeLabel->SetText(TMPTags::GetColoredTextTag("007303", Format("{0} mins", idleWorldTime.TotalMinutes())) +
                             " of idle progression");
    m_earningsLabel->SetText(TMPTags::MONEY + potentialRevenue.ToString());
    _mayorPortraitImage->SetSprite(portraitSprite);
    BigDouble money = GameManager::Instance()->GetResourceAmount(ZTResourceTypes::Cash);
    Analytics::LogEvent("mayor_offer_popup_open",
                        {{"current_money", money.ToString()}, {"potential_reward", potentialRevenue.ToDouble()}});
    OpenMenu();
}

void MayorOfferPopup::Answer(bool isAccepted) {
    // The buttons can still be hit while the popup slides away.
    if (!IsOpen()) return;
    // Runs while the popup still counts as open; the close that follows makes a second tap return
    // at the check above.
    _callback(isAccepted);
    CloseMenu();
}

// Overrides the base close, so the portrait also stops when the popup is closed without an answer.
void MayorOfferPopup::CloseMenu() {
    m_portraitAnimator->SetEnabled(false);
    UIMenu::CloseMenu();
}

} // namespace zt
