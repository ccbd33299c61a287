#pragma once

#include "game/economy/config/ZTResource.h"
#include "game/shop/config/PurchaseOfferSettings.h"

namespace zt {

ZT_ENUM(ScheduleType, ByDate = 0, ByOrder);

// One place in a shop's window. TTA is the time to afford an offer.
struct ShopSlotSettings {
    void Describe(Fields& fields);
    bool IsHardOffer() const { return CurrencyType == zt::CurrencyType::Hard; }

    zt::CurrencyType CurrencyType = zt::CurrencyType::Soft;
    // In spite of its name, the longest TTA that the slot takes.
    std::optional<int> MinTTAMinutes;
    std::optional<int> IdealTTAMinutes;
    std::optional<int> MaxTTAMinutes;
    int MaxEVHours = 0;
    // Empty for any kind of reward.
    std::vector<RewardType> HardSetRewardTypes;
    std::optional<BigDouble> IdealCurrencyCost;
};

// A stretch of a schedule, with the offers that its cycles choose from.
struct OffersEntry {
    void Describe(Fields& fields);

    std::string UID;
    int MaxNumberOfOffersToShow = 0;
    std::vector<PurchaseOfferSettings> ScheduledOffers;
    float DaysUntilNextEntry = 0;
};

// The timed offers of a shop.
class OffersSchedule : public Asset {
public:
    void Describe(Fields& fields) override;
    void OnLoaded() override;

    std::string UID;
    // The first entry is used for ever.
    bool IsRepeatable = false;
    zt::ScheduleType ScheduleType = zt::ScheduleType::ByDate;
    std::vector<zt::ShopSlotSettings> ShopSlotSettings;
    std::vector<OffersEntry> ScheduleEntry;
};

} // namespace zt
