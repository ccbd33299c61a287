/*
 * Shows lines in a single dialogue box that is created once the game has booted. A request starts
 * a routine, which waits in ShowWhenReady for CreateBox to complete _dialogueInitialized.
 */
#include "game/hud/DialogueService.h"

#include "game/core/ServicesBootstrapper.h"
#include "game/core/ZTLogger.h"
#include "game/core/ui/MainCanvas.h"
#include "game/hud/ui/CharacterDialogueBox.h"
#include "game/inventory/config/Character.h"

namespace zt {

void DialogueService::Describe(Fields& fields) { FIELDS(_dialoguePrefab, _defaultCharacter); }

void DialogueService::Start() { StartRoutine(CreateBox()); }

Task<> DialogueService::CreateBox() {
    co_await ServicesBootstrapper::Instance()->IsBootCompleted;
    _dialogueBox = MainCanvas::Instance()->InstantiateInSafeArea(_dialoguePrefab)->GetComponent<CharacterDialogueBox>();
    // The box must be assigned before this, because the waiting routines use it without a check.
    _dialogueInitialized.SetResult(true);
}

bool DialogueService::IsShowing() const { return _dialogueBox && _dialogueBox->IsShowing(); }

void DialogueService::HideDialogue(std::string_view text) {
    if (_dialogueBox) _dialogueBox->Withdraw(text);
}

void DialogueService::ShowDialogue(int locationID, Character* character, std::string text,
                                   std::optional<int> secondsDuration) {
    StartRoutine(ShowWhenReady(locationID, character, std::move(text), secondsDuration));
}

Task<> DialogueService::ShowWhenReady(int locationID, Ref<Character> character, std::string text,
                                      std::optional<int> secondsDuration) {
    co_await _dialogueInitialized;
    // The default speaker is filled in here, after the wait.
    _dialogueBox->Show(locationID, character ? character : _defaultCharacter, std::move(text), secondsDuration);
}

Completion<bool> DialogueService::TryShowBasicMessage(std::string text) {
    // The routine and the caller hold the same completion, so a result set in the one is seen by
    // the other.
    Completion<bool> answer;
    StartRoutine(ShowBasicMessage(std::move(text), answer));
    return answer;
}

Task<> DialogueService::ShowBasicMessage(std::string text, Completion<bool> answer) {
    try {
        // The routine is awaited directly, not started on its own, so that its exceptions arrive
        // in this try block and become a false answer.
        co_await ShowWhenReady(0, _defaultCharacter, std::move(text), {});
        answer.SetResult(true);
    } catch (...) {
        ZTLogger::LogExceptionWithoutCallbacks(Error::Current());
        answer.SetResult(false);
    }
}

} // namespace zt
