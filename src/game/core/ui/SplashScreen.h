#pragma once

#include "engine/Prelude.h"
#include "engine/tween/Tween.h"
#include "platform/Consent.h"

namespace zt {

class TermsAndPrivacyPopup;

// The first scene: the terms, consent, the services that the player allowed, and then the boot.
class SplashScreen : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void Awake() override;
    void Start() override;

    Task<> StartPrivacyCheckProcess();
    void ApplyConsent();
    void StartSplashLoading();
    Task<> ServicesScene_LoadCompleted(SceneOperation loading);
    Task<> StartGameCoroutine(std::function<void(const Error&)> onException);
    void PulseLoadingLabel();

    std::string m_servicesScene;
    // What is needed before the services scene and must outlive this one.
    Prefab _startupServices;
    Ref<Label> _loadingLabel;
    Ref<Label> _tipsLabel;
    std::vector<std::string> _tips;
    Prefab _termsPopupPrefab;
    Ref<TermsAndPrivacyPopup> _termsAndPrivacyPopup;
    Sequence _textColorSequence;

    std::optional<ConsentReadyStatus> _consentStatus;
    std::vector<ServiceConsent> _consents;
    std::optional<ConsentInteraction> _userInteraction;
};

} // namespace zt
