#pragma once

#include "engine/Prelude.h"

namespace zt {

// The addresses that the game shows or opens.
class SupportSettings : public Asset {
public:
    static const SupportSettings& Get() { return *Assets::Get<SupportSettings>("SupportSettings"); }

    void Describe(Fields& fields) override { FIELDS(SupportEmail, CommunityUrl, TermsUrl, PrivacyUrl); }

    std::string SupportEmail;
    std::string CommunityUrl;
    std::string TermsUrl;
    std::string PrivacyUrl;
};

} // namespace zt
