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
    // The community link as a prompt shows it: a page of the game by the place of its file.
    std::string CommunityText() const { return LinkUtils::Describe(CommunityUrl); }

    std::string SupportEmail;
    // A web address, or the path of a page under assets.
    std::string CommunityUrl;
    std::string TermsUrl;
    std::string PrivacyUrl;
};

} // namespace zt
