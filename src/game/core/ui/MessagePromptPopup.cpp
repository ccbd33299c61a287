/*
 * Shows one prompt at a time and queues those that can't be shown yet. Each way of opening builds
 * a Request and passes it to Submit, which shows it, replacing the current one if need be, or puts
 * it in _waiting. The buttons and the menu's Closed event all lead to Answer, which closes the
 * prompt, runs its callback and brings up the next. _shown is the state that the rest depends on:
 * it is empty exactly when no prompt is up.
 */
#include "game/core/ui/MessagePromptPopup.h"

#include "game/core/TransformExtensions.h"
#include "game/core/ui/UIMenu.h"
#include "game/saves/IContentInjectable.h"

namespace zt {

void MessagePromptPopup::Describe(Fields& fields) {
    FIELDS(_header, _description, _menu, _okButton, _yesButton, _noButton, _textInjectionTransform,
           _prefabInjectionTransform);
}

void MessagePromptPopup::Awake() {
    Singleton::Awake();
    _okButton->Clicked.Subscribe(this, [this] { Answer(MessagePromptResponse::Yes); });
    _yesButton->Clicked.Subscribe(this, [this] { Answer(MessagePromptResponse::Yes); });
    _noButton->Clicked.Subscribe(this, [this] { Answer(MessagePromptResponse::No); });
    _menu->Closed.Subscribe(this, [this] { Answer(MessagePromptResponse::Close); });
}

void MessagePromptPopup::Open(std::string header, std::string content, MessagePromptType promptType,
                              Callback onResponse, PromptDismissal dismissal) {
    Submit({promptType, std::move(onResponse), dismissal, std::move(header), std::move(content)});
}

void MessagePromptPopup::Open(Prefab contentPrefab, MessagePromptType promptType, Callback onResponse,
                              PromptDismissal dismissal) {
    Submit({.type = promptType,
            .onResponse = std::move(onResponse),
            .dismissal = dismissal,
            .contentPrefab = contentPrefab});
}

void MessagePromptPopup::HandleException(const Error& ex, Prefab contentPrefab, MessagePromptType promptType,
                                         Callback onResponse) {
    Submit({.type = promptType, .onResponse = std::move(onResponse), .contentPrefab = contentPrefab, .injected = ex});
}

void MessagePromptPopup::Submit(Request request) {
    // A request with buttons waits behind a protected prompt. One without buttons never waits.
    if (_shown && _shown->IsProtected() && request.type != MessagePromptType::NoButtons) {
        return _waiting.push_back(std::move(request));
    }
    std::optional<Request> replaced = std::exchange(_shown, {});
    Show(std::move(request));
    if (!replaced) return;
    // A displaced ButtonsOnly prompt goes to the front of the queue, to return before those that
    // came later. Any other is finished, and its callback hears Close once the new prompt is up.
    if (replaced->dismissal == PromptDismissal::ButtonsOnly) {
        _waiting.insert(_waiting.begin(), std::move(*replaced));
    } else if (replaced->onResponse) {
        replaced->onResponse(MessagePromptResponse::Close);
    }
}

void MessagePromptPopup::Show(Request request) {
    _shown = request;
    _textInjectionTransform->SetActive(!request.contentPrefab);
    _prefabInjectionTransform->SetActive(static_cast<bool>(request.contentPrefab));
    _header->SetText(request.header);
    _description->SetText(request.content);
    SetButtons(request.type);
    // Set for each prompt, as the same menu serves protected and dismissible ones in turn.
    _menu->SetPinned(request.IsProtected());
    _menu->OpenMenu();

    // The last content stays until now, so that the prompt doesn't collapse as it slides away.
    TransformExtensions::DestroyAllChildren(_prefabInjectionTransform);
    if (!request.contentPrefab) return;
    _contentPrefabGO = request.contentPrefab.Instantiate(_prefabInjectionTransform);
    auto injectable = _contentPrefabGO->GetComponent<IContentInjectable>();
    // Only HandleException fills injected, so other content is left as instantiated.
    if (injectable && request.injected.has_value()) injectable->Inject(request.injected);
}

void MessagePromptPopup::SetButtons(MessagePromptType promptType) {
    auto show = [](Ref<Button> button, bool shown) {
        button->SetActive(shown);
        button->SetInteractable(shown);
    };
    show(_okButton, promptType == MessagePromptType::OK);
    show(_yesButton, promptType == MessagePromptType::YesNo);
    show(_noButton, promptType == MessagePromptType::YesNo);
}

void MessagePromptPopup::Answer(MessagePromptResponse response) {
    // Hide empties _shown before it closes the menu, so a Closed event that arrives with nothing
    // shown ends here and can't answer twice.
    if (!_shown) return;
    // Taken out first, because Hide destroys the request that holds it.
    Callback onResponse = std::move(_shown->onResponse);
    Hide();
    // Runs before the queue moves on, so a prompt that the callback opens comes first, and
    // ShowWaiting then leaves the queue alone.
    if (onResponse) onResponse(response);
    ShowWaiting();
}

void MessagePromptPopup::Close() {
    // Drops the request together with its callback, even for a ButtonsOnly prompt.
    Hide();
    ShowWaiting();
}

void MessagePromptPopup::Hide() {
    _shown.reset();
    _menu->SetPinned(false);
    _menu->CloseMenu();
}

void MessagePromptPopup::ShowWaiting() {
    if (_shown || _waiting.empty()) return;
    Request next = std::move(_waiting.front());
    _waiting.erase(_waiting.begin());
    Show(std::move(next));
}

} // namespace zt
