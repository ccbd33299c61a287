/*
 * Lists topics with a toggle each and turns the button pressed into one response. Open fills the
 * rows and wires the buttons to Answer, which reads the rows back and closes the layer through the
 * stored reply.
 */
#include "platform/ui/ConsentLayer.h"

#include "engine/assets/Fields.h"
#include "engine/ui/Label.h"
#include "engine/ui/Toggle.h"

namespace zt {

void ConsentRow::Describe(Fields& fields) { FIELDS(_nameLabel, _purposeLabel, _toggle); }

void ConsentRow::Show(const ConsentChoice& choice) {
    // Kept because the labels hold only display text, while the answer must name the service by
    // this id.
    _templateId = choice.Topic.TemplateId;
    GetObject().SetName(choice.Topic.Name);
    _nameLabel->SetText(choice.Topic.Name);
    _purposeLabel->SetText(choice.Topic.Purpose);
    _toggle->SetIsOn(choice.Granted);
}

ServiceConsent ConsentRow::Consent() const { return {_templateId, _toggle->IsOn()}; }

void ConsentLayer::Describe(Fields& fields) {
    FIELDS(_rowTemplate, _rows, _acceptAllButton, _denyAllButton, _saveButton, _closeButton);
}

void ConsentLayer::Open(const std::vector<ConsentChoice>& choices, Reply<ConsentResponse> answered) {
    _reply = std::move(answered);
    for (const auto& choice : choices) _rowTemplate.Instantiate<ConsentRow>(_rows)->Show(choice);
    _acceptAllButton->Clicked.Subscribe(this, [this] { Answer(ConsentInteraction::AcceptAll); });
    _denyAllButton->Clicked.Subscribe(this, [this] { Answer(ConsentInteraction::DenyAll); });
    _saveButton->Clicked.Subscribe(this, [this] { Answer(ConsentInteraction::Granular); });
    _closeButton->Clicked.Subscribe(this, [this] { Answer(ConsentInteraction::NoInteraction); });
}

void ConsentLayer::Answer(ConsentInteraction interaction) {
    ConsentResponse response{interaction};
    for (const auto& row : _rows->GetComponentsInChildren<ConsentRow>()) {
        ServiceConsent consent = row->Consent();
        // Only the save button keeps the toggles as they stand. Accepting all grants every row,
        // while denying all or closing the layer denies every row, even one whose toggle is on.
        if (interaction != ConsentInteraction::Granular) consent.Status = interaction == ConsentInteraction::AcceptAll;
        response.Consents.push_back(consent);
    }
    // Comes last, since closing destroys the object that holds the rows.
    Close(response);
}

} // namespace zt
