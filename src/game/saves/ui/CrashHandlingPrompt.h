#pragma once

#include "engine/Prelude.h"
#include "game/saves/IContentInjectable.h"

namespace zt {

// The content of the crash prompt: the error, a way to report it, and a way back to the cloud save.
class CrashHandlingPrompt : public Component, public IContentInjectable {
public:
    void Describe(Fields& fields) override;
    void Inject(std::any content) override;

private:
    void Start() override;
    Task<> OnSubmitClick();
    Task<> OnCloudLoadAtempt();

    Ref<TextInput> _emailField;
    Ref<Button> _submitEmailButton;
    Ref<Label> _submitButtonLabel;
    Ref<Button> _cloudLoadButton;
    Ref<Label> _cloudLoadButtonLabel;
    Ref<Label> _exceptionLabel;
    std::any _injectableContent;
};

} // namespace zt
