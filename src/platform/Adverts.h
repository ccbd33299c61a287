#pragma once

#include <memory>

#include "base/Event.h"
#include "platform/Service.h"

namespace zt {

struct AdReward {
    std::string Type;
    double Amount = 0;
};

struct AdValue {
    int64_t Micros = 0; // millionths of the currency's unit
    std::string CurrencyCode;
};

// One loaded advert, good for one showing. That raises Failed, or else Paid as it opens and Closed at its end; the
// reward comes just before Closed, if the player watched it through.
class IRewardedAd {
public:
    virtual ~IRewardedAd() = default;

    virtual bool CanShowAd() const = 0;
    virtual void Show(const Object* owner, Reply<AdReward> rewarded) = 0;
    // It can no longer be shown. A showing that has begun runs to its end, and still rewards.
    virtual void Destroy() = 0;

    Event<AdValue> Paid;
    Event<ServiceError> Failed;
    Event<> Closed;
};
using RewardedAdPtr = std::shared_ptr<IRewardedAd>;
// Either an advert or an error.
using AdLoadReply = Reply<RewardedAdPtr, std::optional<ServiceError>>;

class IAdverts {
public:
    virtual ~IAdverts() = default;

    virtual void SetTestDeviceIds(const std::vector<std::string>& ids) = 0;
    // Answers a status text. It completes even if the network has no adverts to give.
    virtual void Initialize(const Object* owner, Reply<std::string> done) = 0;
    virtual void LoadRewardedAd(const Object* owner, const std::string& unitId, AdLoadReply done) = 0;
};

ZT_ENUM(AdConsentStatus, Unknown, NotRequired, Required, Obtained);
ZT_ENUM(DebugGeography, Disabled = 0, EEA = 1, NotEEA = 2);

struct AdConsentDebugSettings {
    DebugGeography Geography = DebugGeography::Disabled;
    std::vector<std::string> TestDeviceHashedIds;
};

// Carries no error on success.
using AdConsentReply = Reply<std::optional<ServiceError>>;

class IAdConsentForm {
public:
    virtual ~IAdConsentForm() = default;

    virtual void Show(const Object* owner, AdConsentReply dismissed) = 0;
};
using AdConsentFormPtr = std::shared_ptr<IAdConsentForm>;

// The advert network's own consent form, which is apart from IConsent.
class IAdConsent {
public:
    virtual ~IAdConsent() = default;

    virtual void Update(const Object* owner, bool underAge, const AdConsentDebugSettings& debug,
                        AdConsentReply done) = 0;
    virtual bool IsFormAvailable() const = 0;
    virtual void LoadForm(const Object* owner, Reply<AdConsentFormPtr, std::optional<ServiceError>> done) = 0;
    virtual AdConsentStatus Status() const = 0;
    virtual void Reset() = 0;
};

} // namespace zt
