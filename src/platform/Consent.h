#pragma once

#include "base/Event.h"
#include "platform/Service.h"

namespace zt {

struct ServiceConsent {
    std::string TemplateId;
    bool Status = false;

    bool operator==(const ServiceConsent&) const = default;
};

struct ConsentReadyStatus {
    bool ShouldCollectConsent = false;
    std::vector<ServiceConsent> Consents;
};

ZT_ENUM(ConsentInteraction, AcceptAll, DenyAll, Granular, NoInteraction);

struct ConsentResponse {
    ConsentInteraction Interaction = ConsentInteraction::NoInteraction;
    std::vector<ServiceConsent> Consents;

    std::string ToString() const;
};

// Asks which services the player allows, and remembers the answers.
class IConsent {
public:
    virtual ~IConsent() = default;

    virtual void Initialize(const Object* owner, Reply<ConsentReadyStatus> ready, ErrorReply failed) = 0;
    virtual void ShowFirstLayer(const Object* owner, Reply<ConsentResponse> answered) = 0;
    // One entry for each service in the settings; denied until the player says otherwise.
    virtual std::vector<ServiceConsent> GetConsents() const = 0;

    // Raised when the player has answered, before the reply of ShowFirstLayer.
    Event<std::vector<ServiceConsent>> ConsentUpdated;
};

} // namespace zt
