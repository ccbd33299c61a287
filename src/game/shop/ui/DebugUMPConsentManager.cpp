/*
 * Wires three debug buttons to the consent manager and shows its current status. Start either
 * hides the panel or binds the buttons. Requests and the form answer later, and their replies
 * refresh the text.
 */
#include "game/shop/ui/DebugUMPConsentManager.h"

#include "engine/tween/Tweens.h"
#include "game/shop/UMPConsentManager.h"

namespace zt {

namespace {

constexpr float REQUEST_SECONDS = 10;

} // namespace

void DebugUMPConsentManager::Describe(Fields& fields) {
    FIELDS(_showDebugUI, _message, _btnRequestConsentData, _btnShowForm, _btnClearDeviceData, _geography,
           _testDeviceIDs);
}

void DebugUMPConsentManager::Start() {
    // Returns before any subscription, so a hidden panel has no handlers.
    if (!_showDebugUI) return SetActive(false);
    _btnRequestConsentData->Clicked.Subscribe(this, [this] { StartRoutine(OnBtnRequestConsentData()); });
    _btnShowForm->Clicked.Subscribe(this, &DebugUMPConsentManager::OnBtnShowForm);
    _btnClearDeviceData->Clicked.Subscribe(this, &DebugUMPConsentManager::OnBtnClearDeviceData);
    UpdateStatusText();
}

Task<> DebugUMPConsentManager::OnBtnRequestConsentData() {
    Completion<> cancellation;
    // Gives the request 10 seconds before its cancellation is completed. The lambda holds its own
    // copy, as it may run after this coroutine and its locals are gone.
    Tweens::Delay(this, REQUEST_SECONDS, [cancellation] { cancellation.SetResult(); });
    AdConsentDebugSettings settings{_geography, _testDeviceIDs};
    // A false result leaves the former status on show.
    if (co_await UMPConsentManager::Instance()->RequestUpdateConsentData(false, cancellation, settings))
        UpdateStatusText();
}

void DebugUMPConsentManager::OnBtnShowForm() {
    // The form can outlast the panel, so the reply is bound to the panel's life before it touches
    // the label.
    UMPConsentManager::Instance()->RequestShowForm(WhileAlive(this, Reply<>([this] { UpdateStatusText(); })));
}

void DebugUMPConsentManager::OnBtnClearDeviceData() { UMPConsentManager::Instance()->ResetConsentData(); }

void DebugUMPConsentManager::UpdateStatusText() {
    _message->SetText(Format("<{0}>", UMPConsentManager::Instance()->ConsentStatus()));
}

} // namespace zt
