#pragma once

#include "engine/Prelude.h"
#include "game/core/LinkUtils.h"

namespace zt {

// The addresses that the game shows or opens.
class SupportSettings : public Asset {
public:
    static const SupportSettings& Get() { return *Assets::Get<SupportSettings>("SupportSettings"); }

    void Describe(Fields& fields) override { FIELDS(SupportContact, CommunityUrl, TermsUrl, PrivacyUrl); }

    void OpenTerms() { LinkUtils::OpenLink(TermsUrl); }
    void OpenPrivacy() { LinkUtils::OpenLink(PrivacyUrl); }
    // The community link as a prompt shows it: a page of the game by the place of its file.
    std::string CommunityText() const { return LinkUtils::Describe(CommunityUrl); }
    std::string ContactText() const { return LinkUtils::Describe(SupportContact); }
    // Where a player who lost progress can turn, as the recovery prompts say it; a page that is both is named once.
    std::string RecoveryHelp() const {
        if (SupportContact == CommunityUrl) return "read the help page at " + CommunityText();
        return Format("contact support at {0} or post on the community forum: {1}", ContactText(), CommunityText());
    }

    // An e-mail or web address, or a page under assets: the game has no desk, so its help page.
    std::string SupportContact;
    // A web address, or the path of a page under assets.
    std::string CommunityUrl;
    std::string TermsUrl;
    std::string PrivacyUrl;
};

} // namespace zt
