/*
 * Sends the rating, the description and the email as one event when the submit button is clicked,
 * then thanks the player by voice. Submission runs as a routine, so the menu stays up while the
 * service answers.
 */
#include "game/hud/settings/GameRatingMenu.h"

#include "game/core/ZTLogger.h"
#include "game/core/ui/UIMenu.h"
#include "game/hud/settings/ZTRatingSlider.h"
#include "game/saves/GameVoice.h"
#include "game/saves/cloud/CloudManager.h"

namespace zt {

void GameRatingMenu::Describe(Fields& fields) { FIELDS(_menu, _submitButton, _ratingSlider, _textField, _emailField); }

void GameRatingMenu::Start() {
    _submitButton->Clicked.Subscribe(this, [this] { StartRoutine(OnSubmitClick()); });
}

Task<> GameRatingMenu::OnSubmitClick() {
    constexpr int LOWEST_GOOD_RATING = 4;
    _submitButton->SetInteractable(false);
    int rating = ToInt(_ratingSlider->Value());
    // Copied before the wait, so the reply below matches the address that was sent even if the
    // field is edited meanwhile.
    std::string email = _emailField->Text();
    PlayFabEventParameters answers{
        {{"Rating", int64_t{rating}}, {"Description", _textField->Text()}, {"Email", email}}};
    // The player is thanked whatever the service answered, and a refusal or time-out is no crash.
    try {
        co_await CloudManager::Instance()->SendEvent("game_rating", std::move(answers));
    } catch (...) {
        ZTLogger::LogExceptionWithoutCallbacks(Error::Current());
    }

    // A 3 with an email promises contact and leaves the menu open; a 4, or a 3 without an email,
    // closes it.
    if (rating < LOWEST_GOOD_RATING && !email.empty()) {
        SayInGameVoice("Thank you for your feedback. If we can help we'll reach out to you over email");
    } else {
        SayInGameVoice("Thank you for your feedback.");
        _menu->CloseMenu();
    }
}

} // namespace zt
