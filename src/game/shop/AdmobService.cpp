/*
 * Passes advert requests on to the platform's network, choosing the ad unit id by placement.
 * Initialize must have been answered before LoadRewardedAd does anything.
 */
#include "game/shop/AdmobService.h"

#include "platform/Platform.h"

namespace zt {

void AdmobService::Describe(Fields& fields) {
    FIELDS(MAYOR_AD_ID, IDLE_AD_ID, PRESTIGE_AD_ID, TEST_REWARDED_AD_ID, TRIVIA_TRY_AGAIN_AD_ID, NOBELS_DISCOUNT_AD_ID,
           FACTORY_SPAWN_RESET_AD_ID, _testDeviceIds);
}

void AdmobService::Initialize() {
    Log::Info("Initializing the advert network");
    IAdverts& network = Platform::Get().Adverts();
    network.SetTestDeviceIds(_testDeviceIds);
    network.Initialize(this, [this](const std::string& status) {
        // Set by the network's reply, not by the call itself, so requests made in between are
        // still dropped.
        _isInitialized = true;
        Log::Info("Initialization Status: " + status);
    });
}

void AdmobService::LoadRewardedAd(AdPlacement adPlacement, const Object* owner, AdLoadReply callback) {
    // A dropped request is not queued, so the caller has to ask again later.
    if (_isInitialized)
        Platform::Get().Adverts().LoadRewardedAd(owner, GetAdIdByAdPlacement(adPlacement), std::move(callback));
}

std::string AdmobService::GetAdIdByAdPlacement(AdPlacement adPlacement) const {
    switch (adPlacement) {
    case AdPlacement::Mayor: return MAYOR_AD_ID;
    case AdPlacement::Prestige: return PRESTIGE_AD_ID;
    case AdPlacement::IdleReport: return IDLE_AD_ID;
    case AdPlacement::TriviaTryAgain: return TRIVIA_TRY_AGAIN_AD_ID;
    case AdPlacement::NobelsDiscount: return NOBELS_DISCOUNT_AD_ID;
    case AdPlacement::FactorySpawnCostReset: return FACTORY_SPAWN_RESET_AD_ID;
    // Undefined ends here, as would a placement added to the enum without a case above.
    default:
        throw Error(ErrorKind::InvalidOperation, Format("No Ad Id for the requested AdPlacement {0}", adPlacement));
    }
}

} // namespace zt
