#pragma once

#include "platform/Adverts.h"
#include "platform/local/LocalService.h"

namespace zt {

// Needs the player's answer unless the request says under age or outside the EEA.
class LocalAdConsent : public IAdConsent, public Object, LocalService {
public:
    explicit LocalAdConsent(LocalContext& context) : LocalService(context, "ad-consent") {}

    void Update(const Object* owner, bool underAge, const AdConsentDebugSettings& debug, AdConsentReply done) override;
    bool IsFormAvailable() const override;
    void LoadForm(const Object* owner, Reply<AdConsentFormPtr, std::optional<ServiceError>> done) override;
    AdConsentStatus Status() const override;
    void Reset() override;

private:
    class Form;
    void ShowForm(AdConsentReply dismissed);

    std::optional<bool> _isRequired; // none until the first update
};

} // namespace zt
