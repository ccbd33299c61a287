/*
 * Declares the popup that joins the frame-rate toggle, the privacy icon, the testers' section and
 * the account buttons. Two pieces of state steer it: the current frame-rate mode, and whether a
 * platform login is linked, which decides if the login button links or unlinks.
 */
#pragma once

#include "game/core/Singleton.h"

namespace zt {

ZT_ENUM(FpsMode, _30 = 0, _60);

// The frame rate, the cloud account and the beta testers' tools. It must start with the game, as nothing else applies
// the frame rate.
class SettingsPopup : public Singleton<SettingsPopup> {
public:
    // The key for both loading and saving; under another key, a choice stored earlier would no
    // longer be found.
    static constexpr char FPS_MODE[] = "FpsMode";

    void Describe(Fields& fields) override;

    void SetFpsMode(FpsMode fpsMode);
    void FPSToggle() { SetFpsMode(_fpsMode == FpsMode::_60 ? FpsMode::_30 : FpsMode::_60); }
    void OpenURL(const std::string& url);
    void SetPrivacyIcon();

    Task<> UpdatePlatformLoginState(bool forceRequest);
    // True once the link is gone. On false the caller leaves periodic saving stopped.
    Task<bool> Unlink();
    Task<> UpdateBetaTestingStatus();

private:
    void Awake() override;
    void Start() override;
    void LoadFpsMode();
    void BindBetaButtons();

    Task<> InitializeAccount();
    void SetCloudButtonsUsable(bool usable);
    void OnCopyIdButtonClicked();
    Task<> OnCloudSaveClick();
    void OnCloadLoadClick();
    Task<> OnStoreLoginButtonClicked();
    Task<> Link();
    Task<> UnlinkAndResumeSaving();

    Ref<Toggle> _fpsToggle;
    Ref<Label> _playerIDLabel;
    Ref<Label> _storeLoginButtonLabel;
    Ref<Button> _cloudSaveButton;
    Ref<Button> _cloudLoadButton;
    Ref<Button> _storeLoginButton;
    Ref<Button> _copyIdButton;
    Ref<Image> _adTvIcon;
    Sprite _privacyConsentGrantedIcon;
    Sprite _privacyConsentDeniedIcon;
    Ref<GameObject> _betaTestersSection;
    Ref<Button> _betaForcePrestigeButton;
    Ref<Button> _betaGrantPrestigeButton;
    Ref<Button> _betaGrantNobelsButton;
    Ref<TextInput> _betaPrestigeAmountField;

    // Renewed by UpdatePlatformLoginState, and false whenever its forced request fails.
    bool _hasPlatformLogin = false;
    // Replaced in Start by the stored or device-based mode before it is first applied.
    FpsMode _fpsMode = FpsMode::_30;
};

} // namespace zt
