#pragma once

#include "game/core/Singleton.h"
#include "game/shop/AdPlacement.h"
#include "platform/Adverts.h"

namespace zt {

// The only door to the advert network. It is initialized only with the player's consent.
class AdmobService : public Singleton<AdmobService> {
public:
    void Describe(Fields& fields) override;

    void Initialize();
    bool IsInitialized() const { return _isInitialized; }
    // Never answers while the network is not initialized. The advert is the caller's to show and destroy.
    void LoadRewardedAd(AdPlacement adPlacement, const Object* owner, AdLoadReply callback);
    std::string GetAdIdByAdPlacement(AdPlacement adPlacement) const;

private:
    std::string MAYOR_AD_ID;
    std::string IDLE_AD_ID;
    std::string PRESTIGE_AD_ID;
    std::string TEST_REWARDED_AD_ID;
    std::string TRIVIA_TRY_AGAIN_AD_ID;
    std::string NOBELS_DISCOUNT_AD_ID;
    std::string FACTORY_SPAWN_RESET_AD_ID;
    std::vector<std::string> _testDeviceIds;
    bool _isInitialized = false;
};

} // namespace zt
