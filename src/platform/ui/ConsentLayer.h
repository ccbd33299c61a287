/*
 * Pairs a row that shows one topic and reads back its toggle with a layer that builds such rows
 * and answers for them together.
 */
#pragma once

#include "engine/scene/Prefab.h"
#include "platform/ui/AnsweringScreen.h"

namespace zt {

class Button;
class Label;
class Toggle;

class ConsentRow : public Component {
public:
    void Describe(Fields& fields) override;
    void Show(const ConsentChoice& choice);
    // Needs an earlier Show, which sets the id, and reflects the toggle at the moment of the call.
    ServiceConsent Consent() const;

private:
    Ref<Label> _nameLabel;
    Ref<Label> _purposeLabel;
    Ref<Toggle> _toggle;
    std::string _templateId;
};

class ConsentLayer : public AnsweringScreen<ConsentResponse> {
public:
    void Describe(Fields& fields) override;
    void Open(const std::vector<ConsentChoice>& choices, Reply<ConsentResponse> answered);

private:
    void Answer(ConsentInteraction interaction);

    // Instantiated under _rows once for each choice.
    Prefab _rowTemplate;
    Ref<GameObject> _rows;
    Ref<Button> _acceptAllButton;
    Ref<Button> _denyAllButton;
    Ref<Button> _saveButton;
    Ref<Button> _closeButton;
};

} // namespace zt
