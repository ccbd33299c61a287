#pragma once

#include "engine/Prelude.h"
#include "platform/Adverts.h"

namespace zt {

// A panel for trying the advert network's consent form. It hides itself unless its setting says otherwise.
class DebugUMPConsentManager : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void Start() override;
    Task<> OnBtnRequestConsentData();
    void OnBtnShowForm();
    void OnBtnClearDeviceData();
    void UpdateStatusText();

    bool _showDebugUI = false;
    Ref<Label> _message;
    Ref<Button> _btnRequestConsentData;
    Ref<Button> _btnShowForm;
    Ref<Button> _btnClearDeviceData;
    DebugGeography _geography = DebugGeography::EEA;
    std::vector<std::string> _testDeviceIDs;
};

} // namespace zt
