#pragma once

#include "engine/Prelude.h"
#include "game/core/LinkUtils.h"

namespace zt {

// The addresses that the game shows or opens.
class SupportSettings : public Asset {
public:
    static const SupportSettings& Get() { return *Assets::Get<SupportSettings>("SupportSettings"); }

    void Describe(Fields& fields) override { FIELDS(SupportEmail, CommunityUrl, TermsUrl, PrivacyUrl); }

    void OpenTerms() { LinkUtils::OpenLink(TermsUrl); }
    void OpenPrivacy() { LinkUtils::OpenLink(PrivacyUrl); }

    std::string SupportEmail;
    std::string CommunityUrl;
    std::string TermsUrl;
    std::string PrivacyUrl;
};

} // namespace zt
