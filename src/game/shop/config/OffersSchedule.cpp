/*
 * Describes the fields of a timed-offer schedule and its parts, and tidies the nested offers once
 * the schedule has loaded.
 */
#include "game/shop/config/OffersSchedule.h"

#include "engine/Prelude.h"

namespace zt {

void ShopSlotSettings::Describe(Fields& fields) {
    FIELDS(CurrencyType, MinTTAMinutes, IdealTTAMinutes, MaxTTAMinutes, MaxEVHours, HardSetRewardTypes,
           IdealCurrencyCost);
}

void OffersEntry::Describe(Fields& fields) {
    FIELDS(UID, MaxNumberOfOffersToShow, ScheduledOffers, DaysUntilNextEntry);
}

void OffersSchedule::Describe(Fields& fields) {
    FIELDS(UID, IsRepeatable, ScheduleType, ShopSlotSettings, ScheduleEntry);
}

void OffersSchedule::OnLoaded() {
    // Offers are held by value inside the entries, so both loops take references; a copy would
    // lose the clean-up.
    for (OffersEntry& entry : ScheduleEntry) {
        for (PurchaseOfferSettings& offer : entry.ScheduledOffers) offer.OnAfterDeserialize();
    }
}

} // namespace zt
