/*
 * Puts a consent answer into one line of text, such as "Granular maps=true ads=false".
 */
#include "platform/Consent.h"

namespace zt {

std::string ConsentResponse::ToString() const {
    std::string text = EnumName(Interaction);
    for (const auto& consent : Consents) text += fmt::format(" {}={}", consent.TemplateId, consent.Status);
    return text;
}

} // namespace zt
