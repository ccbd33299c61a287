#pragma once

#include "platform/local/LocalService.h"

namespace zt {

// Keeps the answers in the preference store.
class LocalConsent : public IConsent, LocalService {
public:
    explicit LocalConsent(LocalContext& context) : LocalService(context, "consent") {}

    void Initialize(const Object* owner, Reply<ConsentReadyStatus> ready, ErrorReply failed) override;
    void ShowFirstLayer(const Object* owner, Reply<ConsentResponse> answered) override;
    std::vector<ServiceConsent> GetConsents() const override;

private:
    bool HasUnansweredTopic() const;
    void Finish(ConsentResponse response);

    // Everyone who asked for the layer that is now open.
    std::vector<Reply<ConsentResponse>> _waiting;
};

} // namespace zt
